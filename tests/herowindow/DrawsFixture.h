#pragma once
// Headless tests of the prize draws and the mission window: the menu fixture (window host,
// new-game save in a fresh folder, button sound) with the committed tables loaded, GameData built
// from a save that holds no gems, a currency bar on the host, scripted draw rolls and helpers to
// tap the windows' buttons by tag and read back what they show and what the player holds.

#include <functional>
#include <string>
#include <vector>

#include "front/MenuFixture.h"
#include "front/menus/GemMenuLayer.h"
#include "herowindow/LotteryAward.h"
#include "herowindow/LotteryTen.h"

namespace drawstest {

class DrawsFixture : public fronttest::MenuFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  void holding(int gold, int diamonds);
  // Gems held in all, and of one id.
  static int gemsHeld();
  static int gemsHeld(int id);

  // The next draw rolls percent (1..100), then picks that row of its grade's pool.
  void scriptRoll(int percent, int row = 0);
  // Ten rolls giving these grades under the odds of a ten-draw of that kind, row 0 each.
  void scriptTen(int kind, const std::vector<int>& grades);

  // The draw window hung on the host as the menu bar hangs it, its opening ended.
  LotteryAward* openDrawWindow();
  // A tap on the button of that tag below root (failing the test when there is none).
  void tapTag(engine::Node* root, int tag);
  static engine::Node* layoutOf(engine::Node* window, int tag) { return window ? window->getChildByTag(tag) : nullptr; }
  // Steps frame by frame (at most `limit`) until done() holds; the frames stepped.
  int stepUntil(const std::function<bool()>& done, int limit = 600);

  LotteryTen* tenWindow() const;
  engine::Node* popUp() const { return host()->getChildByTag(MENU_TAG_LOTTERY_ONE); }
  // Slots whose container the ten-draw window shows.
  int slotsShown() const;

  static std::string picture(engine::Node* root, const std::string& name);

  GemMenuLayer* bar_ = nullptr;
};

}  // namespace drawstest
