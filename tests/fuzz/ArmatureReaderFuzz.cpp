// libFuzzer target: any bytes given to the armature reader are refused or read, never a crash;
// what is read must drive the timeline safely.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/armature/ArmatureReader.h"
#include "engine/armature/ArmatureTimeline.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::setLogSink(nullptr), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  auto armatures = engine::ArmatureReader::readText(text, "fuzz.ExportJson");
  if (!armatures) return 0;
  for (const engine::ArmatureDataPtr& armature : *armatures) {
    engine::ArmatureTimeline timeline(armature);
    for (size_t i = 0; i < armature->animations.size(); ++i) {
      timeline.playWithIndex(static_cast<int>(i));
      for (float dt : {1.0f / 60, 0.5f, 100.0f}) {
        timeline.advance(dt);
        for (const engine::BoneData& bone : armature->bones) {
          engine::BoneBox box;
          timeline.boneBox(bone.name, box);
        }
      }
    }
  }
  return 0;
}
