#pragma once
// One stage flag or one star rating on a world-map chapter picture: a "flag" armature at the
// node's origin playing the animation of its kind. The world map places two per open stage.

#include <array>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

class WorldMapLevel : public engine::Node {
 public:
  static constexpr const char* ARMATURE_FILE = "flag.ExportJson";
  static constexpr const char* ARMATURE_NAME = "flag";
  // By kind: the flags of stage types 0..3, then the ratings of 3, 2, 1 and 0 stars.
  static constexpr std::array<const char*, 8> KIND_ANIMATION = {
      "flag-normal", "flag-boss", "flag-special1", "flag-special2", "star3", "star2", "star1", "star0"};

  // Plays the animation of the kind; a kind outside 0..7 plays nothing. Null when the armature
  // cannot be made (its data is not loaded).
  static WorldMapLevel* createWorldMapLevel(int kind);

  int getKind() const { return kind_; }
  // Null only before set-up.
  engine::Armature* getArmature() const { return armature_; }

 private:
  WorldMapLevel() = default;
  bool initWithKind(int kind);

  int kind_ = -1;
  engine::Armature* armature_ = nullptr;  // a child
};
