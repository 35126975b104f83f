#pragma once
// The scene of one room of a stage, built anew for every room (by the pre-battle screen for the
// first, by the next-room hop for the others). It stacks the room's layers, keeps the room-flow
// state and the camera offsets that the battle world, the heroes and the HUD read, plays the
// chapter's battle music, decides the room's weather level and the hidden-boss chance, and
// shakes the screen on request. The newest battle scene is Global::gameScene.

#include <array>
#include <string>

#include "battle/world/ProcessState.h"
#include "engine/scene/Scene.h"

class GameScene : public engine::Scene {
 public:
  // Children by tag (z in brackets): the transformation backdrop (1) and foreground (3), which
  // the heroes' transformation adds, the battle world (2) and the HUD (6).
  static constexpr int HERO_BUNSHIN_BG_TAG = 20001;
  static constexpr int GAME_LAYER_TAG = 20002;
  static constexpr int GAME_LAYER_Z = 2;
  static constexpr int HERO_BUNSHIN_FG_TAG = 20003;
  static constexpr int HUD_TAG = 20006;
  static constexpr int HUD_Z = 6;
  // The overlays over the room: the pause dialog and the results screen of a won stage.
  static constexpr int PAUSE_TAG = 20008;
  static constexpr int PAUSE_Z = 8;
  static constexpr int GAME_FAIL_TAG = 20009;
  static constexpr int GAME_FAIL_Z = 9;
  static constexpr int GAME_WIN_TAG = 20010;
  static constexpr int GAME_WIN_Z = 10;
  static constexpr float BUNSHIN_FADE_SECONDS = 0.2f;
  // The banners, pick-ups and hit marks, and the exit and ladder prompts.
  static constexpr std::array<const char*, 5> ARMATURE_FILES = {
      "uef01.ExportJson", "uef02.ExportJson", "uef03.ExportJson", "uef04.ExportJson", "movebutton.ExportJson"};
  static constexpr const char* MUSIC_FORMAT = "scene%02d.mp3";
  static constexpr const char* HIT_SOUND = "hit001.mp3";
  // The shake: to (0, +5), (0, -5) and back to the origin, 0.05 s each.
  static constexpr float SHAKE_STEP_SECONDS = 0.05f;
  static constexpr float SHAKE_HEIGHT = 5;

  // Hidden-boss chance, by difficulty row 0..2: a roll (0..99) below the fall limit lowers the
  // weather level, below the rise limit raises it, else keeps it; the new level 0..3 gives the
  // chance in per cent.
  struct WeatherLimits {
    int fall;
    int rise;
  };
  static constexpr std::array<WeatherLimits, 3> WEATHER_LIMITS = {{{50, 70}, {30, 70}, {10, 70}}};
  static constexpr std::array<int, 4> HIDDEN_BOSS_CHANCE = {10, 20, 40, 100};
  static constexpr int MAX_WEATHER_LEVEL = 3;

  static engine::Scene* createScene();
  // Null when the room cannot be built (its map or its battle world).
  static GameScene* create();
  ~GameScene() override;

  virtual float getViewOffsetX() const { return viewOffsetX; }
  virtual void setViewOffsetX(float offset) { viewOffsetX = offset; }
  virtual float getViewOffsetY() const { return viewOffsetY; }
  virtual void setViewOffsetY(float offset) { viewOffsetY = offset; }
  virtual PROCESS_STATE getProcessState() const { return processState; }
  virtual void setProcessState(PROCESS_STATE state) { processState = state; }

  // Starts a 0.15 s shake unless one runs.
  void initScreenShake();
  // Ends the shake with the scene at the origin; the shake's own last step.
  void resetScreenShake();
  bool getIsShaking() const { return isShaking; }
  // The start of the lead hero's transformation: its backdrop (z 1) and foreground (z 3) layers,
  // in place of any still fading out from the last one.
  static constexpr int HERO_BUNSHIN_BG_Z = 1;
  static constexpr int HERO_BUNSHIN_FG_Z = 3;
  void appendHeroBunshinLayer();
  // The end of the lead hero's transformation: each transformation layer present is made fully
  // opaque, fades out in 0.2 s and is then removed.
  void removeHeroBunshinLayer();
  void removeHeroBunshinBGLayer();
  void removeHeroBunshinFGLayer();
  // Moves Global::weatherLevel one step at random and returns the hidden-boss chance in per
  // cent for the new level. Called when a boss room whose next room hides a boss is cleared.
  int updateWeatherProbability();
  // The weather level of the room about to be built, from the stage, its difficulty and the
  // room type; Global::weatherLevel is set to it.
  static void decideWeatherLevel();

  // The HUD's pause button: the pause dialog over the room, which it stops; once.
  void gamePause();
  // The defeat screen over the room, once; nothing in the game calls it.
  void gameFail();
  // The end of the stage: opens the results screen over the room, once.
  void gameWin();

  const std::string& getMusicFile() const { return musicFile; }

  void onEnterTransitionDidFinish() override;
  void update(float dt) override;

 private:
  GameScene();
  bool init() override;

  float viewOffsetX = 0;
  float viewOffsetY = 0;
  PROCESS_STATE processState = PROCESS_STATE_INTRO;
  std::string musicFile;
  bool isShaking = false;
};
