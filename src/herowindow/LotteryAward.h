#pragma once
// The prize-draw window: two tabs, the three paid draws (ten for diamonds, one for diamonds, ten
// for gold) with their balance tests and charges, and the treasure chest that plays before each
// draw opens the ten-draw window or the single-result pop-up. Opened by the town's menu bar and
// the world map's top panel under MENU_TAG_LOTTERY_AWARD; its buttons stay shut from a paid draw
// until the draw's window closes.

#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class LotteryAward : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "u23_1.json";
  static constexpr const char* DIAMOND_CHEST_FILE = "box1_g.ExportJson";
  static constexpr const char* GOLD_CHEST_FILE = "box3_w.ExportJson";
  static constexpr const char* DIAMOND_CHEST = "box1_g";
  static constexpr const char* GOLD_CHEST = "box3_w";
  static constexpr const char* CHEST_MOVEMENT = "box";

  // Children, by tag (z equal to the tag).
  static constexpr int SHADE_TAG = 1;
  static constexpr int LAYOUT_TAG = 2;
  static constexpr int CHEST_SHADE_TAG = 3;
  static constexpr int CHEST_TAG = 4;

  // Button tags of the layout.
  static constexpr int CLOSE_TAG = 1;
  static constexpr int TAB_0_TAG = 2;
  static constexpr int TAB_1_TAG = 6;
  static constexpr int GEMS_10_TAG = 20;
  static constexpr int GEMS_1_TAG = 21;
  static constexpr int MONEY_10_TAG = 32;

  static constexpr int GEMS_10_PRICE = 200;
  static constexpr int GEMS_1_PRICE = 25;
  static constexpr int MONEY_10_PRICE = 60000;

  static constexpr uint8_t SHADE_OPACITY = 150;
  static constexpr uint8_t CHEST_SHADE_OPACITY = 150;
  static constexpr float SHADE_FADE_SECONDS = 0.2f;
  // The gold chest stands this far right of and above the window centre.
  static constexpr float GOLD_CHEST_OFFSET = 10;
  static constexpr float BUTTON_SCALE = 0.5f;
  static constexpr float WINDOW_SCALE = 1.0f;

  // Made and recorded as the live draw window; null when its set-up fails.
  static LotteryAward* createLotteryAward();
  // The live draw window, or null once it has gone.
  static LotteryAward* shareLotteryAward();
  ~LotteryAward() override;

  void uiIn();
  void updateButton();
  void setButtonState(int tab);
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void setTouchEvent(bool on) { isTouchEvent = on; }
  bool getTouchEvent() const { return isTouchEvent; }

  void getLotteryGems10();
  void getLotteryGems1();
  void getLotteryMoney10();
  void animationEventGems10(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
  void animationEventGems1(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
  void animationEventMoney10(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);

  void closeWindow();

 private:
  LotteryAward() = default;
  bool init() override;

  engine::Node* layout() const { return getChildByTag(LAYOUT_TAG); }
  void wireButton(const char* name);
  // The chest of a draw: a shade under it, playing its opening; nothing when it cannot be made.
  void playChest(const char* armature, const engine::Vec2& offset,
                 void (LotteryAward::*handler)(engine::Armature*, engine::MovementEventType, const std::string&));
  // The chest's end: shade off, chest hidden; true when the window of the draw may open.
  bool chestDone(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
  // A paid draw: the balance tested, and that no result window of a draw is open, before the charge.
  bool pay(int balance, int price) const;

  bool isTouchEvent = false;
};
