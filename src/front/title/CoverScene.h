#pragma once
// The title scene, first of every run: it reads the save (or writes the new-game one), sets day
// or night from the local clock, plays the title armature over the animated town backdrop, and
// after the opening has played a tap leads, through the click animation, to the town.

#include "engine/scene/Scene.h"

// 0 the opening plays (taps ignored), 1 standing by (a tap starts), 2 the click plays.
using CoverState = int32_t;

class CoverScene : public engine::Scene {
 public:
  static constexpr CoverState STATE_OPENING = 0;
  static constexpr CoverState STATE_STANDBY = 1;
  static constexpr CoverState STATE_CLICKED = 2;
  static constexpr int BACKDROP_TAG = 10000;
  static constexpr int OPENING_TAG = 10001;
  static constexpr const char* OPENING_ARMATURE_FILE = "opening.ExportJson";
  static constexpr float TOWN_FADE_SECONDS = 0.5f;

  static engine::Scene* createScene();
  // Null when the set-up fails.
  static CoverScene* create();
  ~CoverScene() override;

  void updateState(CoverState state);
  CoverState getState() const { return state_; }
  // Replaces the title by a new town with a 0.5 s fade; when no town can be built the title
  // stands by for another tap.
  void startGameCallback();
  // Whether the latest tap's town could not be built, so that the title had to stay.
  bool getLeaveFailed() const { return leaveFailed_; }

 private:
  CoverScene();
  bool init() override;
  void onTap();
  void showTitleArmature(int effectType);

  CoverState state_ = STATE_OPENING;
  bool leaveFailed_ = false;
};
