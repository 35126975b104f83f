/*
 * Turns armature JSON into validated ArmatureData, refusing bad input with a message that carries
 * the path of the field. Both entry points run readDocument, which reads the armatures one by one;
 * each reads its bones first, then its animations with their events and box tracks. That order
 * matters, because events and tracks are checked against the bones already stored. A reader
 * returns false as soon as something is wrong, and failures are noted in the JsonFields object, so
 * an absent optional field can be told from a malformed one.
 */
#include "engine/armature/ArmatureReader.h"

#include <algorithm>
#include <cmath>

#include "engine/content/JsonFields.h"

namespace engine {
namespace {

bool readBox(const rapidjson::Value& value, BoneBox& box) {
  float v[4];
  // The position may be negative and a size may be zero; only negative sizes are refused. The box
  // is written after the test, so a failure leaves it as it was.
  if (!JsonFields::readFloats(value, v, 4) || v[2] < 0 || v[3] < 0) return false;
  box = {v[0], v[1], v[2], v[3]};
  return true;
}

bool readBone(JsonFields fields, BoneData& bone) {
  if (!fields.isObject()) return fields.fail("", "expected an object");
  if (!fields.getString("name", bone.name, true)) return false;
  if (bone.name.empty()) return fields.fail("name", "empty bone name");
  // An absent box keeps the zero default, meaning the bone shows nothing, while one that is
  // present has to parse.
  if (fields.has("box")) {
    const rapidjson::Value* box = fields.getArray("box");
    if (!box || !readBox(*box, bone.box)) return fields.fail("box", "expected [x, y, w, h] with w, h >= 0");
  }
  if (const rapidjson::Value* displays = fields.getArray("displays")) {
    for (const rapidjson::Value& display : displays->GetArray()) {
      if (!display.IsString()) return fields.fail("displays", "expected image names");
      // The explicit length keeps a name whole even if it contains a null character.
      bone.displays.emplace_back(display.GetString(), display.GetStringLength());
    }
  }
  // A null from getArray above can mean absent or malformed; failed() separates the two.
  if (fields.failed() || !fields.getInt("display", bone.display)) return false;
  // There is no upper check, since an index past the skins is a valid way to show nothing.
  if (bone.display < -1) return fields.fail("display", "expected -1 or a display index");
  return true;
}

bool readEvents(JsonFields& fields, const ArmatureData& armature, AnimationData& animation) {
  const rapidjson::Value* events = fields.getArray("events");
  // No list is fine and leaves the animation without events; a field of the wrong kind has set
  // failed().
  if (!events) return !fields.failed();
  for (rapidjson::SizeType i = 0; i < events->Size(); ++i) {
    JsonFields event = fields.nested((*events)[i], JsonFields::indexPath(fields.childPath("events"), i));
    if (!event.isObject()) return event.fail("", "expected an object");
    FrameEventData data;
    if (!event.getInt("frame", data.frame, true) || !event.getString("name", data.name, true) ||
        !event.getString("bone", data.bone)) {
      return false;
    }
    // Relies on the frame count having been read and checked: with 30 frames, 0 to 29 pass and 30
    // is refused.
    if (data.frame < 0 || data.frame >= animation.frames) {
      return event.fail("frame", "frame " + std::to_string(data.frame) + " outside 0.." +
                                     std::to_string(animation.frames - 1));
    }
    // The bone is optional, so an empty name passes; any other must match a bone of this armature.
    if (!data.bone.empty() && armature.findBone(data.bone) < 0) return event.fail("bone", "unknown bone \"" + data.bone + "\"");
    animation.events.push_back(std::move(data));
  }
  // Stable, so events on the same frame keep their file order: frames 5 (a), 2, 5 (b) become 2, 5
  // (a), 5 (b).
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
  return true;
}

bool readBoxTracks(JsonFields& fields, const ArmatureData& armature, AnimationData& animation) {
  const rapidjson::Value* boxes = fields.getObject("boxes");
  if (!boxes) return !fields.failed();
  for (auto it = boxes->MemberBegin(); it != boxes->MemberEnd(); ++it) {
    BoneBoxTrack track;
    track.bone.assign(it->name.GetString(), it->name.GetStringLength());
    std::string path = fields.childPath("boxes") + "." + track.bone;
    JsonFields at = fields.nested(it->value, path);
    if (armature.findBone(track.bone) < 0) return at.fail("", "unknown bone");
    // RapidJSON keeps repeated keys of an object as separate members, so a bone given twice has to
    // be caught here.
    if (animation.findTrack(track.bone)) return at.fail("", "bone listed twice");
    if (!it->value.IsArray()) return at.fail("", "expected an array of [frame, x, y, w, h]");
    for (const rapidjson::Value& key : it->value.GetArray()) {
      float v[5];
      if (!JsonFields::readFloats(key, v, 5) || v[3] < 0 || v[4] < 0) {
        return at.fail("", "expected [frame, x, y, w, h] with w, h >= 0");
      }
      // Range first: converting a huge frame number to int is itself undefined.
      if (!(v[0] >= 0 && v[0] < static_cast<float>(animation.frames)) || v[0] != std::floor(v[0])) {
        return at.fail("", "box frame must be a whole number in 0.." + std::to_string(animation.frames - 1));
      }
      BoxKey box{static_cast<int>(v[0]), {v[1], v[2], v[3], v[4]}};
      // Equal frames are refused too, so a track has at most one box per frame: keys at 0, 5, 5
      // fail on the third.
      if (!track.keys.empty() && box.frame <= track.keys.back().frame) return at.fail("", "box frames must ascend");
      track.keys.push_back(box);
    }
    animation.boxes.push_back(std::move(track));
  }
  return true;
}

// Animations refer to bones, so bones are read first.
bool readAnimation(JsonFields fields, const ArmatureData& armature, AnimationData& animation) {
  if (!fields.isObject()) return fields.fail("", "expected an object");
  // Name and frame count are required; loop and blend keep their defaults of false and 0 when
  // absent.
  if (!fields.getString("name", animation.name, true) || !fields.getInt("frames", animation.frames, true) ||
      !fields.getBool("loop", animation.loop) || !fields.getInt("blend", animation.blendFrames)) {
    return false;
  }
  if (animation.name.empty()) return fields.fail("name", "empty animation name");
  // At least one frame guarantees that frame 0 exists and that the range 0..frames - 1 is not
  // empty.
  if (animation.frames < 1) return fields.fail("frames", "expected at least 1 frame");
  if (animation.blendFrames < 0) return fields.fail("blend", "expected a frame count >= 0");
  // Runs last because both readers test their frame numbers against animation.frames.
  return readEvents(fields, armature, animation) && readBoxTracks(fields, armature, animation);
}

bool readArmature(JsonFields fields, ArmatureData& armature) {
  if (!fields.isObject()) return fields.fail("", "expected an object");
  if (!fields.getString("name", armature.name, true)) return false;
  if (armature.name.empty()) return fields.fail("name", "empty armature name");
  if (const rapidjson::Value* bones = fields.getArray("bones")) {
    for (rapidjson::SizeType i = 0; i < bones->Size(); ++i) {
      BoneData bone;
      JsonFields at = fields.nested((*bones)[i], JsonFields::indexPath(fields.childPath("bones"), i));
      if (!readBone(at, bone)) return false;
      // Tested before the push, or the bone would find itself. Unique names let a lookup by name
      // mean one bone.
      if (armature.findBone(bone.name) >= 0) return at.fail("name", "duplicate bone \"" + bone.name + "\"");
      armature.bones.push_back(std::move(bone));
    }
  }
  // Stops on a malformed bone list before the animations are checked against bones that were never
  // read.
  if (fields.failed()) return false;
  if (const rapidjson::Value* animations = fields.getArray("animations")) {
    for (rapidjson::SizeType i = 0; i < animations->Size(); ++i) {
      AnimationData animation;
      JsonFields at = fields.nested((*animations)[i], JsonFields::indexPath(fields.childPath("animations"), i));
      if (!readAnimation(at, armature, animation)) return false;
      if (armature.findAnimation(animation.name) >= 0) {
        return at.fail("name", "duplicate animation \"" + animation.name + "\"");
      }
      armature.animations.push_back(std::move(animation));
    }
  }
  return !fields.failed();
}

void readDocument(JsonFields& root, const std::string& file, std::vector<ArmatureDataPtr>& result) {
  // One rate serves the whole file and is copied into each armature; 60 stands when the field is
  // absent.
  float fps = 60;
  // The negated comparison refuses NaN as well as zero and negative rates.
  if (root.isObject() && root.getFloat("fps", fps) && !(fps > 0)) root.fail("fps", "expected a positive rate");
  const rapidjson::Value* armatures = root.failed() ? nullptr : root.getArray("armatures", true);
  if (armatures && armatures->Empty()) root.fail("armatures", "no armatures");
  for (rapidjson::SizeType i = 0; armatures && !root.failed() && i < armatures->Size(); ++i) {
    auto armature = std::make_shared<ArmatureData>();
    armature->file = file;
    armature->fps = fps;
    JsonFields at = root.nested((*armatures)[i], JsonFields::indexPath("armatures", i));
    // No message is needed here, as the nested reader has already reported the failure.
    if (!readArmature(at, *armature)) break;
    // Names must be unique within a file, since the cache finds armatures by name alone.
    for (const ArmatureDataPtr& other : result) {
      if (other->name == armature->name) at.fail("name", "duplicate armature \"" + armature->name + "\"");
    }
    result.push_back(std::move(armature));
  }
}

}  // namespace

// The file name is also captured for readDocument, which stores it in each armature for later
// messages.
std::optional<std::vector<ArmatureDataPtr>> ArmatureReader::readFile(const std::string& file) {
  return JsonFields::readFile<std::vector<ArmatureDataPtr>>(
      file, [&](JsonFields& root, std::vector<ArmatureDataPtr>& out) { readDocument(root, file, out); });
}

// Same checks for JSON already in memory; readDocument uses the file name just as a label.
std::optional<std::vector<ArmatureDataPtr>> ArmatureReader::readText(const std::string& text, const std::string& file) {
  return JsonFields::readText<std::vector<ArmatureDataPtr>>(
      text, file, [&](JsonFields& root, std::vector<ArmatureDataPtr>& out) { readDocument(root, file, out); });
}

}  // namespace engine
