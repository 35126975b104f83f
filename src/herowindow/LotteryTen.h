#pragma once
// The ten-draw window: rolls ten results, reveals them one slot at a time (a rising box for a
// common result, a glow and the single-result pop-up for a rare one), lets the player skip ahead
// at 1/15 s a slot and offers to draw again. Hung on the window host under MENU_TAG_LOTTERY_TEN by
// the draw window; every slot is granted exactly once, when it is shown, and all ten are shown
// before the window can close.

#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "herowindow/LotteryDraw.h"

// Where the reveal stands; a reveal call that arrives while a step is pending is ignored, so no
// slot is shown (and granted) twice.
enum LotteryRevealStep : int {
  LOTTERY_REVEAL_IDLE = 0,     // nothing pending: the next reveal may start
  LOTTERY_REVEAL_BOX = 1,      // a common slot's box is rising
  LOTTERY_REVEAL_RARE = 2,     // a rare slot glows until its one-shot timer
  LOTTERY_REVEAL_POP_UP = 3,   // a rare result's pop-up is open; its close resumes the reveal
  LOTTERY_REVEAL_SKIP = 4,     // the skip's interval timer shows the slots
  LOTTERY_REVEAL_DONE = 5,     // all ten shown: the end buttons are up
};

class LotteryTen : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "u24_1.json";
  static constexpr const char* EFFECT_FILE = "box3_w.ExportJson";
  static constexpr const char* EFFECT_ARMATURE = "box3_w";
  static constexpr const char* COMMON_MOVEMENT = "iconappear";
  static constexpr const char* RARE_MOVEMENT = "backlight";

  static constexpr int SHADE_TAG = 1;
  static constexpr int LAYOUT_TAG = 3;
  // Slot i's effect hangs on the layout under this tag + i.
  static constexpr int SLOT_EFFECT_TAG = 100;

  static constexpr int SKIP_TAG = 0;
  static constexpr int AGAIN_DIAMOND_TAG = 60;
  static constexpr int AGAIN_GOLD_TAG = 61;
  static constexpr int CLOSE_TAG = 62;

  static constexpr int DIAMOND_PRICE = 200;
  static constexpr int GOLD_PRICE = 60000;
  static constexpr uint8_t SHADE_OPACITY = 200;
  static constexpr float SHADE_FADE_SECONDS = 0.2f;
  static constexpr float RARE_DELAY_SECONDS = 0.2f;
  static constexpr float SKIP_STEP_SECONDS = 1.0f / 15.0f;
  static constexpr float BUTTON_SCALE = 0.5f;
  static constexpr float WINDOW_SCALE = 1.0f;
  // "Image_%d" of slot i is FIRST_SLOT_CONTAINER + i; its frame and icon "image_%d" 3i + 1 and
  // 3i + 2, its name "label_%d" i.
  static constexpr int FIRST_SLOT_CONTAINER = 3;

  static LotteryTen* createLotteryTen(int kind);
  static LotteryTen* shareLotteryTen();
  ~LotteryTen() override;

  int getShowEquipNum() const { return showEquipNum; }
  int getLotteryKind() const { return lotteryKind; }
  bool getIsSkipping() const { return isSkipping; }
  int getRevealStep() const { return revealStep; }

  void setView();
  void uiIn();
  void initEquip(int slot);
  void animationEventBox(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
  void showEquip();
  void flashOverAction(float dt);
  void overAction();
  void updateOverAction(float dt);
  void updateButton();
  void buttonOut();
  void closeWindow();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);

 private:
  LotteryTen() = default;
  bool initWithKind(int kind);

  engine::Node* layout() const { return getChildByTag(LAYOUT_TAG); }
  engine::Widget* widget(const std::string& name) const;
  // The slot's effect armature playing that movement at the slot's container, at z on the layout.
  void playSlotEffect(int slot, const char* movement, int z);
  // The glow of a rare slot and its 0.2 s wait before the pop-up.
  void startRare(int slot);
  void reachEnd();
  void wireButton(const char* name);
  void drawAgain(engine::Widget* button);

  int lotteryKind = LOTTERY_KIND_DIAMOND;
  int showEquipNum = 0;
  bool isDrawAgain = false;
  bool isSkipping = false;
  int revealStep = LOTTERY_REVEAL_IDLE;
};
