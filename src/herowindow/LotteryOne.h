#pragma once
// The single-result pop-up: performs and grants the one draw for diamonds, and also shows each
// rare result of a ten-draw (which the ten-draw window has already granted). Hung on the window
// host under MENU_TAG_LOTTERY_ONE; its close hands the turn back to the draw window or to the
// ten-draw reveal.

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "herowindow/LotteryDraw.h"

class LotteryOne : public engine::Layer {
 public:
  static constexpr const char* LAYOUT_FILE = "u25_1.json";
  static constexpr int LAYOUT_TAG = 2;
  static constexpr int FLASH_TAG = 3;
  static constexpr int CLOSE_TAG = 0;
  static constexpr int CLOSE_TAG_2 = 9;
  static constexpr float FLASH_SECONDS = 0.4f;
  static constexpr float BUTTON_SCALE = 0.5f;

  // Rolls the one draw for diamonds, grants it and builds the pop-up.
  static LotteryOne* createLotteryOne();
  // Shows a given result; nothing is rolled or granted.
  static LotteryOne* createLotteryOne(int goodsType, int goodsId, int grade);
  static LotteryOne* shareLotteryOne();
  ~LotteryOne() override;

  const LotteryResult& getResult() const { return result; }

  void setView();
  void uiIn();
  void setEquipUI();
  void updateButton();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void buttonOut();
  void closeWindow();

 private:
  LotteryOne() = default;
  bool initWithResult(const LotteryResult& shown);
  engine::Node* layout() const { return getChildByTag(LAYOUT_TAG); }

  LotteryResult result;
};
