/*
 * Records a won stage, then credits and shows its rewards in a chain of states. init builds the
 * screen, saves the progress and starts the grade banner, whose end calls updateState(1). From
 * there each state's work starts the next: experience and gold, the frame-by-frame experience
 * count, the won goods, then the boxes. The count works on its own copies of level and experience
 * and writes them back to both heroes whenever a stretch is complete.
 */
#include "battle/results/GameWinLayer.h"

#include <algorithm>

#include "battle/results/BattleClearEffect.h"
#include "battle/results/LevelupEffect.h"
#include "battle/world/BattleArmatureFiles.h"
#include "battle/world/GameLayer.h"
#include "data/ChipLoad.h"
#include "data/DataBase.h"
#include "data/Drop.h"
#include "data/Dungeons.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/RecordLookup.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "front/town/HomeCityScene.h"
#include "front/worldmap/WorldMapProgress.h"

namespace {

constexpr const char* STRIP = "subScrollView_0";
// The layout's sample slot: it is hidden when the goods appear, but its size and position still
// place every icon in the strip.
constexpr const char* STRIP_TEMPLATE = "subImage_0";

engine::Vec2 windowCentre() {
  const engine::Size size = engine::Director::getInstance().getWinSize();
  return engine::Vec2(size.width / 2, size.height / 2);
}

// Element 0 of a save entry is the open flag. A stage without an entry is logged and left alone;
// no entry is created for it.
void setOpen(int chapter, int difficulty, int stage) {
  if (rapidjson::Value* pair = WorldMapProgress::entryInSave(chapter, difficulty, stage)) {
    (*pair)[0].SetInt(1);
  } else {
    engine::logWarning("myDB.json: no world-map entry for stage %d-%d at difficulty %d; it stays closed", chapter,
                       stage, difficulty);
  }
}

}  // namespace

GameWinLayer* GameWinLayer::create() {
  GameWinLayer* layer = new GameWinLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

// Registered before init runs, because the banner's callback reaches this screen only through
// Global.
GameWinLayer::GameWinLayer() { Global::getInstance()->gameWinLayer = this; }

GameWinLayer::~GameWinLayer() {
  BattleArmatureFiles::unload(OWN_ARMATURE_FILES);
  // The listener's callback captures this, so it must leave the dispatcher before the screen is
  // gone.
  if (touchListener) engine::Director::getInstance().getTouchDispatcher().removeListener(touchListener.get());
  touchListener = nullptr;
  removeAllChildren();
  unscheduleAllCallbacks();
  Global::getInstance()->forget(this);
}

bool GameWinLayer::init() {
  if (!engine::Layer::init()) return false;
  BattleArmatureFiles::load(ARMATURE_FILES);
  if (BattleClearEffect* back = BattleClearEffect::createBattleClearEffect(BattleClearEffect::BACK)) {
    back->setPosition(windowCentre());
    addChild(back);
  }
  layout = engine::LayoutLoader::createFromFile(LAYOUT);
  if (layout == nullptr) {
    engine::logError("GameWinLayer: %s cannot be loaded; the stage is still recorded and credited", LAYOUT);
  } else {
    addChild(layout, LAYOUT_Z, LAYOUT_TAG);
  }
  // Level and experience have to be read before the banner is made further down: if the banner
  // fails, updateState(1) runs at once, inside init, and the count relies on these fields.
  initHeroLevel();
  initHeroExp();
  // Blank until initExpAndGold writes the rewards, so this too must come before the banner.
  setText("label_2", "");
  setText("label_3", "");
  if (auto* back = dynamic_cast<engine::Button*>(engine::Widget::findByName(layout, "Button_0"))) {
    back->setPressedActionEnabled(true);
    back->setVisible(true);
  }
  addBox();
  isBoxTouch = false;
  touchListener = engine::TouchListener::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
  touchListener->onTouchMoved = [](engine::Touch*) {};
  touchListener->onTouchEnded = [](engine::Touch*) {};
  touchListener->onTouchCancelled = [](engine::Touch*) {};
  // One registration only: a second copy in the scene graph would take every touch twice.
  engine::Director::getInstance().getTouchDispatcher().addListenerWithFixedPriority(touchListener.get(),
                                                                                     TOUCH_PRIORITY);
  if (engine::ScrollView* goods = strip()) goods->setVisible(false);

  GameLayer* world = Global::getInstance()->gameLayer;
  // Grades count from 1 and banner kinds from 0, so grade 3 plays kind 2. Without a world the
  // grade is 1.
  startLevel = world != nullptr ? world->getLeadHeroStartLevel() : 1;
  setBattleClearEffectLevel(startLevel - 1);

  const Global* global = Global::getInstance();
  // The win is recorded while the screen is being built, so it does not depend on the count
  // running to its end.
  saveStageProgress(global->currentSceneID, global->currentDifficultyMode, global->currentStageID);
  DataBase::getInstance()->upDataDB();
  return true;
}

// Marks the stage open with full stars, then opens what follows it. An ordinary stage opens the
// next one in its chapter. The last stage opens stage 1 of the next chapter at the same
// difficulty, and stage 1 of the same chapter at the next difficulty, each only if it exists.
// Without an entry for the won stage nothing is opened either.
void GameWinLayer::saveStageProgress(int chapter, int difficulty, int stage) {
  rapidjson::Value* won = WorldMapProgress::entryInSave(chapter, difficulty, stage);
  if (won == nullptr) {
    engine::logWarning("myDB.json: no world-map entry for stage %d-%d at difficulty %d; the win is not recorded",
                       chapter, stage, difficulty);
    return;
  }
  (*won)[0].SetInt(1);
  (*won)[1].SetInt(WorldMapProgress::MAX_STARS);
  if (stage == WorldMapProgress::STAGES_PER_CHAPTER) {
    if (chapter < WorldMapProgress::CHAPTER_COUNT) setOpen(chapter + 1, difficulty, 1);
    if (difficulty < WorldMapProgress::DIFFICULTY_COUNT) setOpen(chapter, difficulty + 1, 1);
  } else {
    setOpen(chapter, difficulty, stage + 1);
  }
}

void GameWinLayer::setBattleClearEffectLevel(int kind) {
  if (BattleClearEffect* banner = BattleClearEffect::createBattleClearEffect(kind)) {
    banner->setPosition(windowCentre());
    addChild(banner);
  } else if (kind != BattleClearEffect::BACK) {
    // Without its banner nothing would ever start the count.
    updateState(1);
  }
}

// Null for an index other than 0 or 1; callers then keep the values they already hold.
Property* GameWinLayer::controlledHero() {
  const Global* global = Global::getInstance();
  if (global->currentHeroIndex == 0) return global->heroProperty1;
  if (global->currentHeroIndex == 1) return global->heroProperty2;
  return nullptr;
}

void GameWinLayer::setText(const char* name, const std::string& text) const {
  if (auto* label = dynamic_cast<engine::Text*>(engine::Widget::findByName(layout, name))) label->setString(text);
}

void GameWinLayer::setBars() const {
  // A zero requirement gives an empty bar instead of a division by zero. Otherwise 30 of 120 fills
  // both bars to 25 percent.
  const float percent = upgradeExp > 0 ? static_cast<float>(currentExp) * 100.0f / static_cast<float>(upgradeExp) : 0;
  for (const char* name : {"progressBar_0", "progressBar_1"}) {
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(engine::Widget::findByName(layout, name))) bar->setPercent(percent);
  }
}

void GameWinLayer::writeLevelLabels() const {
  const std::string text = engine::formatString(LEVEL_FORMAT, currentLevel);
  setText("label_6", text);
  setText("label_7", text);
}

void GameWinLayer::writeNeedLabels() const {
  const std::string text = engine::formatString(NEED_FORMAT, needExp);
  setText("label_0", text);
  setText("label_1", text);
}

void GameWinLayer::initHeroLevel() {
  if (const Property* hero = controlledHero()) {
    currentLevel = hero->getCurrentLevel();
    maxLevel = hero->getMaxLevel();
  }
  writeLevelLabels();
}

void GameWinLayer::initHeroExp() {
  if (const Property* hero = controlledHero()) {
    currentExp = hero->getCurrentExp();
    upgradeExp = hero->getUpgradeExp();
  }
  // startExp stays fixed as the base of the current stretch while currentExp climbs. A hero at 80
  // of 200 has startExp 80 and needExp 120.
  startExp = currentExp;
  needExp = upgradeExp - currentExp;
  writeNeedLabels();
  setBars();
}

bool GameWinLayer::isLevelup() const {
  const Property* hero = controlledHero();
  return hero != nullptr && hero->isLevelup();
}

// States 1 and 3 hand out rewards every time they are entered, so each must be entered only once
// per screen.
void GameWinLayer::updateState(int state) {
  winState = state;
  switch (state) {
    case 1:
      initExpAndGold();
      break;
    case 2:
      // From here update runs updateHeroLevel each frame until state 3 unschedules it.
      scheduleUpdate();
      break;
    case 3:
      unscheduleUpdate();
      initGainGoods();
      break;
    case 4:
      setScrollViewToBottom();
      runAction(engine::Sequence::create(engine::DelayTime::create(BOXES_IN_SECONDS),
                                         engine::CallFunc::create(this, [this] { pBoxIN(); })));
      break;
    default:
      break;
  }
}

// Only the equipment in slot 0 can raise a reward, and its single effect raises either gold or
// experience. With 200 stage gold, a reward of 300 and a gold effect of 20, gold is 120 * 500 /
// 100 = 600, and the first bonus flag makes it 900. Experience is raised by the same percentage
// formula but doubled by the flag. Fractions are cut off.
void GameWinLayer::initExpAndGold() {
  int effect = 0;
  int value = 0;
  if (const Property* hero = controlledHero()) {
    if (const Equip* weapon = hero->getEquip(0)) {
      effect = weapon->getEffectID();
      value = weapon->getEffectValue();
    }
  }
  Global* global = Global::getInstance();
  const Dungeons& stage = *global->currentDungeons;
  const int base = global->stageGold + stage.getRewardGold();
  int gold = effect == GOLD_BONUS_EFFECT ? (value + 100) * base / 100 : base;
  if (global->bonusFlags[0]) gold = static_cast<int>(gold * 1.5);
  int exp = stage.getRewardExp();
  if (effect == EXP_BONUS_EFFECT) exp = (value + 100) * exp / 100;
  if (global->bonusFlags[0]) exp *= 2;
  totalGainExp = exp;
  totalGainGold = gold;
  setText("label_2", engine::formatString(EXP_FORMAT, exp));
  setText("label_3", engine::formatString(GOLD_FORMAT, gold));
  GameData* data = GameData::getInstance();
  data->setGold(gold);
  data->setDiamond(WIN_DIAMONDS);
  updateState(2);
}

void GameWinLayer::update(float /*dt*/) { updateHeroLevel(); }

// One frame of the count. If the gain is below needExp, currentExp climbs to startExp plus the
// gain and the count ends. Otherwise it climbs to the level's end, needExp is taken off the gain,
// and the rest goes on in the next level: a gain of 300 with 120 needed leaves 180. A gain equal
// to needExp takes the second path, so the level is completed.
void GameWinLayer::updateHeroLevel() {
  engine::log("totalGainExp = %d", totalGainExp);
  // At the top level the remaining gain is dropped and the goods follow directly.
  if (currentLevel == maxLevel) {
    totalGainExp = 0;
    unscheduleUpdate();
    updateState(3);
    return;
  }
  Global* global = Global::getInstance();
  if (totalGainExp < needExp) {
    // The step is a fixed share of the stretch, or SLOW_COUNT_STEP when the division would give 0,
    // so the count always moves. std::min below keeps the last step from overshooting.
    const int step = totalGainExp >= COUNT_FRAMES ? totalGainExp / COUNT_FRAMES : SLOW_COUNT_STEP;
    if (currentExp < startExp + totalGainExp) {
      currentExp = std::min(currentExp + step, startExp + totalGainExp);
    } else {
      // Reached one frame after the target is shown. Both heroes receive the same experience,
      // whichever of them is controlled.
      global->heroProperty1->setCurrentExp(currentExp);
      global->heroProperty2->setCurrentExp(currentExp);
      totalGainExp = 0;
    }
  } else {
    const int step = needExp >= COUNT_FRAMES ? needExp / COUNT_FRAMES : SLOW_COUNT_STEP;
    if (currentExp < startExp + needExp) {
      currentExp = std::min(currentExp + step, startExp + needExp);
    } else {
      totalGainExp -= needExp;
      global->heroProperty1->setCurrentExp(currentExp);
      global->heroProperty2->setCurrentExp(currentExp);
      // isLevelup asks the controlled hero's record, so the new experience must already be stored
      // there.
      if (isLevelup()) {
        global->heroProperty1->updateLevel();
        global->heroProperty2->updateLevel();
        for (int kind = 0; kind < 2; ++kind) {
          if (LevelupEffect* burst = LevelupEffect::createLevelupEffect(kind)) {
            burst->setPosition(windowCentre());
            addChild(burst);
          }
        }
        // Read again after updateLevel: this resets startExp and needExp to the new level, from
        // which the remaining gain is counted.
        initHeroLevel();
        initHeroExp();
      } else {
        // A level that does not complete where its count says would be counted again every frame.
        engine::logWarning("GameWinLayer: experience %d did not complete level %d; the count ends", currentExp,
                           currentLevel);
        totalGainExp = 0;
      }
    }
  }
  setBars();
  if (totalGainExp < 1) {
    unscheduleUpdate();
    updateState(3);
  }
}

engine::ScrollView* GameWinLayer::strip() const {
  return dynamic_cast<engine::ScrollView*>(engine::Widget::findByName(layout, STRIP));
}

// Grants every won drop whose flag is set and whose config index lies in 0 to WON_GOODS_ENTRIES -
// 1. The goods are granted even when the layout has no strip; only the scrolling is skipped then,
// and state 4 follows at once.
void GameWinLayer::initGainGoods() {
  engine::ScrollView* goods = strip();
  if (goods != nullptr) goods->setVisible(true);
  if (engine::Widget* slot = engine::Widget::findByName(layout, STRIP_TEMPLATE)) slot->setVisible(false);
  for (Drop* drop : Global::getInstance()->wonDrops) {
    if (!drop->getDropFlag() || drop->getConfigIndex() < 0 || drop->getConfigIndex() >= WON_GOODS_ENTRIES) continue;
    const DropConfig& entry = drop->getDropConfig();
    grantGoods(entry[0], entry[1]);
  }
  if (goods == nullptr) {
    updateState(4);
    return;
  }
  goods->scrollToRight(STRIP_SECONDS, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(STRIP_SECONDS),
                                     engine::CallFunc::create(this, [this] { updateState(4); })));
}

// An unknown type grants nothing, adds no icon and returns false.
bool GameWinLayer::grantGoods(int goodsType, int goodsId) {
  GameData* data = GameData::getInstance();
  switch (goodsType) {
    case GOODS_TYPE_EQUIP:
      data->addEquip(goodsId);
      break;
    case GOODS_TYPE_GEM:
    case GOODS_TYPE_ITEM:
    case GOODS_TYPE_CHIP:
      data->addGoods(goodsType, goodsId, 1);
      break;
    default:
      return false;
  }
  addStripIcon(goodsType, goodsId);
  return true;
}

// Widens the strip by one slot and puts a graded frame with the goods' picture into it. The third
// icon has index 2, sits two slot widths right of the sample slot, and makes the inner container
// three slot widths plus one gap wide.
void GameWinLayer::addStripIcon(int goodsType, int goodsId) {
  engine::ScrollView* goods = strip();
  engine::Widget* slot = engine::Widget::findByName(layout, STRIP_TEMPLATE);
  // Counted before the early returns, so goods without a picture still use up their place and
  // leave it blank.
  const int index = stripSlots++;
  if (goods == nullptr || slot == nullptr) return;
  const float slotWidth = ICON_SCALE * slot->getContentSize().width + SLOT_GAP;
  goods->setInnerContainerSize(
      engine::Size(static_cast<float>(stripSlots) * slotWidth + SLOT_GAP, goods->getContentSize().height));
  const std::string icon = GameData::getInstance()->getGoodsIconID(goodsType, goodsId);
  if (icon.empty()) return;
  int frameBase = FRAME_PICTURE_BASE;
  if (goodsType == GOODS_TYPE_CHIP) {
    // A chip whose record has a nonzero tpye takes its frame from the second picture series; a
    // chip without a record keeps the ordinary one.
    const ChipBase* chip = findRecordById(*ChipLoad::getInstance(), goodsId);
    if (chip != nullptr && chip->tpye != 0) frameBase = CHIP_FRAME_PICTURE_BASE;
  }
  const int grade = GameData::getInstance()->getGoodsGrade(goodsType, goodsId);
  // Base plus grade is padded to four digits: a sum of 120 gives u0120.png.
  engine::Sprite* frame = engine::Sprite::create(engine::formatString("u%04d.png", frameBase + grade));
  if (frame == nullptr) return;
  frame->setScale(ICON_SCALE);
  frame->setPosition(slot->getPosition() + engine::Vec2(static_cast<float>(index) * slotWidth, 0));
  if (engine::Sprite* picture = engine::Sprite::create(icon)) {
    // The picture is a child of the frame, so it is centred in the frame's own unscaled size and
    // shrinks with it.
    picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(picture);
  }
  goods->getInnerContainer()->addChild(frame);
}

void GameWinLayer::setScrollViewToBottom() {
  if (auto* list = dynamic_cast<engine::ScrollView*>(engine::Widget::findByName(layout, "scrollView_0"))) {
    list->scrollToBottom(SCROLL_SECONDS, true);
  }
}

void GameWinLayer::setSubScrollViewToRight() {
  if (engine::ScrollView* goods = strip()) goods->scrollToRight(BOX_STRIP_SECONDS, false);
}

// The town is prepared at most once successfully; if preparing fails, the results screen stays up.
void GameWinLayer::backCity() {
  if (!town.isPrepared() && !town.prepare([] { return HomeCityScene::createScene(); }, "GameWinLayer: the town")) {
    return;
  }
  town.enter(TOWN_FADE_SECONDS);
}
