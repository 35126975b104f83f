/*
 * Sets up a player without gems, scripts the random source and reads back what a draw gave. SetUp
 * empties the saved gems before the startup builds the game data, so gemsHeld() later counts only
 * what the test added. Scripted rolls wait in the random source, so they must be pushed before the
 * tap that starts the draw. The window helpers then step time and find widgets by tag or name.
 */
#include "herowindow/DrawsFixture.h"

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/TownDataStartup.h"
#include "engine/ui/ImageView.h"
#include "herowindow/LotteryDraw.h"
#include "support/GameCollections.h"

namespace drawstest {

void DrawsFixture::SetUp() {
  testsupport::dropGameCollections();
  (*DataBase::getInstance())["gamedata"]["gemVector"].Clear();
  ASSERT_TRUE(TownDataStartup::run());
  ASSERT_EQ(gemsHeld(), 0);
  bar_ = GemMenuLayer::createGemMenuLayer();
  host()->addChild(bar_, MENU_TAG_GEM_MENU, MENU_TAG_GEM_MENU);
}

void DrawsFixture::TearDown() {
  MenuFixture::TearDown();
  testsupport::dropGameCollections();
}

void DrawsFixture::holding(int gold, int diamonds) {
  GameData::getInstance()->currentGold = gold;
  GameData::getInstance()->currentDiamond = diamonds;
}

int DrawsFixture::gemsHeld() {
  int total = 0;
  for (const Gem* stack : GameData::getInstance()->gemList) total += stack->getNum();
  return total;
}

int DrawsFixture::gemsHeld(int id) {
  int total = 0;
  for (const Gem* stack : GameData::getInstance()->gemList) total += stack->getID() == id ? stack->getNum() : 0;
  return total;
}

void DrawsFixture::scriptRoll(int percent, int row) {
  // The source gets one less than the percent: a roll of 1 pushes 0 and a roll of 100 pushes 99. A
  // percent of 0 would wrap to a huge unsigned number. The roll goes in before the row because the
  // two are taken in that order.
  random().push(static_cast<uint32_t>(percent - 1));
  random().push(static_cast<uint32_t>(row));
}

void DrawsFixture::scriptTen(int kind, const std::vector<int>& grades) {
  // A roll at each grade's own threshold gives that grade.
  const LotteryOdds& odds = LotteryDraw::tenDrawOdds(kind);
  for (int grade : grades) scriptRoll(odds[static_cast<size_t>(grade)]);
}

LotteryAward* DrawsFixture::openDrawWindow() {
  auto* window = static_cast<LotteryAward*>(
      host()->openWindow(MENU_TAG_LOTTERY_AWARD, [] { return LotteryAward::createLotteryAward(); }));
  stepSeconds(0.7);
  return window;
}

void DrawsFixture::tapTag(engine::Node* root, int tag) {
  engine::Widget* button = tagged(root, tag);
  ASSERT_NE(button, nullptr) << "no button tagged " << tag;
  tapWidget(button);
}

int DrawsFixture::stepUntil(const std::function<bool()>& done, int limit) {
  int frames = 0;
  // The condition is tested before the first step, so one that already holds gives 0. A result
  // equal to limit does not tell success at the last frame from giving up; check the condition
  // again after it.
  while (!done() && frames < limit) {
    step();
    ++frames;
  }
  return frames;
}

LotteryTen* DrawsFixture::tenWindow() const {
  return dynamic_cast<LotteryTen*>(host()->getChildByTag(MENU_TAG_LOTTERY_TEN));
}

int DrawsFixture::slotsShown() const {
  LotteryTen* ten = tenWindow();
  engine::Node* tree = ten ? ten->getChildByTag(LotteryTen::LAYOUT_TAG) : nullptr;
  int count = 0;
  for (int slot = 0; slot < LOTTERY_TEN_SLOTS; ++slot) {
    count += shown(tree, "Image_" + std::to_string(LotteryTen::FIRST_SLOT_CONTAINER + slot)) ? 1 : 0;
  }
  return count;
}

std::string DrawsFixture::picture(engine::Node* root, const std::string& name) {
  auto* image = dynamic_cast<engine::ImageView*>(root ? engine::Widget::findByName(root, name) : nullptr);
  // The placeholder names the missing picture, so a failed comparison shows which one was not
  // found.
  return image ? image->getFile() : "(no image " + name + ")";
}

}  // namespace drawstest
