#pragma once
// What the title's backdrop and the town layer share at night: a star decoration of the town map
// shown and played every 10 s, and a firefly at most every 500 ms. Each layer keeps the time of
// its own last firefly and finds the map under its own tag.

#include <array>
#include <cstdint>

#include "engine/scene/Layer.h"

class NightSceneryLayer : public engine::Layer {
 public:
  // The star decorations in the night decor tree of the town map.
  static constexpr std::array<int, 3> STAR_TAGS = {10027, 10028, 10029};
  static constexpr float STAR_INTERVAL_SECONDS = 10;
  static constexpr int FIREFLY_Z = 15;

  // One of the three star decorations, drawn at random, is shown and plays its first animation.
  void updateShowStar(float dt);
  void updateFirefly(float dt);
  // A firefly when none was made yet or 500 ms have passed since the last.
  void createFireflyLogic(float dt);
  // One firefly at FIREFLY_Z, and its time kept as the last one's.
  void createFirefly(float dt);

  int32_t getLastFireflyTime() const { return lastFireflyTime_; }

 protected:
  explicit NightSceneryLayer(int mapTag) : mapTag_(mapTag) {}

  // At night: loads the stars' and fireflies' armature file and starts the stars and fireflies.
  void startNightEffects();
  static void unloadNightArmatures();

 private:
  int mapTag_;
  // getCurrentTime() of the last firefly made; 0 while none.
  int32_t lastFireflyTime_ = 0;
};
