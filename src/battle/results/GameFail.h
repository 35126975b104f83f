#pragma once
// The defeat screen with its revive countdown. The battle scene's gameFail would open it, but
// nothing in the game calls that: the lead hero's death leads back to the town instead.

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "front/common/PreparedScene.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

class GameFail : public engine::Layer {
 public:
  static constexpr const char* ARMATURE_FILE = "bu0135.ExportJson";
  static constexpr const char* ARMATURE_NAME = "bu0135";
  static constexpr const char* STANDBY = "standby";
  static constexpr const char* CLICK = "click";
  static constexpr const char* LAYOUT = "bui02_1.json";
  static constexpr int SHADE_TAG = 1;
  static constexpr int LAYOUT_TAG = 2;
  static constexpr int ARMATURE_TAG = 3;
  static constexpr int DIGIT_TAG = 4;
  static constexpr int REVIVE_TAG = 5;
  static constexpr uint8_t SHADE_START_OPACITY = 50;
  static constexpr uint8_t SHADE_OPACITY = 200;
  static constexpr float SHADE_SECONDS = 0.1f;
  static constexpr int COUNT_FROM = 10;
  static constexpr const char* DIGIT_STRIP = "bu0134.png";
  static constexpr int DIGIT_WIDTH = 88;
  static constexpr int DIGIT_HEIGHT = 121;
  // Each digit grows in, bounces, fades out: 0.3 + 3 x 0.1 + 0.6 s.
  static constexpr float STEP_SECONDS = 1.2f;
  static constexpr int REVIVE_HP = 500;
  static constexpr const char* BUTTON_SOUND = "80.mp3";
  static constexpr float TOWN_FADE_SECONDS = 0.5f;

  // Null when the engine's set-up fails.
  static GameFail* createGameFail();
  ~GameFail() override;

  int getCount() const { return count; }
  // Pauses or resumes the countdown's digit; nothing calls it.
  void setPauseNum(bool paused);
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);

 private:
  GameFail() = default;
  bool init() override;
  // One step of the countdown: the next digit, or the town after the last.
  void countDown();
  void revive();
  void backCity();

  int count = COUNT_FROM;
  PreparedScene town;
};
