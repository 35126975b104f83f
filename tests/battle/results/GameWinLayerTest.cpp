// The results screen, opened by the battle scene's own win call on a room of the chosen stage:
// the progress save, the credits, the level count, the won drops and the reward boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/hud/GameControlUILayer.h"
#include "battle/results/BattleClearEffect.h"
#include "battle/results/GameWinLayer.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "battle/world/TestScene2.h"
#include "data/DataBase.h"
#include "data/Drop.h"
#include "data/DropBase.h"
#include "data/DropLoad.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/Item.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/TownDataStartup.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "front/town/HomeCityScene.h"
#include "front/worldmap/WorldMapProgress.h"
#include "support/ScreenBox.h"

namespace {

using battletest::BattleFixture;
using Entry = WorldMapProgress::StageProgressEntry;

// 4 chapters x 3 difficulties x 5 stages, as [open, stars].
std::vector<std::array<int, 2>> allEntries() {
  std::vector<std::array<int, 2>> entries;
  for (int c = 1; c <= 4; ++c) {
    for (int d = 1; d <= 3; ++d) {
      for (int s = 1; s <= 5; ++s) {
        const Entry e = WorldMapProgress::entry(c, d, s);
        entries.push_back({e.open, e.stars});
      }
    }
  }
  return entries;
}

size_t entryIndex(int c, int d, int s) { return static_cast<size_t>(((c - 1) * 3 + (d - 1)) * 5 + (s - 1)); }

// One thing the player sees on the screen and the screen box it covers.
struct Element {
  std::string name;
  engine::Rect box;
};

using testsupport::screenBox;

bool empty(const engine::Rect& box) { return box.size.width <= 0 || box.size.height <= 0; }

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  const float left = std::min(a.getMinX(), b.getMinX());
  const float bottom = std::min(a.getMinY(), b.getMinY());
  return engine::Rect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
                      std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

engine::Rect cut(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::max(a.getMinX(), b.getMinX());
  const float bottom = std::max(a.getMinY(), b.getMinY());
  return engine::Rect(left, bottom, std::min(a.getMaxX(), b.getMaxX()) - left,
                      std::min(a.getMaxY(), b.getMaxY()) - bottom);
}

bool drawn(const engine::Node* node) { return node->isVisible() && node->getDisplayedOpacity() > 0; }

// The node and everything drawn that it holds.
engine::Rect wholeBox(const engine::Node* node) {
  engine::Rect box = screenBox(node);
  for (const engine::Node* child : node->getChildren()) {
    if (drawn(child)) box = unite(box, wholeBox(child));
  }
  return box;
}

// Panels, layers, scroll views and plain nodes only hold other things; every other drawn node
// is one element, together with what it holds (a label on its plate, an icon in its frame). A
// scroll view shows only what lies within it.
void collectElements(const engine::Node* node, const std::optional<engine::Rect>& clip, std::vector<Element>& out) {
  if (!drawn(node)) return;
  const bool holder = dynamic_cast<const engine::Panel*>(node) != nullptr ||
                      dynamic_cast<const engine::Layer*>(node) != nullptr ||
                      dynamic_cast<const engine::ScrollView*>(node) != nullptr || typeid(*node) == typeid(engine::Node);
  if (holder) {
    std::optional<engine::Rect> inner = clip;
    if (dynamic_cast<const engine::ScrollView*>(node) != nullptr) {
      inner = clip ? cut(*clip, screenBox(node)) : screenBox(node);
    }
    for (const engine::Node* child : node->getChildren()) collectElements(child, inner, out);
    return;
  }
  engine::Rect box = wholeBox(node);
  if (clip) box = cut(box, *clip);
  if (empty(box)) return;
  const auto* named = dynamic_cast<const engine::Widget*>(node);
  out.push_back({named != nullptr && !named->getName().empty() ? named->getName()
                                                                : "node with tag " + std::to_string(node->getTag()),
                 box});
}

// The results screen's elements; its two banner pieces, the plate and the grade on it, are one.
std::vector<Element> resultsElements(const GameWinLayer* results) {
  std::vector<Element> elements;
  engine::Rect banner;
  for (const engine::Node* child : results->getChildren()) {
    if (dynamic_cast<const BattleClearEffect*>(child) != nullptr) {
      if (drawn(child)) banner = unite(banner, wholeBox(child));
    } else {
      collectElements(child, std::nullopt, elements);
    }
  }
  if (!empty(banner)) elements.push_back({"grade banner", banner});
  return elements;
}

// Edges may touch.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = cut(a, b);
  return both.size.width > 0.5f && both.size.height > 0.5f;
}

std::string describe(const Element& e) {
  return e.name + " (" + std::to_string(static_cast<int>(e.box.getMinX())) + ", " +
         std::to_string(static_cast<int>(e.box.getMinY())) + ", " + std::to_string(static_cast<int>(e.box.getMaxX())) +
         ", " + std::to_string(static_cast<int>(e.box.getMaxY())) + ")";
}

class GameWinLayerTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(TownDataStartup::run());
  }
  // Enters the stage's first room and opens the results screen with the given grade.
  GameWinLayer* win(int chapter, int stage, int difficulty, int grade = 1) {
    chooseStage(chapter, stage, difficulty);
    if (enterRoom(0) == nullptr) return nullptr;
    // The room's treasure box may have won goods as it was built; these cases count the reward
    // boxes' goods alone.
    Global::getInstance()->wonDrops.clear();
    if (grade > 0) {
      GameLayer::LeadHeroHooks hooks;
      hooks.startLevel = [grade] { return grade; };
      world()->setLeadHeroHooks(hooks);
    }
    battleScene()->gameWin();
    return Global::getInstance()->gameWinLayer;
  }
  // Steps until the results screen reaches the step (at most `maxFrames`); false when it does not.
  bool stepUntilWinState(int wanted, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (results() != nullptr && results()->getWinState() >= wanted) return true;
      step();
    }
    return false;
  }
  bool stepUntilBoxTouch(int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (results()->getIsBoxTouch()) return true;
      step();
    }
    return false;
  }
  static GameWinLayer* results() { return Global::getInstance()->gameWinLayer; }
  static Property* sword() { return Global::getInstance()->heroProperty1; }
  static Property* staff() { return Global::getInstance()->heroProperty2; }
  void setHeroes(int level, int exp) {
    for (Property* hero : {sword(), staff()}) {
      hero->initLevel(level);
      hero->initExp(exp);
    }
  }
  // The results screen's elements against each other and against the room's HUD and combo
  // display, which stay on the screen beneath it.
  void expectNothingOverlaps(const char* moment) {
    SCOPED_TRACE(moment);
    const std::vector<Element> own = resultsElements(results());
    ASSERT_GE(own.size(), 5u);
    for (size_t i = 0; i < own.size(); ++i) {
      for (size_t j = i + 1; j < own.size(); ++j) {
        EXPECT_FALSE(overlaps(own[i].box, own[j].box)) << describe(own[i]) << " and " << describe(own[j]);
      }
    }
    std::vector<Element> beneath;
    if (const GameControlUILayer* hud = Global::getInstance()->gameControlUILayer) {
      collectElements(hud, std::nullopt, beneath);
    }
    if (const engine::Node* combo = world()->getChildByTag(GameLayer::COMBO_TAG)) {
      collectElements(combo, std::nullopt, beneath);
    }
    ASSERT_FALSE(beneath.empty());
    for (const Element& mine : own) {
      for (const Element& other : beneath) {
        EXPECT_FALSE(overlaps(mine.box, other.box)) << describe(mine) << " covers the room's " << describe(other);
      }
    }
  }
  void tapBuyButton(int box) {
    engine::Widget* panel = results()->getPricePanel(box);
    ASSERT_NE(panel, nullptr);
    engine::Widget* buy = engine::Widget::findByName(panel, "button_0");
    ASSERT_NE(buy, nullptr);
    const engine::Vec2 corner = buy->convertToWorldSpace(engine::Vec2(0, 0));
    tap(corner.x + buy->getContentSize().width * buy->getScale() / 2,
        corner.y + buy->getContentSize().height * buy->getScale() / 2);
  }
};

struct ProgressCase {
  int chapter;
  int difficulty;
  int stage;
  std::vector<std::array<int, 3>> opened;  // (c, d, s) whose open value becomes 1
};

TEST_F(GameWinLayerTest, ProgressSaveRecordsTheStageAndOpensOnlyTheNextOnes) {
  const std::vector<ProgressCase> cases = {
      {1, 1, 3, {{1, 1, 4}}},
      {2, 2, 5, {{3, 2, 1}, {2, 3, 1}}},
      {4, 3, 5, {}},
      {4, 1, 5, {{4, 2, 1}}},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chapter << "-" << c.stage << " at " << c.difficulty);
    DataBase::getInstance()->initDB();
    std::vector<std::array<int, 2>> expected = allEntries();
    expected[entryIndex(c.chapter, c.difficulty, c.stage)] = {1, 3};
    for (const auto& [oc, od, os] : c.opened) expected[entryIndex(oc, od, os)][0] = 1;
    // Grade 1 still records three stars.
    ASSERT_NE(win(c.chapter, c.stage, c.difficulty, 1), nullptr);
    EXPECT_EQ(allEntries(), expected);
    // Written through to the file at once.
    DataBase::getInstance()->initDB();
    EXPECT_EQ(allEntries(), expected);
  }
}

struct CreditCase {
  int effect;
  int value;
  bool bonus;
  int stageGold;
  int gold;
  int exp;
};

TEST_F(GameWinLayerTest, GoldAndExperienceCreditsTruncateTheWeaponBonus) {
  // Stage 1-1 normal: reward gold 120, reward experience 75.
  const std::vector<CreditCase> cases = {
      {2, 0, false, 0, 120, 75},     {18, 20, false, 1, 145, 75}, {18, 20, true, 1, 217, 150},
      {19, 7, false, 0, 120, 80},    {19, 7, true, 0, 180, 160},  {5, 50, false, 10, 130, 75},
  };
  int markID = 900;
  for (const CreditCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " value " << c.value << " bonus " << c.bonus);
    ++markID;
    DataBase::getInstance()->initDB();
    GameData* data = GameData::getInstance();
    data->clearVector();
    // A weapon whose record rolls its effect keeps the saved one.
    DataBase::getInstance()->addEquip(true, 0, 0, 10002, markID, c.effect, c.value, "");
    ASSERT_TRUE(data->initVector());
    sword()->updateEquip(0, 10002, markID);
    ASSERT_NE(sword()->getEquip(0), nullptr);
    ASSERT_EQ(sword()->getEquip(0)->getEffectID(), c.effect);
    chooseStage(1, 1, 1);
    Global::getInstance()->stageGold = c.stageGold;
    Global::getInstance()->bonusFlags[0] = c.bonus;
    const int gold = data->getCurrentGold();
    const int diamonds = data->getCurrentDiamond();
    ASSERT_NE(enterRoom(0), nullptr);
    battleScene()->gameWin();
    ASSERT_TRUE(stepUntilWinState(2));
    EXPECT_EQ(results()->getTotalGainGold(), c.gold);
    EXPECT_EQ(data->getCurrentGold(), gold + c.gold);
    EXPECT_EQ(data->getCurrentDiamond(), diamonds + GameWinLayer::WIN_DIAMONDS);
    EXPECT_EQ(results()->getTotalGainExp(), c.exp);
    director().replaceScene(engine::Scene::create(), 0);
    step();
  }
}

struct CountCase {
  int level;
  int exp;
  int frames;  // frames of the count, the one that ends it included
  int endLevel;
  int endExp;
};

TEST_F(GameWinLayerTest, LevelCountTakesItsFramesAndLevelsBothHeroesUp) {
  // Stage 1-1 normal gives 75 experience; a level needs 100 x level.
  const std::vector<CountCase> cases = {
      // 75 of 100 missing at 2 a frame: 38 frames to show it, one to credit it.
      {1, 0, 39, 1, 75},
      // 30 missing at 1 a frame, the level-up frame, then the rest of 45 at 1 a frame and its credit.
      {1, 70, 31 + 46, 2, 45},
      // At the level cap the count ends at once.
      {200, 0, 1, 200, 0},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " exp " << c.exp);
    chooseStage(1, 1, 1);
    setHeroes(c.level, c.exp);
    ASSERT_NE(enterRoom(0), nullptr);
    battleScene()->gameWin();
    logs_.clear();
    ASSERT_TRUE(stepUntilWinState(3));
    EXPECT_EQ(static_cast<int>(logs_.count("totalGainExp = ")), c.frames);
    for (Property* hero : {sword(), staff()}) {
      EXPECT_EQ(hero->getCurrentLevel(), c.endLevel);
      EXPECT_EQ(hero->getCurrentExp(), c.endExp);
    }
    director().replaceScene(engine::Scene::create(), 0);
    step();
  }
}

TEST_F(GameWinLayerTest, ExperienceSavedAtTheLevelsNeedDoesNotLoopTheCount) {
  rapidjson::Value* record = sword()->getSaveRecord();
  ASSERT_NE(record, nullptr);
  (*record)["currentExp"].SetInt(sword()->getUpgradeExp());
  ASSERT_TRUE(sword()->heroPropertyInit(0));
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(0), nullptr);
  battleScene()->gameWin();
  ASSERT_TRUE(stepUntilWinState(3, 300));
}

TEST_F(GameWinLayerTest, OnlyWonDropsWithASuccessfulRollAreGranted) {
  chooseStage(1, 1, 1);
  Global* global = Global::getInstance();
  GameData* data = GameData::getInstance();
  // Stage 1-1's wood box table: its first entry is item 1001.
  const int table = global->currentDungeons->getDropID(0);
  engine::RefPtr<Drop> rolled(new Drop());
  rolled->release();
  ASSERT_TRUE(rolled->dropInit(table));
  random().push(0);
  random().push(0);
  random().push(0);
  ASSERT_TRUE(rolled->isDrop());
  engine::RefPtr<Drop> failed(new Drop());
  failed->release();
  ASSERT_TRUE(failed->dropInit(table));
  global->wonDrops.pushBack(rolled.get());
  global->wonDrops.pushBack(failed.get());
  ASSERT_EQ(rolled->getDropConfig()[0], GOODS_TYPE_ITEM);
  const int goodsId = rolled->getDropConfig()[1];
  auto held = [&] {
    int count = 0;
    for (const Item* item : data->itemList) {
      if (item->getID() == goodsId) count += item->getNum();
    }
    return count;
  };
  const int before = held();
  ASSERT_NE(enterRoom(0), nullptr);
  battleScene()->gameWin();
  ASSERT_TRUE(stepUntilWinState(4));
  EXPECT_EQ(held(), before + 1);
  EXPECT_EQ(results()->getStripSlots(), 1);
}

struct BoxCase {
  int grade;
  std::vector<int> opened;  // boxes opened without payment
  std::vector<int> offered;  // price panels shown
};

TEST_F(GameWinLayerTest, GradeOpensItsBoxesAndOffersTheRest) {
  const std::vector<BoxCase> cases = {
      {1, {0}, {1, 2}},
      {2, {0, 1}, {2}},
      {3, {0, 1, 2}, {}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "grade " << c.grade);
    DataBase::getInstance()->initDB();
    GameData::getInstance()->clearVector();
    ASSERT_TRUE(GameData::getInstance()->initVector());
    ASSERT_NE(win(1, 1, 1, c.grade), nullptr);
    ASSERT_TRUE(stepUntilBoxTouch());
    EXPECT_EQ(results()->getStripSlots(), static_cast<int>(c.opened.size()));
    for (int box = 1; box <= 2; ++box) {
      const bool offered = std::find(c.offered.begin(), c.offered.end(), box) != c.offered.end();
      EXPECT_EQ(results()->getPricePanel(box) != nullptr && results()->getPricePanel(box)->isVisible(), offered)
          << box;
    }
    if (c.grade == 3) {
      // The three fade out 1 s after the gold box and the diamond box comes 0.3 s later.
      stepSeconds(1.4);
      ASSERT_NE(results()->getBox(3), nullptr);
      EXPECT_TRUE(results()->getBox(3)->isVisible());
      EXPECT_TRUE(results()->getPricePanel(3)->isVisible());
    }
    director().replaceScene(engine::Scene::create(), 0);
    step();
  }
}

TEST_F(GameWinLayerTest, BuyingABoxTakesItsPriceOrShowsTheTipWhenShort) {
  GameData* data = GameData::getInstance();
  // The win itself gives 10 diamonds: 20 before it make 30.
  data->setDiamond(20 - data->getCurrentDiamond());
  ASSERT_NE(win(1, 1, 1, 1), nullptr);
  ASSERT_TRUE(stepUntilBoxTouch());
  ASSERT_EQ(data->getCurrentDiamond(), 30);
  tapBuyButton(1);
  EXPECT_EQ(data->getCurrentDiamond(), 20);
  EXPECT_FALSE(results()->getIsBoxTouch());
  ASSERT_TRUE(stepUntilBoxTouch());
  EXPECT_EQ(results()->getStripSlots(), 2);
  EXPECT_EQ(results()->getPricePanel(1), nullptr);
  // Gold costs 50: only the tip.
  tapBuyButton(2);
  EXPECT_EQ(data->getCurrentDiamond(), 20);
  EXPECT_TRUE(results()->getIsBoxTouch());
  EXPECT_TRUE(logs_.contains("hit JIN"));
}

TEST_F(GameWinLayerTest, ExactBalanceBuysTheBox) {
  GameData* data = GameData::getInstance();
  data->setDiamond(-data->getCurrentDiamond());
  ASSERT_NE(win(1, 1, 1, 1), nullptr);
  ASSERT_TRUE(stepUntilBoxTouch());
  ASSERT_EQ(data->getCurrentDiamond(), 10);
  tapBuyButton(1);
  EXPECT_EQ(data->getCurrentDiamond(), 0);
}

// Rolling such a table until it yields would never end.
TEST_F(GameWinLayerTest, ABoxWhoseTableCanNeverYieldGrantsNothingAndTheScreenGoesOn) {
  chooseStage(1, 1, 1);
  const int table = Global::getInstance()->currentDungeons->getDropID(0);
  DropBase* wood = nullptr;
  for (const auto& record : *DropLoad::getInstance()) {
    if (record->id == table) wood = record.get();
  }
  ASSERT_NE(wood, nullptr);
  const auto kept = wood->dropArray;
  for (DropConfig& outcome : wood->dropArray) outcome[2] = 0;
  GameWinLayer* screen = win(1, 1, 1, 1);
  const bool reached = screen != nullptr && stepUntilBoxTouch();
  wood->dropArray = kept;
  ASSERT_TRUE(reached);
  // Every grant takes a slot of the strip.
  EXPECT_EQ(results()->getStripSlots(), 0);
  EXPECT_TRUE(logs_.contains("can never yield"));
}

TEST_F(GameWinLayerTest, ReturnButtonWorksOnlyAfterTheAutomaticBoxes) {
  ASSERT_NE(win(1, 1, 1, 2), nullptr);
  engine::Widget* back = engine::Widget::findByName(results()->getLayout(), "Button_0");
  ASSERT_NE(back, nullptr);
  const engine::Vec2 centre = back->convertToWorldSpaceAR(engine::Vec2(0, 0));
  ASSERT_TRUE(stepUntilWinState(4));
  tap(centre.x, centre.y);
  stepSeconds(1);
  ASSERT_NE(results(), nullptr);
  ASSERT_TRUE(stepUntilBoxTouch());
  tap(centre.x, centre.y);
  stepSeconds(1);
  EXPECT_NE(dynamic_cast<HomeCityScene*>(director().getRunningScene()), nullptr);
}

// While the won goods come in and once the boxes are up, for the grade that offers two boxes and
// the one that brings the diamond box, with more goods than the strip shows at once.
TEST_F(GameWinLayerTest, NothingOnTheResultsScreenCoversAnythingElse) {
  for (int grade : {1, 3}) {
    SCOPED_TRACE(::testing::Message() << "grade " << grade);
    DataBase::getInstance()->initDB();
    GameData::getInstance()->clearVector();
    ASSERT_TRUE(GameData::getInstance()->initVector());
    chooseStage(1, 1, 1);
    ASSERT_NE(enterRoom(0), nullptr);
    world()->appendComboDigitalEffect(1);
    Global* global = Global::getInstance();
    global->wonDrops.clear();
    for (int n = 0; n < 5; ++n) {
      engine::RefPtr<Drop> drop(new Drop());
      drop->release();
      ASSERT_TRUE(drop->dropInit(global->currentDungeons->getDropID(0)));
      for (int digit = 0; digit < 3; ++digit) random().push(0);
      ASSERT_TRUE(drop->isDrop());
      global->wonDrops.pushBack(drop.get());
    }
    GameLayer::LeadHeroHooks hooks;
    hooks.startLevel = [grade] { return grade; };
    world()->setLeadHeroHooks(hooks);
    battleScene()->gameWin();
    ASSERT_TRUE(stepUntilWinState(3));
    step();
    expectNothingOverlaps("won goods coming in");
    ASSERT_TRUE(stepUntilBoxTouch());
    if (grade == 3) stepSeconds(1.4);
    expectNothingOverlaps("boxes up");
    director().replaceScene(engine::Scene::create(), 0);
    step();
  }
}

TEST_F(GameWinLayerTest, TestScene2HoldsAResultsScreen) {
  chooseStage(1, 1, 1);
  engine::Scene* scene = TestScene2::createScene();
  ASSERT_NE(scene, nullptr);
  director().replaceScene(scene, 0);
  step();
  EXPECT_NE(results(), nullptr);
  EXPECT_EQ(results()->getParent(), scene);
  EXPECT_TRUE(logs_.contains("TestScene2 onEnterTransitionDidFinish"));
}

}  // namespace
