#pragma once
// The pause dialog of a battle room, opened by the battle scene when the HUD's pause button is
// pressed: it stops the whole room under a dimmed screen and offers resume, the sound switch and
// leaving to the town without credit.

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "front/common/PreparedScene.h"

class PauseLayer : public engine::Layer {
 public:
  static constexpr int SHADE_TAG = 1;
  static constexpr int SHADE_Z = 1;
  static constexpr int LAYOUT_TAG = 2;
  static constexpr int LAYOUT_Z = 2;
  static constexpr const char* LAYOUT = "bui01_1.json";
  static constexpr uint8_t SHADE_START_OPACITY = 50;
  static constexpr uint8_t SHADE_OPACITY = 150;
  static constexpr float SHADE_SECONDS = 0.1f;
  // The buttons' tags in the layout.
  static constexpr int LEAVE_TAG = 0;
  static constexpr int SOUND_TAG = 3;
  static constexpr int RESUME_TAG = 8;
  static constexpr const char* BUTTON_SOUND = "80.mp3";
  static constexpr float TOWN_FADE_SECONDS = 0.5f;

  // Null when the engine's set-up fails.
  static PauseLayer* createPauseLayer();
  // The last dialog made; nothing in the game reads it.
  static PauseLayer* sharePauseLayer();
  ~PauseLayer() override;

  void setView();
  void uiIn();
  void setMusicState();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void initHomeScene();
  void closeWindow();

 private:
  PauseLayer() = default;
  // Resumes the room once, whether by the resume button or by the dialog going away with the
  // room still running.
  void resumeRoom();

  bool roomPaused = false;
  bool hudPaused = false;
  PreparedScene town;
};
