#pragma once
// The head-up display and control layer of one battle room, on top of the battle world: the
// HUD layout "bui00_1.json" with the heroes' bars and the gold and box counters refreshed every
// frame, the movement pad (x 0..300) and the action area (x 300..800) that turn the first
// finger's touches into the lead hero's walk, tap attack and swipe strikes, the skill buttons
// with their two pages, the pause button, and the prompts of the room exit and the ladders with
// the invisible buttons over them. The battle scene builds one per room; the newest is
// Global::gameControlUILayer.

#include <array>
#include <cstdint>
#include <functional>

#include "battle/world/PauseCount.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class AtlasLabelWidget;
class LoadingBar;
class Panel;
class Touch;
}  // namespace engine

class GameControlUILayer : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "bui00_1.json";

  // Children by tag (z in the comments of the .cpp where they are made).
  static constexpr int LAYOUT_TAG = 6000;
  static constexpr int PAD_KNOB_TAG = 6001;
  static constexpr int RELEASE_RIPPLE_TAG = 6002;
  static constexpr int SWIPE_MARKER_TAG = 6003;
  static constexpr int SPARKLE_TAG = 6004;
  static constexpr int HENSHIN_FLASH_TAG = 6200;
  static constexpr int EXIT_PROMPT_TAG = 300;
  static constexpr int EXIT_BUTTON_TAG = 301;
  static constexpr int LADDER_UP_PROMPT_TAG = 400;
  static constexpr int LADDER_UP_BUTTON_TAG = 450;
  static constexpr int LADDER_DOWN_PROMPT_TAG = 500;
  static constexpr int LADDER_DOWN_BUTTON_TAG = 550;
  // Ladders a room can have; a ladder button of a higher index does nothing.
  static constexpr int MAX_LADDERS = 3;

  // Layout buttons by tag.
  static constexpr int PAUSE_BUTTON = 14;
  static constexpr int HP_BUTTON = 15;
  static constexpr int MP_BUTTON = 18;
  static constexpr int HENSHIN_BUTTON = 21;
  static constexpr int IMPACT_3RD_BUTTON = 24;
  static constexpr int IMPACT_2ND_BUTTON = 26;
  static constexpr int IMPACT_1ST_BUTTON = 28;
  static constexpr int CHANGE_IMPACT_BUTTON = 30;
  static constexpr int BUTTON_COUNT = 8;  // "Button_0" .. "Button_7"

  // Skill icons: tag ICON_FIRST_TAG + n for skill n + 1 of the hero's list, on the button of
  // slot n % 3, shown on page n / 3.
  static constexpr int ICON_FIRST_TAG = 40;
  static constexpr int SKILLS_PER_PAGE = 3;
  static constexpr std::array<const char*, SKILLS_PER_PAGE> SKILL_BUTTONS = {"Button_6", "Button_5", "Button_4"};
  static constexpr std::array<int, 2> FIRST_SKILL_ID = {110001, 120001};

  static constexpr const char* HP_POTION_PICTURE = "it1001.png";
  static constexpr const char* MP_POTION_PICTURE = "it1002.png";
  static constexpr const char* POTION_COUNT = "5";
  static constexpr const char* PROMPT_BUTTON_PICTURE = "u0120.png";
  // The scale of the battle effect (kind 1, animation 2) under "image_4".
  static constexpr float SLOT_EFFECT_SCALE = 2;

  // Trail marks by SlidingEffect kind.
  static constexpr int RELEASE_KIND = 0;
  static constexpr int DRAW_KIND = 1;
  static constexpr int PAD_KIND = 2;
  static constexpr int FALLOW_KIND = 3;
  // At most one sparkle this often while the finger moves in the action area.
  static constexpr int32_t FALLOW_INTERVAL_MS = 200;
  // Motion an event must reach, in pixels, to strike or to turn on the pad's centre zone.
  static constexpr float SWIPE_STEP = 1.5f;

  // Button animations: pressed to 0.38 then 0.44, released to 0.62 then back to 0.5.
  static constexpr float PRESS_SCALE_1 = 0.38f, PRESS_SCALE_2 = 0.44f;
  static constexpr float RELEASE_SCALE_1 = 0.62f, RELEASE_SCALE_2 = 0.5f;
  static constexpr float SCALE_STEP_1_SECONDS = 0.15f, SCALE_STEP_2_SECONDS = 0.1f;
  static constexpr float HENSHIN_FLASH_SECONDS = 0.3f;

  // The lead hero's skill of slot 0..5 (skills 1..6 of its kind).
  using ImpactCall = std::function<void(int slot)>;

  // Null when the layer's set-up fails.
  static GameControlUILayer* create();
  ~GameControlUILayer() override;

  // The exit and ladder prompts: kind 0 exit door (index unused), 1 ladder up, 2 ladder down.
  // Showing one that is up only moves it; removing one that is not up does nothing.
  void appendMoveButtonEffect(int kind, int index, const engine::Vec2& position);
  void updateMoveButtonEffectPosition(int kind, int index, const engine::Vec2& position);
  void removeMoveButtonEffect(int kind, int index);

  // The handler of every HUD button and of the prompts' buttons.
  void onTouchEvent(engine::Ref* sender, engine::TouchEventType type);

  void updateAllLoadingBar();
  void updateGoldAndBox();
  void updateHeroImpactIconBar();

  // The pause dialog stops the HUD's touch listener with the battle's nested pause count.
  void setPause();
  void setResume();
  int getPauseCount() const { return pauseCount.get(); }

  void pauseBtnCallback();
  void hpBtnCallback();
  void mpBtnCallback();
  void henshinBtnCallback();
  void impactBtn1stCallback();
  void impactBtn2ndCallback();
  void impactBtn3rdCallback();
  void changeImpactBtnCallback();
  void removeHeroBunshinColorEffect();

  void appendReleaseEffect(const engine::Vec2& point);
  void appendPadEffect(const engine::Vec2& point);
  void appendDrawEffect(const engine::Vec2& point);
  void appendFallowEffect(const engine::Vec2& point);
  void padEffectLogic(const engine::Vec2& point);
  void drawEffectLogic(const engine::Vec2& point);
  void hidePadEffect();
  void hideDrawEffect();

  // Rectangle tests include the edges.
  static bool isPointInRect(const engine::Vec2& point, const engine::Rect& rect);

  // Where the skill buttons send their slot; until set, a skill press only logs.
  void setImpactCall(ImpactCall call) { impactCall = std::move(call); }

  int getImpactPage() const { return impactPage; }
  const engine::Vec2& getTouchBeganPoint() const { return touchBeganPoint; }
  engine::Panel* getLayout() const { return layout; }

  void update(float dt) override;

 private:
  PauseCount pauseCount;
  GameControlUILayer();
  bool init() override;
  void addSkillIcons(int heroKind);
  void createMoveButtonEffects();
  void registerTouches();
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void padMoved(const engine::Vec2& point, const engine::Vec2& delta);
  void strikeMoved(const engine::Vec2& point, const engine::Vec2& delta);
  void buttonPressed(engine::Widget* button);
  void buttonReleased(engine::Widget* button, bool runCallback);
  // The layout's widget of that name, or null (logged).
  engine::Widget* widget(const char* name) const;
  void setAtlas(const char* name, const char* text);
  static void setBar(engine::LoadingBar* bar, int current, int maximum);
  static void setCount(engine::AtlasLabelWidget* label, int count);
  // The prompt and button tags of (kind, index), false for a kind outside 0..2.
  static bool moveButtonTags(int kind, int index, int& promptTag, int& buttonTag);
  void impactButton(int firstPageSlot);

  engine::Rect padRect{0, 0, 300, 480};
  engine::Rect strikeRect;
  engine::Rect padLeftRect;
  engine::Rect padRightRect;
  engine::Rect padCenterRect;
  engine::Vec2 touchBeganPoint;
  int impactPage = 0;
  // getCurrentTime() of the last sparkle and of the last move in the action area, ms.
  int32_t fallowTime = 0;
  int32_t moveTime = 0;

  engine::Panel* layout = nullptr;  // child (tag 6000); null when the layout cannot be loaded
  // What every frame refreshes, found once when the layout is built; held, so a widget taken out
  // of the layout leaves no dangling pointer. Null for a widget the layout lacks (logged then).
  enum Bar { LEAD_HP_BAR, LEAD_MP_BAR, PARTNER_HP_BAR, BOSS_HP_BAR, SECOND_BOSS_HP_BAR, BAR_COUNT };
  std::array<engine::RefPtr<engine::LoadingBar>, BAR_COUNT> bars;
  engine::RefPtr<engine::Widget> bossFrame;
  engine::RefPtr<engine::AtlasLabelWidget> goldCount;
  engine::RefPtr<engine::AtlasLabelWidget> boxCount;
  ImpactCall impactCall;
};
