/*
 * Builds a world-map session for tests, drives it with taps and reads back the result. SetUp
 * points the save at a temporary folder, writes a new game and loads the tables; a test can then
 * alter progress in the save document, enter the map and tap flags or widgets. State lives in
 * singletons (Global, GameData, DataBase) and in BattleReady's item selection, so collections and
 * stage state are cleared both before and after a test.
 */
#include "WorldMapFixture.h"

#include <cstddef>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/SharedConstants.h"
#include "data/TownDataStartup.h"
#include "engine/label/SystemFontLabel.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "front/common/FadeTips.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/WorldMapLevel.h"
#include "support/GameCollections.h"

namespace fronttest {

void resetWorldMapState() {
  Global* global = Global::getInstance();
  global->currentSceneID = 0;
  global->currentStageID = 0;
  global->currentDifficultyMode = 0;
  global->difficultyIndex = 0;
  global->stageType = 0;
  global->currentHeroIndex = 0;
  // The partner is the other hero, so this index is 1 where the lead's is 0.
  global->partnerHeroIndex = 1;
  global->roomIndex = 0;
  global->roomCount = 0;
  global->roomMapName.clear();
  global->mapZoom = 0;
  global->wonDrops.clear();
  BattleReady::itemNum = {};
}

// The order matters. The writable path is set before writeRawData so the save lands in the
// temporary folder, and old collections are dropped before TownDataStartup fills them again. A
// failed ASSERT ends SetUp, and GoogleTest then skips the test body.
void WorldMapFixture::SetUp() {
  FrontFixture::SetUp();
  engine::FileUtils::getInstance().setWritablePath(writable_.path());
  testsupport::dropGameCollections();
  ASSERT_TRUE(DataBase::getInstance()->writeRawData());
  resetWorldMapState();
  ASSERT_TRUE(TownDataStartup::run());
  ASSERT_FALSE(GameData::getInstance()->stageList.empty());
}

// GoogleTest calls this even when an ASSERT in SetUp failed, so the shared state is cleared for
// the next test in that case too.
void WorldMapFixture::TearDown() {
  FrontFixture::TearDown();
  testsupport::dropGameCollections();
  resetWorldMapState();
}

// Chapter, difficulty and stage count from 1, the save from 0: (2, 1, 3) edits mapVectorKey[1],
// difficultyName[0], entry 2. A 0 would turn into a huge index. The change is made in the document
// in memory and isn't written to disk here.
void WorldMapFixture::setProgress(int chapter, int difficulty, int stage, int open, int stars) {
  rapidjson::Value& entry = (*DataBase::getInstance())["gamedata"]["WorldMap"][mapVectorKey[static_cast<size_t>(
      chapter - 1)]][difficultyName[static_cast<size_t>(difficulty - 1)]][static_cast<rapidjson::SizeType>(stage - 1)];
  entry[0].SetInt(open);
  entry[1].SetInt(stars);
}

const rapidjson::Value& WorldMapFixture::savedWorldMap() { return (*DataBase::getInstance())["gamedata"]["WorldMap"]; }

// Reads the file rather than the document in memory, so a change shows up here once it has been
// saved. A parse error fails the test but the document is still returned.
rapidjson::Document WorldMapFixture::savedFile() const {
  rapidjson::Document document;
  document.Parse(writable_.read("myDB.json").c_str());
  EXPECT_FALSE(document.HasParseError());
  return document;
}

WorldMapScene* WorldMapFixture::enterPlain() { return enter(WorldMapScene::createScene()); }

// Difficulty comes before chapter here, the reverse of setProgress; all are ints, so the compiler
// won't notice a swap.
WorldMapScene* WorldMapFixture::enterJump(int difficulty, int chapter, int stage) {
  return enter(WorldMapScene::createScene(true, difficulty, chapter, stage));
}

// Uses EXPECT and an explicit return because GoogleTest's ASSERT macros need a void function.
// Callers get null if the scene could not be made.
WorldMapScene* WorldMapFixture::enter(WorldMapScene* scene) {
  EXPECT_NE(scene, nullptr);
  if (scene == nullptr) return nullptr;
  director().replaceScene(scene, 0);
  step();
  stepSeconds(FLAGS_PLACED_SECONDS);
  return scene;
}

// Converting the centre to world space makes the tap follow the widget's place on screen. On null
// the ASSERT leaves this function alone; the caller carries on, so tapAndSettle still steps its
// frames.
void WorldMapFixture::tapWidget(engine::Node* widget) {
  ASSERT_NE(widget, nullptr);
  const engine::Size size = widget->getContentSize();
  const engine::Vec2 centre = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  tap(centre.x, centre.y);
}

void WorldMapFixture::tapAndSettle(engine::Node* widget) {
  tapWidget(widget);
  stepSeconds(0.3);
}

bool WorldMapFixture::hasTip(engine::Node* parent) {
  for (engine::Node* child : parent->getChildren()) {
    if (dynamic_cast<FadeTips*>(child) != nullptr) return true;
  }
  return false;
}

// The label sits two levels below the tip: tip, picture, label. A later match overwrites an
// earlier one, which is how the last tip's text wins.
std::string WorldMapFixture::tipText(engine::Node* parent) {
  std::string text;
  for (engine::Node* child : parent->getChildren()) {
    if (dynamic_cast<FadeTips*>(child) == nullptr) continue;
    for (engine::Node* picture : child->getChildren()) {
      for (engine::Node* part : picture->getChildren()) {
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(part)) text = label->getString();
      }
    }
  }
  return text;
}

void WorldMapFixture::tapFlag(WorldMapScene* map, int stage) {
  tapWidget(flagButton(map, stage));
  stepSeconds(0.6);
}

// Flag tags run on from FLAG_BUTTON_TAG_BASE: stage 1 has the base itself, stage 5 the base plus
// 4. The result is null when no chapter picture is shown or no widget has that tag.
engine::Widget* WorldMapFixture::flagButton(WorldMapScene* map, int stage) const {
  engine::Node* picture = map->getChapterPicture();
  if (picture == nullptr) return nullptr;
  return dynamic_cast<engine::Widget*>(picture->getChildByTag(WorldMapScene::FLAG_BUTTON_TAG_BASE + stage - 1));
}

// Counts direct children that are widgets, which leaves out the ratings. Call it while a chapter
// picture is shown, as the picture is used without a null check.
int WorldMapFixture::placedTapAreas(WorldMapScene* map) const {
  int count = 0;
  for (engine::Node* child : map->getChapterPicture()->getChildren()) {
    if (dynamic_cast<engine::Widget*>(child) != nullptr) ++count;
  }
  return count;
}

// Joins the kinds as digits in child order, so ratings of kind 3 and then 1 read "31".
std::string WorldMapFixture::placedKinds(WorldMapScene* map) const {
  std::string kinds;
  for (engine::Node* child : map->getChapterPicture()->getChildren()) {
    if (auto* level = dynamic_cast<WorldMapLevel*>(child)) kinds += std::to_string(level->getKind());
  }
  return kinds;
}

void WorldMapFixture::holdItem(int id, int count) { GameData::getInstance()->addGoods(2, id, count); }

// Adds up all stacks with this id, since one item may be spread over several; an item not held
// gives 0.
int WorldMapFixture::heldCount(int id) const {
  int count = 0;
  for (Item* stack : GameData::getInstance()->itemList) {
    if (stack->getID() == id) count += stack->getNum();
  }
  return count;
}

}  // namespace fronttest
