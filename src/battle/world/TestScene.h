#pragma once
// The one-frame scene between two rooms of a stage. The exit of a room replaces the battle by
// it; on its first frame it asks for the battle scene of the next room, so the old room's scene
// is gone before the new one is built. The new room reads its index from Global. Meanwhile it
// holds the battle's armature files that are loaded, so the next room takes their data as it is
// instead of reading every file again.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

class TestScene : public engine::Scene {
 public:
  static constexpr float NEXT_ROOM_FADE_SECONDS = 0.5f;
  // A later room that cannot be built sends the player to the town with this tip; nothing of
  // the stage is credited.
  static constexpr const char* ROOM_FAILED_TIP = "前方的房间无法进入，已返回城镇";
  static constexpr float TOWN_FADE_SECONDS = 0.5f;
  static constexpr int TIP_Z = 100;

  static engine::Scene* createScene();
  static TestScene* create();
  ~TestScene() override;

  // The exit of a room: the next room index, the shown gold and box counters brought up to the
  // counted ones, depth test on, and this scene in place of the battle (no fade).
  static void hopToNextRoom();

  bool getHopDone() const { return hopDone; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void update(float dt) override;

 private:
  TestScene() = default;
  bool init() override;
  static void leaveToTown();

  bool hopDone = false;
  std::vector<std::string> heldArmatureFiles;
};
