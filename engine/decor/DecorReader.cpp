/*
 * Turns the JSON of a decor file into a DecorDesc tree by recursive descent. Both public readers
 * hand readDocument to JsonFields, which calls for the "root" object; readNode fills one node,
 * then calls itself for each child, and readArmature fills the armature part. A false return from
 * any level stops the siblings still to come and unwinds the whole recursion.
 */
#include "engine/decor/DecorReader.h"

#include "engine/content/JsonFields.h"

namespace engine {
namespace {

bool readArmature(JsonFields f, DecorArmatureDesc& armature) {
  if (!f.isObject()) return f.fail("", "expected an object");
  if (!f.getString("file", armature.file, true) || !f.getString("name", armature.name) || !f.getInt("play", armature.play)) {
    return false;
  }
  if (armature.file.empty()) return f.fail("file", "empty file name");
  if (armature.name.empty()) {
    // An armature without a name takes its file's name less the 11 characters of the suffix:
    // "hero.ExportJson" gives "hero".
    std::string file = armature.fileName();
    armature.name = file.substr(0, file.size() - std::string(".ExportJson").size());
  }
  if (armature.play < -1) return f.fail("play", "expected -1 or an animation index");
  return true;
}

bool readNode(JsonFields f, DecorDesc& desc, int depth) {
  if (!f.isObject()) return f.fail("", "expected a node object");
  // The root has depth 0, so a node at depth 64 is still read and one at 65 is refused; this
  // bounds the recursion.
  if (depth > DecorReader::MAX_DEPTH) return f.fail("", "nodes nested too deeply");
  float pos[2] = {0, 0};
  float scale = 1;
  if (!f.getString("name", desc.name) || !f.getInt("tag", desc.tag) || !f.getFloats("pos", pos, 2) ||
      !f.getInt("z", desc.z) || !f.getBool("visible", desc.visible) || !f.getFloat("scale", scale)) {
    return false;
  }
  desc.x = pos[0];
  desc.y = pos[1];
  // The common scale goes to both axes before the single ones are read, so an axis key overrides
  // it: scale 2 with scaleX 3 gives 3 by 2.
  desc.scaleX = desc.scaleY = scale;
  if (!f.getFloat("scaleX", desc.scaleX) || !f.getFloat("scaleY", desc.scaleY) || !f.getFloat("rotation", desc.rotation) ||
      !f.getInt("opacity", desc.opacity) || !f.getString("sprite", desc.sprite)) {
    return false;
  }
  if (desc.opacity < 0 || desc.opacity > 255) return f.fail("opacity", "expected 0..255");
  if (const rapidjson::Value* armature = f.getObject("armature")) {
    desc.hasArmature = true;
    if (!readArmature(f.nested(*armature, f.childPath("armature")), desc.armature)) return false;
  }
  // A null from getObject can mean an absent key or a faulty value; failed() tells them apart,
  // here and for the children below.
  if (f.failed()) return false;
  const rapidjson::Value* children = f.getArray("children");
  if (!children) return !f.failed();
  // Sized once up front, so the references handed to the recursive calls are not moved by a
  // growing vector.
  desc.children.resize(children->Size());
  for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
    if (!readNode(f.nested((*children)[i], JsonFields::indexPath(f.childPath("children"), i)), desc.children[i], depth + 1)) {
      return false;
    }
  }
  return true;
}

void readDocument(JsonFields& top, DecorDesc& root) {
  if (const rapidjson::Value* value = top.getObject("root", true)) readNode(top.nested(*value, "root"), root, 0);
}

}  // namespace

std::optional<DecorDesc> DecorReader::readFile(const std::string& file) {
  return JsonFields::readFile<DecorDesc>(file, readDocument);
}

std::optional<DecorDesc> DecorReader::readText(const std::string& text, const std::string& file) {
  return JsonFields::readText<DecorDesc>(text, file, readDocument);
}

}  // namespace engine
