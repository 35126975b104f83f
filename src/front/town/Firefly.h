#pragma once
// One glowing firefly: it fades in at a random point of the current map's area, drifts in a
// straight line to another random point over 10 to 20 s while it fades out, and removes itself.
// The title backdrop and the town at night, the battle world of chapter 3 and the chapter 4
// weather make them and add them to a node of their own without placing them: the node stays
// at its parent's origin and its armature moves.

#include <array>
#include <cstdint>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

class Firefly : public engine::Node {
 public:
  static constexpr const char* ARMATURE_FILE = "b0312.ExportJson";
  static constexpr const char* ARMATURE_NAME = "b0312";
  // The firefly animations by index.
  static constexpr std::array<const char*, 4> ANIMATION_NAMES = {"4", "3", "2", "1"};
  // How often the callers make one, in ms of getCurrentTime().
  static constexpr int32_t SPAWN_INTERVAL_MS = 500;

  // Loads the armature file itself and plays any of the four animations. Null (logged) when
  // the armature cannot be made or there is no current map with an area.
  static Firefly* createFirefly();
  // For callers that have loaded the armature file: plays animation getRandom(0, level), so
  // level 0 always plays "4" and level 3 any of the four.
  static Firefly* createFirefly(int level);

  bool fireflyInit();
  bool fireflyInit(int level);
  void setFireflyScale(float scale);
  void removeFirefly();

  // The moving armature, a child of the firefly (null before set-up).
  engine::Armature* getArmature() const { return armature_; }

  ~Firefly() override;

 private:
  Firefly() = default;
  bool setUp(uint32_t animationIndex);

  engine::Armature* armature_ = nullptr;
  // The armature file load this firefly made itself, given back when it goes: the cache counts
  // loads, and a load never given back keeps the file after its scene has unloaded it.
  bool holdsFileLoad_ = false;
};
