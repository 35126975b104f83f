#pragma once
// The title's backdrop: the town map with two figures in random outfits and, at night, the
// twinkling stars and the fireflies.

#include "front/town/NightSceneryLayer.h"

class CoverHomeCityLayer : public NightSceneryLayer {
 public:
  static constexpr int MAP_TAG = 1000;
  // Figures of hero kinds 0 and 1 hang on the map under these tags.
  static constexpr int FIRST_FIGURE_TAG = 1001;
  static constexpr int FIGURE_Z = 1;

  // Null when the set-up fails (the town map cannot be built).
  static CoverHomeCityLayer* create();
  ~CoverHomeCityLayer() override;

 private:
  CoverHomeCityLayer() : NightSceneryLayer(MAP_TAG) {}
  bool init() override;
};
