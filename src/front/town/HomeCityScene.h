#pragma once
// The town scene, built anew at every entry to the town: it runs the data start-up (tables,
// both heroes' statistics, the player's collections), then makes the window host and the town
// layer.

#include "engine/scene/Scene.h"

class HomeCityScene : public engine::Scene {
 public:
  static constexpr int HOST_TAG = 20;
  static constexpr int HOST_Z = 20;
  static constexpr int TOWN_LAYER_Z = 0;

  static engine::Scene* createScene();
  // Every way into the town: depth test on, then a new town replaces the running scene with the
  // fade. False (logged, nothing replaced) when the town cannot be made.
  static bool enterTown(float fadeSeconds);
  // Null when the set-up fails.
  static HomeCityScene* create();
  ~HomeCityScene() override;

 private:
  HomeCityScene() = default;
  bool init() override;
};
