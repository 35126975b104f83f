#pragma once
// A scene holding only a results screen, for looking at that screen without playing a stage;
// nothing in the game opens it. It logs the moments of its life as the next-room scene does.

#include "engine/scene/Scene.h"

class TestScene2 : public engine::Scene {
 public:
  static engine::Scene* createScene();
  // Null when the scene or its results screen cannot be built.
  static TestScene2* create();
  ~TestScene2() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;

 private:
  TestScene2() = default;
  bool init() override;
};
