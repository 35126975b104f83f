#pragma once
// The title's backdrop: the town map with two figures in random outfits and, at night, the
// twinkling stars and the fireflies.

#include <cstdint>

#include "engine/scene/Layer.h"

class CoverHomeCityLayer : public engine::Layer {
 public:
  static constexpr int MAP_TAG = 1000;
  // Figures of hero kinds 0 and 1 hang on the map under these tags.
  static constexpr int FIRST_FIGURE_TAG = 1001;
  static constexpr int FIGURE_Z = 1;

  // Null when the set-up fails (the town map cannot be built).
  static CoverHomeCityLayer* create();
  ~CoverHomeCityLayer() override;

  void updateShowStar(float dt);
  void updateFirefly(float dt);
  // A firefly when none was made yet or 500 ms have passed since the last.
  void createFireflyLogic(float dt);
  // One firefly at z 15, and its time kept as the last one's.
  void createFirefly(float dt);

  int32_t getLastFireflyTime() const { return lastFireflyTime_; }

 private:
  CoverHomeCityLayer() = default;
  bool init() override;

  // getCurrentTime() of the last firefly made; 0 while none.
  int32_t lastFireflyTime_ = 0;
};
