// The enhancement dialog: prices and currency of each raise, the raise with exact and short
// balances in gold and diamonds, the saved level, the stars with their effects and the preview.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "bag/BagFixture.h"
#include "battle/effects/UIEffect.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"

namespace {

using bagtest::BagFixture;

// One raise of a piece from the given level. gold says which currency is due and so which of the
// two price functions price is compared with.
struct PriceCase {
  int useLevel;
  int sell;
  int level;
  bool gold;
  int price;
};

class RaisePrice : public ::testing::TestWithParam<PriceCase> {};

// Gold is due while useLevel * level is at most 180: 20 * 9 and 30 * 6 hit the limit and still
// cost gold, while 30 * 7 = 210 and 181 * 1 cost diamonds. The gold prices listed are whole
// multiples of the sell price: 1 at level 0, 9 at level 3, 25 at level 6, 41 at level 8 and 51 at
// level 9.
TEST_P(RaisePrice, GoldUpToUseLevelTimesLevel180ThenDiamonds) {
  const PriceCase& c = GetParam();
  EXPECT_EQ(Backpack::raisePaidInGold(c.useLevel, c.level), c.gold);
  EXPECT_EQ(c.gold ? Backpack::raiseGoldPrice(c.sell, c.level) : Backpack::raiseDiamondPrice(c.useLevel, c.level), c.price);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaisePrice,
    ::testing::Values(PriceCase{1, 100, 0, true, 100}, PriceCase{1, 100, 8, true, 4100}, PriceCase{20, 300, 9, true, 15300},
                      PriceCase{30, 400, 6, true, 10000}, PriceCase{30, 400, 7, false, 8}, PriceCase{60, 700, 8, false, 231},
                      PriceCase{181, 100, 1, false, 6}, PriceCase{20, 10, 3, true, 90}));

// Drives the dialog by taps, the way a player reaches it. The dialog is looked up on each use and
// not stored, because a press may close it.
class BackpackIntensifyTest : public BagFixture {
 protected:
  // A bag with the piece selected and its enhancement dialog open.
  Backpack* openDialogOn(int equipId) {
    // The piece is held before the bag opens so that the grid has a cell for it. Cell (0, 0) is
    // that piece as long as the test holds nothing before it.
    piece_ = holdPiece(equipId);
    Backpack* bag = openBag();
    tapCell(bag, 0, 0);
    tapAndSettle(tagged(panel(bag), Backpack::EQUIP_INTENSIFY_TAG));
    return bag;
  }
  engine::Node* intensify() const { return dialog(MENU_TAG_BACKPACK_INTENSIFY); }
  void pressRaise() { tapAndSettle(tagged(intensify(), Backpack::INTENSIFY_RAISE_TAG)); }
  // The star effects playing on the dialog, by animation name.
  std::vector<std::string> effects() const {
    std::vector<std::string> names;
    // The effects are children of the dialog beside its widgets, so the cast picks them out. One
    // that has finished has left the dialog and is not listed.
    for (engine::Node* child : intensify()->getChildren()) {
      if (auto* effect = dynamic_cast<UIEffect*>(child)) names.push_back(effect->getArmature()->getAnimation()->getCurrentMovementID());
    }
    return names;
  }
  engine::Armature* effectAt(const engine::Vec2& place) const {
    for (engine::Node* child : intensify()->getChildren()) {
      auto* effect = dynamic_cast<UIEffect*>(child);
      // Positions are computed floats, so they are matched within 0.01 and not for equality.
      if (effect && effect->getPosition().distance(place) < 0.01f) return effect->getArmature();
    }
    return nullptr;
  }
  // Where the dialog puts the effect of a star.
  engine::Vec2 effectPlace(const char* star, float drop) const {
    const engine::Size win = engine::Director::getInstance().getWinSize();
    const engine::Vec2 at = engine::Widget::findByName(intensify(), star)->getPosition();
    // Across, the star's distance from the middle of the window is halved; upwards, its height
    // above the middle is doubled and lowered by drop. On a 960 x 640 window a star at (400, 400)
    // with drop 2 gives (440, 158).
    return engine::Vec2((at.x - win.width / 2) / 2 + win.width / 2, 2 * (at.y - win.height / 2) - drop);
  }
  // Reads the save file itself, so a level that was raised in memory but not written is noticed.
  // Pieces can share an ID, so markID has to match too. -1 means the piece is not in the file,
  // which differs from a saved level 0.
  int savedLevelOnDisk() const {
    rapidjson::Document file;
    file.Parse(writable_.read("myDB.json").c_str());
    for (const auto& entry : file["gamedata"]["equipVector"].GetArray()) {
      if (entry["ID"].GetInt() == piece_->getID() && entry["markID"].GetInt() == piece_->getMarkID()) {
        return entry["equip_lv"].GetInt();
      }
    }
    return -1;
  }

  // Set by openDialogOn, which has to run before savedLevelOnDisk or any direct use.
  Equip* piece_ = nullptr;
};

TEST_F(BackpackIntensifyTest, ExactlyThePriceInGoldRaisesTheLevelSavesItAndLeavesNoGold) {
  holding(100, 0);
  openDialogOn(10001);  // sells for 100: the first raise costs 100 gold
  EXPECT_EQ(label(intensify(), Backpack::PRICE_LABEL), "100");
  EXPECT_TRUE(shown(intensify(), Backpack::GOLD_ICON));
  EXPECT_FALSE(shown(intensify(), Backpack::DIAMOND_ICON));
  // The digits show the level the raise leads to, one above the piece's own: "1" at level 0 and
  // "2" after the raise.
  EXPECT_EQ(label(intensify(), Backpack::LEVEL_DIGITS), "1");
  pressRaise();
  EXPECT_EQ(piece_->getLv(), 1);
  EXPECT_EQ(piece_->getDmg(), 15);
  EXPECT_EQ(piece_->getPow(), 7);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 0);
  EXPECT_EQ(savedOnDisk("currentGold"), 0);
  EXPECT_EQ(savedLevelOnDisk(), 1);
  EXPECT_EQ(label(intensify(), Backpack::LEVEL_DIGITS), "2");
  EXPECT_EQ(label(intensify(), Backpack::PRICE_LABEL), "300");
}

TEST_F(BackpackIntensifyTest, OneGoldShortRaisesNothingAndChargesNothing) {
  // The 50 diamonds are there to show that they do not make up for the missing gold coin.
  holding(99, 50);
  openDialogOn(10001);
  pressRaise();
  EXPECT_EQ(piece_->getLv(), 0);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 99);
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 50);
  EXPECT_EQ(soundsPlayed(), 3u);  // cell, enhance button, raise
}

TEST_F(BackpackIntensifyTest, AboveTheGoldLimitTheRaiseCostsDiamondsExactlyOrNotAtAll) {
  // At level 7 the limit is passed, 30 * 7 = 210, and the price is 8 diamonds. With 7 diamonds the
  // raise is refused in spite of the large sum of gold.
  holding(100000, 7);
  Backpack* bag = openDialogOn(10004);  // use level 30
  piece_->setLv(7);
  // The level was set on the piece directly, so the dialog has to fill itself again before its
  // icons and price are read.
  bag->updateIntensifyButton(false);
  EXPECT_TRUE(shown(intensify(), Backpack::DIAMOND_ICON));
  EXPECT_EQ(label(intensify(), Backpack::PRICE_LABEL), "8");
  pressRaise();
  EXPECT_EQ(piece_->getLv(), 7);
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 7);
  // The balance changes with the dialog left as it is, so the second press has to judge the
  // balance of that moment.
  GameData::getInstance()->currentDiamond = 8;
  pressRaise();
  EXPECT_EQ(piece_->getLv(), 8);
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 0);
  EXPECT_EQ(savedOnDisk("currentDiamond"), 0);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 100000);
  EXPECT_EQ(savedLevelOnDisk(), 8);
}

TEST_F(BackpackIntensifyTest, AtTheTopLevelTheDialogShowsItsMarkAndTheRaiseDoesNothing) {
  // Both balances are ample, so the refusal can come from the level alone.
  holding(1000000, 1000);
  Backpack* bag = openDialogOn(10001);
  piece_->setLv(Equip::MAX_LEVEL);
  bag->updateIntensifyButton(false);
  EXPECT_TRUE(shown(intensify(), Backpack::TOP_LEVEL_MARK));
  EXPECT_FALSE(shown(intensify(), Backpack::LEVEL_MARK));
  EXPECT_FALSE(shown(intensify(), Backpack::LEVEL_DIGITS));
  pressRaise();
  EXPECT_EQ(piece_->getLv(), Equip::MAX_LEVEL);
  EXPECT_EQ(GameData::getInstance()->getCurrentGold(), 1000000);
  EXPECT_EQ(GameData::getInstance()->getCurrentDiamond(), 1000);
}

// At level 0 the first small star, image_3, is lit already, which is why the first raise lights
// image_8. image_9 waits for the next level.
TEST_F(BackpackIntensifyTest, TheFirstRaiseLightsTheSecondSmallStar) {
  holding(100, 0);
  openDialogOn(10001);
  EXPECT_TRUE(effects().empty());
  pressRaise();
  EXPECT_EQ(effects(), (std::vector<std::string>{UIEffect::MARK_ANIMATIONS[Backpack::SMALL_STAR_EFFECT_INDEX]}));
  EXPECT_NE(effectAt(effectPlace("image_8", 2)), nullptr);
  EXPECT_TRUE(shown(intensify(), "image_3"));
  EXPECT_TRUE(shown(intensify(), "image_8"));
  EXPECT_FALSE(shown(intensify(), "image_9"));
  // Each effect removes itself when it has played.
  stepSeconds(1.0);
  EXPECT_TRUE(effects().empty());
}

// Level 5 trades the row of small stars for the big one, image_12, and starts the row again with
// image_3, so image_8 goes dark. Both newly lit stars play an effect.
TEST_F(BackpackIntensifyTest, TheRaiseToLevelFiveLightsTheBigStarAndRestartsTheSmallOnes) {
  holding(100000, 0);
  Backpack* bag = openDialogOn(10001);
  piece_->setLv(4);
  bag->updateIntensifyButton(false);
  pressRaise();
  EXPECT_EQ(piece_->getLv(), 5);
  EXPECT_EQ(effects().size(), 2u);
  // The two effects are told apart by place, and the big star's stands lower by 30 where a small
  // star's takes 2.
  engine::Armature* big = effectAt(effectPlace("image_12", 30));
  engine::Armature* small = effectAt(effectPlace("image_3", 2));
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(big->getAnimation()->getCurrentMovementID(), UIEffect::MARK_ANIMATIONS[Backpack::BIG_STAR_EFFECT_INDEX]);
  EXPECT_EQ(small->getAnimation()->getCurrentMovementID(), UIEffect::MARK_ANIMATIONS[Backpack::SMALL_STAR_EFFECT_INDEX]);
  EXPECT_TRUE(shown(intensify(), "image_12"));
  EXPECT_TRUE(shown(intensify(), "image_3"));
  EXPECT_FALSE(shown(intensify(), "image_8"));
}

// The labels come in pairs, the statistic at an even number and its gain at the next odd one.
// Three statistics fill labels 0 to 5 and the rest must be blank. The gains agree with the first
// raise: 12 + 3 = 15 and 6 + 1 = 7.
TEST_F(BackpackIntensifyTest, ThePreviewShowsEachStatisticWithWhatTheNextRaiseAdds) {
  holding(100, 0);
  openDialogOn(10001);  // dmg 12, pow 6, hit 4
  EXPECT_EQ(label(intensify(), "label_0"), "攻击力:12");
  EXPECT_EQ(label(intensify(), "label_1"), "+3");
  EXPECT_EQ(label(intensify(), "label_2"), "力量:6");
  EXPECT_EQ(label(intensify(), "label_3"), "+1");
  EXPECT_EQ(label(intensify(), "label_4"), "物理命中:4");
  EXPECT_EQ(label(intensify(), "label_5"), "+1");
  for (int i = 6; i < 12; ++i) EXPECT_EQ(label(intensify(), "label_" + std::to_string(i)), "") << i;
}

TEST_F(BackpackIntensifyTest, ThePreviewAtLevelSixUsesTheRateOfLevelSevenAndTheRaiseAddsIt) {
  holding(1000000, 0);
  Backpack* bag = openDialogOn(10004);  // pow 24 from the table
  // Level 6 is the last that this piece raises for gold, 30 * 6 = 180, at 400 * 25 = 10000, so
  // gold alone pays here.
  piece_->setLv(6);
  bag->updateIntensifyButton(false);
  const int pow = piece_->getPow();
  // stepGain takes the level being reached, 7, and not the current 6. pow is read before the press
  // because the raise changes it, and preview and raise are both held to that value.
  EXPECT_EQ(label(intensify(), "label_3"), "+" + std::to_string(Equip::stepGain(pow, 7)));
  pressRaise();
  EXPECT_EQ(piece_->getPow(), pow + Equip::stepGain(pow, 7));
}

TEST_F(BackpackIntensifyTest, BackClosesTheDialogAndShowsThePanelWithTheNewStars) {
  holding(400, 0);
  Backpack* bag = openDialogOn(10001);
  pressRaise();
  tapAndSettle(tagged(intensify(), Backpack::INTENSIFY_BACK_TAG));
  EXPECT_EQ(intensify(), nullptr);
  ASSERT_NE(panel(bag), nullptr);
  // The panel has to be filled from the raised piece: image_8 is the star of level 1, and the
  // damage below is 15 instead of 12.
  EXPECT_TRUE(shown(panel(bag), "image_8"));
  EXPECT_EQ(label(panel(bag), "label_4"), "攻击力+15");
}

}  // namespace
