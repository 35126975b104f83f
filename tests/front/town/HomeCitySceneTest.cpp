#include "front/town/HomeCityScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/Equip.h"
#include "data/EquipBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "front/FrontSceneFixture.h"
#include "front/common/GameMap.h"
#include "front/common/GameUI.h"
#include "front/common/SlidingLayer.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/menus/SystemButtonMenuLayer.h"
#include "front/town/Firefly.h"
#include "front/town/HomeCityLayer.h"
#include "front/town/NpcHero.h"
#include "support/AssetsWithout.h"

namespace {

class HomeCitySceneTest : public fronttest::FrontSceneFixture {
 protected:
  HomeCitySceneTest() { readSave(); }

  // Builds a town and makes it the running scene.
  HomeCityScene* enterTown() {
    HomeCityScene* town = HomeCityScene::create();
    if (!town) return nullptr;
    director().replaceScene(town);
    step();
    return town;
  }
  static HomeCityLayer* townLayer(HomeCityScene* town) {
    for (engine::Node* child : town->getChildren()) {
      if (auto* layer = dynamic_cast<HomeCityLayer*>(child)) return layer;
    }
    return nullptr;
  }
  static NpcHero* figure(HomeCityLayer* layer, int heroKind) {
    engine::Node* map = layer->getChildByTag(HomeCityLayer::MAP_TAG);
    return map ? dynamic_cast<NpcHero*>(map->getChildByTag(HomeCityLayer::FIRST_FIGURE_TAG + heroKind)) : nullptr;
  }
  static int weaponDisplay(NpcHero* figure) { return figure->getArmature()->getBone("1")->getDisplayIndex(); }
};

}  // namespace

// The data start-up runs before the window host, and the host exists before the town layer, which
// dresses its figures from the bound heroes and later hangs the menus on that host.
TEST_F(HomeCitySceneTest, BuildsTheHostThenTheTownLayerWithItsMapFiguresCoverAndMusic) {
  // The content has no sounds yet; stand-ins let the audio calls through.
  testsupport::TempDir sounds;
  sounds.write("01.mp3", "music");
  sounds.write("80.mp3", "click");
  engine::FileUtils::getInstance().addSearchPath(sounds.path());
  GameData::getInstance()->touchLogOn = true;
  HomeCityScene* town = HomeCityScene::create();
  ASSERT_NE(town, nullptr);
  auto* cover = dynamic_cast<engine::LayerColor*>(townLayer(town)->getChildByTag(HomeCityLayer::COVER_TAG));
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->getOpacity(), 255);
  EXPECT_EQ(cover->getContentSize(), engine::Size(800, 480));
  director().replaceScene(town);
  step();
  EXPECT_FALSE(GameData::getInstance()->touchLogOn) << "each entry clears the touch-debug flag";
  EXPECT_TRUE(Global::getInstance()->townEntered);

  auto* host = dynamic_cast<GameUI*>(town->getChildByTag(HomeCityScene::HOST_TAG));
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->getLocalZOrder(), 20);
  EXPECT_EQ(host->getSceneType(), MENU_SCENE_HOME_CITY);
  EXPECT_EQ(GameUI::shareGameUI(), host);

  HomeCityLayer* layer = townLayer(town);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getLocalZOrder(), 0);
  EXPECT_EQ(HomeCityLayer::shareHomeCityLayer(), layer);

  auto* map = dynamic_cast<GameMap*>(layer->getChildByTag(HomeCityLayer::MAP_TAG));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Global::getInstance()->gameMap, map);
  EXPECT_FLOAT_EQ(map->getScale(), 0.7f);
  EXPECT_EQ(map->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(map->getPosition(), engine::Vec2(0, 0));

  const float halfWidth = map->getMapSize().width * map->getTileSize().width / 2;
  const float groundY = map->positionForTileCoord(engine::Vec2(0, 35)).y;
  for (int kind = 0; kind < 2; ++kind) {
    NpcHero* walker = figure(layer, kind);
    ASSERT_NE(walker, nullptr) << kind;
    EXPECT_EQ(walker->getHeroID(), kind);
    EXPECT_EQ(walker->getMode(), NPC_HERO_MODE_TOWN);
    EXPECT_EQ(walker->getLocalZOrder(), 0);
    EXPECT_GE(walker->getPositionX(), 0);
    EXPECT_LE(walker->getPositionX(), halfWidth);
    EXPECT_EQ(walker->getPositionY(), groundY);
  }
  // The new game's heroes wear their starting weapons (image 0) and no hat.
  EXPECT_EQ(weaponDisplay(figure(layer, 0)), 0);
  EXPECT_EQ(figure(layer, 1)->getArmature()->getBone("0")->getDisplayIndex(), -1);

  auto* audio = dynamic_cast<engine::RecordingAudioBackend*>(&engine::AudioEngine::getInstance().getBackend());
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->calls(), (std::vector<std::string>{"preloadMusic 01.mp3", "preloadEffect 80.mp3", "playMusic 01.mp3 loop"}));
}

// Until the fade-in ends the host carries nothing; then the side menu, the menu bar, the currency
// bar and the touch trail, each under its tag.
TEST_F(HomeCitySceneTest, TheMenusComeOnlyAfterTheHalfSecondFadeIn) {
  HomeCityScene* town = enterTown();
  ASSERT_NE(town, nullptr);
  auto* host = dynamic_cast<GameUI*>(town->getChildByTag(HomeCityScene::HOST_TAG));
  ASSERT_NE(host, nullptr);
  engine::Node* cover = townLayer(town)->getChildByTag(HomeCityLayer::COVER_TAG);
  step(28);
  EXPECT_FALSE(host->isWindowOpen(MENU_TAG_SLIDING_LAYER));
  EXPECT_FALSE(host->isWindowOpen(MENU_TAG_HERO_MENU));
  EXPECT_FALSE(host->isWindowOpen(MENU_TAG_SYSTEM_BUTTON_MENU));
  EXPECT_FALSE(host->isWindowOpen(MENU_TAG_GEM_MENU));
  EXPECT_GT(cover->getOpacity(), 0);
  step(2);
  EXPECT_EQ(cover->getOpacity(), 0);
  EXPECT_NE(dynamic_cast<SlidingLayer*>(host->getChildByTag(MENU_TAG_SLIDING_LAYER)), nullptr);
  EXPECT_EQ(host->getChildByTag(MENU_TAG_SLIDING_LAYER)->getLocalZOrder(), 60);
  EXPECT_EQ(host->getChildByTag(MENU_TAG_HERO_MENU), HeroMenuLayer::shareHeroMenuLayer());
  EXPECT_EQ(host->getChildByTag(MENU_TAG_SYSTEM_BUTTON_MENU), SystemButtonMenuLayer::shareSystemButtonMenuLayer());
  EXPECT_EQ(host->getChildByTag(MENU_TAG_GEM_MENU), GemMenuLayer::shareGemMenuLayer());
  for (int tag : {MENU_TAG_HERO_MENU, MENU_TAG_SYSTEM_BUTTON_MENU, MENU_TAG_GEM_MENU}) {
    ASSERT_NE(host->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(host->getChildByTag(tag)->getLocalZOrder(), tag);
  }
  EXPECT_EQ(townLayer(town)->getChildByTag(HomeCityLayer::COVER_TAG), cover) << "the cover stays, transparent";
}

struct TownHourCase {
  int hour;
  bool night;
};

class HomeCitySceneHourTest : public HomeCitySceneTest, public ::testing::WithParamInterface<TownHourCase> {};

TEST_P(HomeCitySceneHourTest, EveryEntryReadsDayOrNightFromTheLocalHour) {
  Global::getInstance()->isNight = !GetParam().night;
  setLocalHour(GetParam().hour);
  HomeCityScene* town = enterTown();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(Global::getInstance()->isNight, GetParam().night);
  HomeCityLayer* layer = townLayer(town);
  EXPECT_EQ(layer->isScheduled(&HomeCityLayer::updateFirefly), GetParam().night);
  EXPECT_EQ(layer->isScheduled(&HomeCityLayer::updateShowStar), GetParam().night);
}

INSTANTIATE_TEST_SUITE_P(Hours, HomeCitySceneHourTest,
                         ::testing::Values(TownHourCase{17, false}, TownHourCase{18, true}, TownHourCase{5, true},
                                           TownHourCase{6, false}),
                         [](const ::testing::TestParamInfo<TownHourCase>& info) {
                           return "hour" + std::to_string(info.param.hour);
                         });

// The night effect's own step: each call makes one firefly on the town layer, above the map and
// the cover, and keeps its time as the last one's, so the next is due 500 ms later.
TEST_F(HomeCitySceneTest, CreateFireflyAddsOneFireflyAtZFifteenAndKeepsItsTime) {
  setLocalHour(23);
  HomeCityScene* town = enterTown();
  ASSERT_NE(town, nullptr);
  HomeCityLayer* layer = townLayer(town);
  auto fireflies = [&] {
    int count = 0;
    for (engine::Node* child : layer->getChildren()) {
      if (dynamic_cast<Firefly*>(child)) {
        EXPECT_EQ(child->getLocalZOrder(), 15);
        ++count;
      }
    }
    return count;
  };
  const int before = fireflies();
  EXPECT_EQ(before, 1) << "the first frame makes the first one";
  step(3);
  layer->createFirefly(0);
  EXPECT_EQ(fireflies(), before + 1);
  EXPECT_EQ(layer->getLastFireflyTime(), getCurrentTime());
  layer->createFireflyLogic(0);
  EXPECT_EQ(fireflies(), before + 1) << "not due until 500 ms after the last";
}

TEST_F(HomeCitySceneTest, UpdateNpcHeroEquipRedressesOnlyThatHerosFigure) {
  HomeCityScene* town = enterTown();
  ASSERT_NE(town, nullptr);
  HomeCityLayer* layer = townLayer(town);
  for (int kind = 0; kind < 2; ++kind) figure(layer, kind)->getArmature()->getBone("1")->changeDisplayWithIndex(9, true);
  layer->updateNpcHeroEquip(1);
  EXPECT_EQ(weaponDisplay(figure(layer, 1)), 0);
  EXPECT_EQ(weaponDisplay(figure(layer, 0)), 9);
  layer->updateNpcHeroEquip(5);  // no such figure: nothing happens
}

// An equipment image with no skin shows nothing (and says so) instead of a display that does
// not exist.
TEST_F(HomeCitySceneTest, AWeaponImageIdPastTheSkinsShowsNoWeaponAndIsLogged) {
  HomeCityScene* town = enterTown();
  ASSERT_NE(town, nullptr);
  Equip* worn = Global::getInstance()->heroProperty1->getEquip(Property::WEAPON_SLOT);
  ASSERT_NE(worn, nullptr);
  auto& record = const_cast<EquipBase&>(worn->getRecord());
  const int imageId = record.imageId;
  record.imageId = 27;
  townLayer(town)->updateNpcHeroEquip(0);
  record.imageId = imageId;
  for (const char* bone : {"1", "2", "3"}) {
    EXPECT_EQ(figure(townLayer(town), 0)->getArmature()->getBone(bone)->getDisplayIndex(), -1) << bone;
  }
  EXPECT_TRUE(logs_.contains("hero kind 0 wears weapon image id 27, which has no skin (0..26)"));
}

TEST_F(HomeCitySceneTest, OutsideTheTownThereIsNoLiveTownLayer) {
  EXPECT_EQ(HomeCityLayer::shareHomeCityLayer(), nullptr);
  ASSERT_NE(enterTown(), nullptr);
  EXPECT_NE(HomeCityLayer::shareHomeCityLayer(), nullptr);
  director().replaceScene(engine::Scene::create());
  step();
  drainPool();
  EXPECT_EQ(HomeCityLayer::shareHomeCityLayer(), nullptr);
}

// Left to themselves for a minute the figures stand and walk by turns and never leave the left
// half of the map.
TEST_F(HomeCitySceneTest, WanderingFiguresStayInsideTheLeftHalfOfTheMap) {
  HomeCityScene* town = enterTown();
  ASSERT_NE(town, nullptr);
  HomeCityLayer* layer = townLayer(town);
  auto* map = dynamic_cast<GameMap*>(layer->getChildByTag(HomeCityLayer::MAP_TAG));
  ASSERT_NE(map, nullptr);
  const float halfWidth = map->getMapSize().width * map->getTileSize().width / 2;
  const float halfBox = 20;  // the "block" bone is 40 wide
  int walkingFrames = 0;
  float travelled = 0;
  for (int frame = 0; frame < 3600; ++frame) {
    const float before = figure(layer, 0)->getPositionX();
    step();
    for (int kind = 0; kind < 2; ++kind) {
      NpcHero* walker = figure(layer, kind);
      ASSERT_GE(walker->getPositionX(), halfBox) << "frame " << frame;
      ASSERT_LE(walker->getPositionX(), halfWidth - halfBox) << "frame " << frame;
    }
    if (figure(layer, 0)->getState() == NpcHero::STATE_MOVE) ++walkingFrames;
    travelled += std::abs(figure(layer, 0)->getPositionX() - before);
  }
  EXPECT_GT(walkingFrames, 600);
  EXPECT_LT(walkingFrames, 3000);
  EXPECT_GT(travelled, 1000);
}

// A later entry of the same run keeps the player's collections, rebinds both heroes and clears
// the touch-debug flag again; the fade between the two towns leaves the newer layer live.
TEST_F(HomeCitySceneTest, ALaterEntryKeepsTheCollectionsAndClearsTheTouchFlagAgain) {
  ASSERT_NE(enterTown(), nullptr);
  ASSERT_FALSE(GameData::getInstance()->equipList.empty());
  Equip* firstPiece = GameData::getInstance()->equipList.at(0);
  GameData::getInstance()->touchLogOn = true;

  ASSERT_TRUE(HomeCityScene::enterTown(0.5f));
  step();
  auto* second = dynamic_cast<HomeCityScene*>(director().getRunningScene());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GameData::getInstance()->equipList.at(0), firstPiece);
  EXPECT_FALSE(GameData::getInstance()->touchLogOn);
  EXPECT_NE(Global::getInstance()->heroProperty2->getRecord(), nullptr);
  stepSeconds(0.6);
  drainPool();
  EXPECT_EQ(HomeCityLayer::shareHomeCityLayer(), townLayer(second));
  EXPECT_EQ(GameUI::shareGameUI(), second->getChildByTag(HomeCityScene::HOST_TAG));
}

// A town whose map cannot be read fails to build; the window host it made goes with it, and the
// running scene's host is still the one the share function names, not none.
TEST_F(HomeCitySceneTest, AFailedTownLeavesTheRunningScenesHostNamed) {
  GameUI* runningHost = GameUI::createGameUI(MENU_SCENE_WORLD_MAP);
  scene()->addChild(runningHost);
  {
    testsupport::AssetsWithout noTownMap(KIVOTRA_ASSETS_DIR, {"map0001.tmx"});
    EXPECT_EQ(HomeCityScene::create(), nullptr);
  }
  drainPool();
  EXPECT_EQ(GameUI::shareGameUI(), runningHost);
  EXPECT_EQ(HomeCityLayer::shareHomeCityLayer(), nullptr);
  EXPECT_TRUE(logs_.contains("the town layer could not be made"));
}
