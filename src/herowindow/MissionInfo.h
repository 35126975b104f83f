#pragma once
// The mission window: the one mission the player works on (GameData's shown mission), whether it
// is finished, its progress while it is not, and its reward; a finished mission's reward is
// claimed with one button, which moves the player on along the chain and saves that. While the
// mission is not finished a second button leaves for the world map. Opened by the side menu
// under MENU_TAG_MISSION_INFO.

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class Mission;

class MissionInfo : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "u22_1.json";
  // The save's "gamedata" member that records the claim of the chain's last mission; a save
  // without it has not claimed it.
  static constexpr const char* LAST_CLAIMED_KEY = "lastMissionClaimed";
  // Where the experience reward is written, apart from the currency amount.
  static constexpr const char* EXP_LABEL = "sublabel_5";

  static constexpr int SHADE_TAG = 1;
  static constexpr int LAYOUT_TAG = 2;
  static constexpr int CLOSE_TAG = 0;
  static constexpr int CLOSE_TAG_2 = 6;
  static constexpr int CLAIM_TAG = 25;
  static constexpr int GO_TAG = 27;

  static constexpr uint8_t SHADE_START_OPACITY = 50;
  static constexpr uint8_t SHADE_OPACITY = 150;
  static constexpr float SHADE_FADE_SECONDS = 0.2f;
  static constexpr float BLINK_SECONDS = 0.2f;
  static constexpr float WORLD_MAP_FADE_SECONDS = 0.1f;
  static constexpr float BUTTON_SCALE = 1.0f;

  static MissionInfo* createMissionInfo();
  static MissionInfo* shareMissionInfo();
  ~MissionInfo() override;

  bool getShow() const { return isShow; }

  void uiIn();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void closeWindow();
  void openGameScene();

  // The mission at GameData's shown mission number, or null when the number lies outside the list.
  static Mission* shownMission();
  // Whether the chain's last mission has been claimed, as the save records it.
  static bool lastMissionClaimed();

 private:
  MissionInfo() = default;
  bool init() override;

  engine::Node* layout() const { return getChildByTag(LAYOUT_TAG); }
  engine::Widget* widget(const char* name) const;
  // The widgets of one mission; an empty window when there is none.
  void fill(const Mission* mission);
  void fillItem(const Mission& mission);
  void claim(engine::Widget* button);

  bool isShow = false;
};
