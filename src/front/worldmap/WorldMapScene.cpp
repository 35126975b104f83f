/*
 * Builds the world map and runs its cycle: zoom from the overview into the current chapter, set
 * out the flags one by one, take a tap and open the stage panel. Global holds the chosen
 * difficulty, chapter and stage, and the zoom, flags and panels read them from there, so a choice
 * is stored before any of these starts. Flags, ratings and tap areas are children of the chapter
 * picture and are cleared with it. touchFlag gates the flags, and jumpFlag makes the end of the
 * zoom open the panel without a tap.
 */
#include "front/worldmap/WorldMapScene.h"

#include <cstddef>

#include "data/GameData.h"
#include "data/Global.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "front/common/FadeTips.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/SlidingLayer.h"
#include "front/common/TouchPhaseLog.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/worldmap/GameShop.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapCancel.h"
#include "front/worldmap/WorldMapLevel.h"
#include "front/worldmap/WorldMapProgress.h"

namespace {

// The chapter zoom, in seconds from its start.
constexpr float ZOOM_STEP_SECONDS = 0.6f;
// Rest between the two zoom steps. All three sequences in scaleto include it and must keep the
// same length to stay in step.
constexpr float ZOOM_PAUSE_SECONDS = 0.3f;
// Wait between the panels coming in and the flags taking taps. Five flags at 0.05 s apart are out
// well within it.
constexpr float ZOOM_SETTLE_SECONDS = 1.3f;
constexpr float FLAG_STEP_SECONDS = 0.05f;
constexpr float PANEL_STEP_SECONDS = 0.1f;

engine::Vec2 windowCentre() {
  const engine::Size win = engine::Director::getInstance().getWinSize();
  return engine::Vec2(win.width / 2, win.height / 2);
}

// A picture centred at the window's centre; without its file an empty node of the window's
// size still carries what goes on it, so the zoom and the flags keep working.
engine::Sprite* centredPicture(const std::string& file) {
  engine::Sprite* picture = engine::Sprite::create(file);
  if (picture == nullptr) {
    picture = engine::Sprite::create();
    picture->setContentSize(engine::Director::getInstance().getWinSize());
  }
  picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  picture->setPosition(windowCentre());
  return picture;
}

// getChapterStages returns a reference, so the empty list has to be an object that outlives the
// call.
const engine::Vector<WorldMap*>& noStages() {
  static const engine::Vector<WorldMap*> none;
  return none;
}

}  // namespace

// Position in the current run of flags, 0 to 4. It is shared by all maps, and initMapLevel resets
// it before each run.
int WorldMapScene::m_count = 0;

WorldMapScene* WorldMapScene::createScene() { return finishCreation(new WorldMapScene()); }

WorldMapScene* WorldMapScene::createScene(bool jump, int difficulty, int chapter, int stage) {
  auto* scene = new WorldMapScene();
  // Set before the numbers are checked, because updateCurrentStateInfo clears it again when they
  // name no stage. Both come before set-up, where buildView resets the choice unless a jump is
  // pending.
  scene->jumpFlag = jump;
  scene->updateCurrentStateInfo(difficulty, chapter, stage);
  return finishCreation(scene);
}

WorldMapScene* WorldMapScene::finishCreation(WorldMapScene* scene) {
  const bool ready = scene->setUp();
  if (!ready) engine::logError("WorldMapScene: set-up failed");
  return LiveInstance<WorldMapScene>::record(scene, ready);
}

WorldMapScene* WorldMapScene::shareWorldMapScene() { return LiveInstance<WorldMapScene>::get(); }

bool WorldMapScene::replaceRunningScene() { return replaceWith(createScene()); }

bool WorldMapScene::replaceRunningScene(int difficulty, int chapter, int stage) {
  return replaceWith(createScene(true, difficulty, chapter, stage));
}

bool WorldMapScene::replaceWith(WorldMapScene* scene) {
  // With no new map the director is left alone and the running scene stays.
  if (scene == nullptr) return false;
  engine::Director::getInstance().setDepthTest(true);
  engine::Director::getInstance().replaceScene(scene, ENTRY_FADE_SECONDS);
  return true;
}

WorldMapScene::~WorldMapScene() {
  // Forgotten first, so that an instance found by the next check is another map.
  LiveInstance<WorldMapScene>::forget(this);
  // A map that replaced this one was set up while this one still ran and uses the same data.
  if (LiveInstance<WorldMapScene>::get() != nullptr) return;
  engine::ArmatureDataCache::getInstance().removeArmatureFile(CLOUD_ARMATURE_FILE);
  engine::ArmatureDataCache::getInstance().removeArmatureFile(WorldMapLevel::ARMATURE_FILE);
}

bool WorldMapScene::setUp() {
  if (!Scene::init()) return false;
  // Without its back button the map would hold the player: it is refused before anything is
  // chosen or saved.
  if (MenuLayout::load(WorldMapCancel::LAYOUT) == nullptr) {
    engine::logError("WorldMapScene: the back button's layout %s cannot be loaded", WorldMapCancel::LAYOUT);
    return false;
  }
  engine::ArmatureDataCache& armatures = engine::ArmatureDataCache::getInstance();
  // Both data files are loaded before any armature is made from them: the cloud just below and the
  // flags during the zoom.
  armatures.addArmatureFile(CLOUD_ARMATURE_FILE);
  armatures.addArmatureFile(WorldMapLevel::ARMATURE_FILE);
  // Made before buildView, which starts the first zoom and with it the cloud. The member holds it
  // until playCloud adds it to the scene.
  cloudArmature = engine::Armature::create(CLOUD_ARMATURE_NAME);
  if (!cloudArmature) engine::logWarning("WorldMapScene: no armature %s, the zoom shows no cloud", CLOUD_ARMATURE_NAME);
  if (!buildView()) return false;
  engine::AudioEngine& audio = engine::AudioEngine::getInstance();
  audio.preloadBackgroundMusic(MUSIC);
  audio.preloadEffect(MenuButtonTouch::BUTTON_SOUND);
  // Started only once the view stands, so a map that fails here does not change the music.
  Global::getInstance()->playBackgroundMusic(MUSIC);
  return true;
}

bool WorldMapScene::buildView() {
  // A plain opening always starts at chapter 1 on normal, and both setters write that to the save.
  // A jump keeps the choice made before set-up.
  if (!jumpFlag) {
    setDifficulty(WorldMapProgress::NORMAL);
    setSceneID(1);
  }
  addMapData();
  touchFlag = false;
  GameUI* host = GameUI::createGameUI(MENU_SCENE_WORLD_MAP);
  if (host == nullptr) return false;
  addChild(host, HOST_Z, HOST_TAG);
  if (!host->isWindowOpen(MENU_TAG_SLIDING_LAYER)) {
    if (SlidingLayer* trail = SlidingLayer::create()) host->addChild(trail, MENU_TAG_SLIDING_LAYER, MENU_TAG_SLIDING_LAYER);
  }
  addChild(centredPicture(OVERVIEW_PICTURE), 0, OVERVIEW_TAG);
  engine::Sprite* chapter = centredPicture(engine::formatString(CHAPTER_PICTURE_FORMAT, Global::getInstance()->currentSceneID));
  // Starts transparent so that the overview is what the player sees until the zoom closes in.
  chapter->setOpacity(0);
  addChild(chapter, 0, CHAPTER_PICTURE_TAG);
  // Comes last because the zoom finds both pictures by tag.
  scaleto();
  return true;
}

GameUI* WorldMapScene::getHost() const { return dynamic_cast<GameUI*>(getChildByTag(HOST_TAG)); }

// Takes the three numbers together or not at all: difficulty 2, chapter 5, stage 1 gives normal
// and chapter 1, not hard. The stage last chosen is left as it was in that case.
bool WorldMapScene::updateCurrentStateInfo(int difficulty, int chapter, int stage) {
  if (!WorldMapProgress::isDifficulty(difficulty) || !WorldMapProgress::isChapter(chapter) ||
      !WorldMapProgress::isStage(stage)) {
    engine::logWarning("WorldMapScene: no stage at difficulty %d, chapter %d, stage %d; the map opens plainly",
                       difficulty, chapter, stage);
    jumpFlag = false;
    setDifficulty(WorldMapProgress::NORMAL);
    setSceneID(1);
    return false;
  }
  setDifficulty(difficulty);
  setSceneID(chapter);
  setStageID(stage);
  return true;
}

// A number outside 1 to 3 changes neither Global nor the save.
void WorldMapScene::setDifficulty(int difficulty) {
  if (!WorldMapProgress::isDifficulty(difficulty)) {
    engine::logWarning("WorldMapScene::setDifficulty: %d is not a difficulty", difficulty);
    return;
  }
  Global* global = Global::getInstance();
  global->currentDifficultyMode = difficulty;
  // The same choice counted from 0, so hard is mode 2 and index 1. The two have to change
  // together.
  global->difficultyIndex = difficulty - 1;
  WorldMapProgress::saveDifficulty(difficulty);
}

void WorldMapScene::setSceneID(int chapter) {
  if (!WorldMapProgress::isChapter(chapter)) {
    engine::logWarning("WorldMapScene::setSceneID: %d is not a chapter", chapter);
    return;
  }
  Global::getInstance()->currentSceneID = chapter;
  WorldMapProgress::saveChapter(chapter);
}

void WorldMapScene::setStageID(int stage) { Global::getInstance()->currentStageID = stage; }

void WorldMapScene::setStageType(int stageType) { Global::getInstance()->stageType = stageType; }

// Fills two parallel lists with one slot per reward of the stage. A null stage, or one without
// rewards, leaves both empty, so nothing remains from the stage chosen before.
void WorldMapScene::setReward(WorldMap* stage) {
  const int count = stage != nullptr ? stage->getRewardCount() : 0;
  rewardGrade.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
  rewardIconID.assign(rewardGrade.size(), std::string());
  GameData* data = GameData::getInstance();
  for (int i = 0; i < static_cast<int>(rewardGrade.size()); ++i) {
    // Column 0 of a reward is the goods kind and column 1 its id; both are needed for each lookup.
    const int kind = stage->getRewardArray(i, 0);
    const int id = stage->getRewardArray(i, 1);
    const std::string name = data->getGoodsName(kind, id);
    const std::string icon = data->getGoodsIconID(kind, id);
    // Goods with neither name nor icon keep grade 0 and an empty icon. The slot is not removed, so
    // if the second of three rewards is unknown, the third still sits at index 2.
    if (name.empty() && icon.empty()) continue;
    const auto slot = static_cast<size_t>(i);
    rewardGrade[slot] = data->getGoodsGrade(kind, id);
    rewardIconID[slot] = icon;
    engine::log("name = %s, rewardGrade[%d] = %d, rewardIconID[%d] = %s", name.c_str(), i, rewardGrade[slot], i,
                icon.c_str());
  }
}

void WorldMapScene::setDungeons() {
  engine::log("WorldMapScene::setDungeons()");
  Global* global = Global::getInstance();
  // Relies on the difficulty, chapter and stage already being in Global, so the setters must run
  // first. A failure is only logged, and the caller carries on.
  if (!global->chooseStage()) {
    engine::logError("WorldMapScene: dungeons.json has no stage %d-%d at difficulty %d", global->currentSceneID,
                     global->currentStageID, global->currentDifficultyMode);
  }
}

void WorldMapScene::addMapData() {
  // Cleared first so that a second call does not list the stages twice.
  for (auto& list : chapterStages) list.clear();
  for (WorldMap* stage : GameData::getInstance()->stageList) {
    const int chapter = stage->getSceneID();
    // Chapters 1 to 4 go to lists 0 to 3 in the order of stageList; a stage of any other chapter
    // is left out.
    if (WorldMapProgress::isChapter(chapter)) chapterStages[static_cast<size_t>(chapter - 1)].pushBack(stage);
  }
}

const engine::Vector<WorldMap*>& WorldMapScene::getChapterStages(int chapter) const {
  if (!WorldMapProgress::isChapter(chapter)) return noStages();
  return chapterStages[static_cast<size_t>(chapter - 1)];
}

// Compares stage ids, not positions in the list. The first match wins, and null means the chapter
// has no such stage.
WorldMap* WorldMapScene::findStage(int chapter, int stageId) const {
  for (WorldMap* stage : getChapterStages(chapter)) {
    if (stage->getStageID() == stageId) return stage;
  }
  return nullptr;
}

// Also drops the callbacks waiting in the sequences: after this, uiIn, endOfZoom and initMapLevel
// no longer come from the stopped zoom, so touchFlag stays as it is until something else sets it.
void WorldMapScene::stopZoom() {
  if (engine::Node* overview = getOverviewPicture()) overview->stopAllActions();
  if (engine::Node* chapter = getChapterPicture()) chapter->stopAllActions();
}

// Starts three sequences side by side: position and scale of the overview, and opacity of the
// chapter picture. From the start, the overview is back at the centre at full view by 0.6 s,
// closes in from 0.9 s to 1.5 s, and the flags take taps at 2.8 s.
void WorldMapScene::scaleto() {
  const int chapter = Global::getInstance()->currentSceneID;
  if (!WorldMapProgress::isChapter(chapter)) return;
  // A zoom that is still running would fight the new one over the same pictures.
  stopZoom();
  playCloud(CLOUD_ANIMATIONS[0]);
  changeMapLevel();
  const engine::Vec2 centre = windowCentre();
  const engine::Vec2 focus = ChapterFocusPoint[static_cast<size_t>(chapter - 1)];
  // Moves the picture so that the focus point ends at the window's centre once scaled. For
  // example, with centre x 400, focus x 300 and a zoom of 2, the target x is 400 + 2 * 100 = 600;
  // the focus, 100 left of the picture's centre, is then drawn 200 left of 600, at 400.
  const engine::Vec2 zoomed(centre.x + CHAPTER_ZOOM * (centre.x - focus.x), centre.y + CHAPTER_ZOOM * (centre.y - focus.y));
  if (engine::Node* overview = getOverviewPicture()) {
    // The second cloud starts as the overview begins to close in, at 0.9 s.
    overview->runAction(engine::Sequence::create(engine::MoveTo::create(ZOOM_STEP_SECONDS, centre),
                                                 engine::DelayTime::create(ZOOM_PAUSE_SECONDS),
                                                 engine::CallFunc::create([this] { playCloud(CLOUD_ANIMATIONS[1]); }),
                                                 engine::MoveTo::create(ZOOM_STEP_SECONDS, zoomed)));
    // Runs beside the move with the same step times. The panels come in at 1.5 s, when the scale
    // is reached, and endOfZoom follows 1.3 s later.
    overview->runAction(engine::Sequence::create(
        engine::ScaleTo::create(ZOOM_STEP_SECONDS, 1.0f), engine::DelayTime::create(ZOOM_PAUSE_SECONDS),
        engine::ScaleTo::create(ZOOM_STEP_SECONDS, CHAPTER_ZOOM), engine::CallFunc::create([this] { uiIn(); }),
        engine::DelayTime::create(ZOOM_SETTLE_SECONDS), engine::CallFunc::create([this] { endOfZoom(); })));
  }
  if (engine::Node* picture = getChapterPicture()) {
    // The chapter picture fades in while the overview closes in beneath the same step, and its
    // flags start only when it is opaque, at 1.5 s.
    picture->runAction(engine::Sequence::create(
        engine::FadeTo::create(ZOOM_STEP_SECONDS, 0), engine::DelayTime::create(ZOOM_PAUSE_SECONDS),
        engine::FadeTo::create(ZOOM_STEP_SECONDS, 255), engine::CallFunc::create([this] { initMapLevel(); })));
  }
}

void WorldMapScene::endOfZoom() {
  // With a jump pending the flag is lowered again at once, because openSelectLevels takes the taps
  // away before it opens the panel.
  touchFlag = true;
  if (jumpFlag) openSelectLevels();
}

void WorldMapScene::changeMapLevel() {
  auto* picture = dynamic_cast<engine::Sprite*>(getChapterPicture());
  if (picture == nullptr) return;
  picture->setTexture(engine::formatString(CHAPTER_PICTURE_FORMAT, Global::getInstance()->currentSceneID));
  // Hides the new picture at once. The fade to 0 that scaleto runs on it afterwards therefore only
  // fills the time of the overview's first step.
  picture->setOpacity(0);
}

void WorldMapScene::playCloud(const std::string& name) {
  if (!cloudArmature) return;
  engine::Armature* cloud = cloudArmature.get();
  // The listener, position and parent are set on the first play only; later plays reuse the cloud
  // already in the scene.
  if (getChildByTag(CLOUD_TAG) == nullptr) {
    cloud->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
          animationEvent(armature, type, movement);
        });
    cloud->setPosition(windowCentre());
    addChild(cloud, 0, CLOUD_TAG);
  }
  // animationEvent hides the cloud when an animation completes, so each play has to show it again.
  cloud->setVisible(true);
  cloud->getAnimation()->play(name);
}

void WorldMapScene::animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string&) {
  if (type == engine::MovementEventType::COMPLETE && armature != nullptr) armature->setVisible(false);
}

// Starts a fresh run of flags for the current chapter, one timer step per stage in its list.
void WorldMapScene::initMapLevel() {
  removeMapLevel();
  m_count = 0;
  // Repeated here because removeMapLevel returns before its own unschedule when there is no
  // chapter picture.
  unschedule(&WorldMapScene::updataMapLevel);
  const auto& stages = getChapterStages(Global::getInstance()->currentSceneID);
  // Also protects the count below: 0 - 1 on an unsigned size would wrap to a huge number of
  // repeats.
  if (stages.empty()) return;
  // The count is of repeats after the first call, so five stages give 4 repeats and five steps.
  schedule(&WorldMapScene::updataMapLevel, FLAG_STEP_SECONDS, static_cast<unsigned>(stages.size() - 1), 0);
}

// Handles one stage per call. A closed stage adds nothing but still uses up its step, so the
// counter keeps matching the stage number.
void WorldMapScene::updataMapLevel(float) {
  const Global* global = Global::getInstance();
  const int chapter = global->currentSceneID;
  const int difficulty = global->currentDifficultyMode;
  if (m_count > 4) m_count = 0;
  const int stageId = m_count + 1;
  if (WorldMapProgress::isStageOpen(chapter, difficulty, stageId)) {
    if (WorldMap* stage = findStage(chapter, stageId)) {
      const auto x = static_cast<float>(stage->getX());
      const auto y = static_cast<float>(stage->getY());
      playInitMapLevel(stage->getType(), x, y);
      // Placed at the same point as the flag: stage types take kinds 0 to 3 and ratings kinds 4 to
      // 7, so the two never share an animation.
      playInitMapLevel(WorldMapProgress::ratingKind(chapter, difficulty, stageId), x, y);
      engine::Node* picture = getChapterPicture();
      engine::Button* tapArea = engine::Button::create(FLAG_BUTTON_PICTURE);
      if (picture != nullptr && tapArea != nullptr) {
        tapArea->setPosition(x, y);
        tapArea->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
        tapArea->setPressedActionEnabled(false);
        tapArea->setTouchEnabled(true);
        tapArea->setVisible(true);
        // Transparent but still visible to the engine, so the player sees only the flag while the
        // button takes the tap.
        tapArea->setOpacity(0);
        // The tag carries the stage number less one, so stage 3 gets the base tag + 2, and
        // touchEvent reads it back.
        picture->addChild(tapArea, 0, FLAG_BUTTON_TAG_BASE + m_count);
      }
    }
  }
  ++m_count;
}

void WorldMapScene::playInitMapLevel(int kind, float x, float y) {
  engine::Node* picture = getChapterPicture();
  if (picture == nullptr) return;
  WorldMapLevel* level = WorldMapLevel::createWorldMapLevel(kind);
  if (level == nullptr) return;
  level->setPosition(x, y);
  picture->addChild(level);
}

void WorldMapScene::removeMapLevel() {
  engine::Node* picture = getChapterPicture();
  if (picture == nullptr) return;
  // Stopped before the children go; a step still to come would otherwise put flags on the emptied
  // picture.
  unschedule(&WorldMapScene::updataMapLevel);
  picture->removeAllChildren();
}

// Does nothing until the shop bar exists, so uiIn calls it again right after creating the bar.
void WorldMapScene::showMapName() {
  GameShop* shop = GameShop::shareGameShop();
  if (shop == nullptr || shop->getRoot() == nullptr) return;
  const int chapter = Global::getInstance()->currentSceneID;
  if (!WorldMapProgress::isChapter(chapter)) return;
  if (auto* field = dynamic_cast<engine::Text*>(MenuWidgets::find(shop->getRoot(), GameShop::CHAPTER_NAME_FIELD))) {
    field->setString(mapName[static_cast<size_t>(chapter - 1)]);
  }
}

void WorldMapScene::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  // Ignores every touch phase during a zoom and while the stage panel has the taps, not just the
  // release.
  if (!touchFlag) return;
  logTouchPhase(type);
  if (type != engine::TouchEventType::ENDED) return;
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  const auto& stages = getChapterStages(Global::getInstance()->currentSceneID);
  // Reverses the tag given in updataMapLevel; a negative or too large result is refused before it
  // is used as an index.
  const int index = button->getTag() - FLAG_BUTTON_TAG_BASE;
  if (index < 0 || static_cast<size_t>(index) >= stages.size()) {
    engine::logWarning("WorldMapScene: flag %d names no stage of the chapter", button->getTag());
    return;
  }
  WorldMap* stage = stages.at(static_cast<size_t>(index));
  button->setTouchEnabled(false);
  touchFlag = false;
  // The stage's data and rewards are set before the panel that presents them opens.
  enterStage(stage);
  showSelectLevels(stage);
  MenuButtonTouch::playButtonSound();
}

// Makes the stage the current one. setDungeons comes last because it works from the chapter and
// stage stored by the calls above it. The difficulty is not touched and stays as last chosen.
void WorldMapScene::enterStage(WorldMap* stage) {
  setSceneID(stage->getSceneID());
  setStageID(stage->getStageID());
  setStageType(stage->getStageType());
  setReward(stage);
  setDungeons();
}

void WorldMapScene::showSelectLevels(WorldMap* stage) {
  GameUI* host = getHost();
  if (host == nullptr) return;
  if (auto* panel = dynamic_cast<SelectLevels*>(host->getChildByTag(MENU_TAG_SELECT_LEVELS))) {
    // A panel already on the host is slid in again and renamed, so the host never gets a second
    // one from here.
    panel->scheduleOnce(&SelectLevels::updateButton, PANEL_STEP_SECONDS);
    panel->setMapName(stage->getName());
    return;
  }
  SelectLevels* panel = SelectLevels::createSelectLevels();
  if (panel == nullptr) return;
  host->addChild(panel, MENU_TAG_SELECT_LEVELS, MENU_TAG_SELECT_LEVELS);
  panel->setMapName(stage->getName());
}

void WorldMapScene::openSelectLevels() {
  WorldMap* stage = findStage(Global::getInstance()->currentSceneID, Global::getInstance()->currentStageID);
  touchFlag = false;
  if (HeroMenuLayer* sideMenu = HeroMenuLayer::shareHeroMenuLayer()) {
    sideMenu->buttonOCurl();
    sideMenu->scheduleOnce(&HeroMenuLayer::buttonOut, PANEL_STEP_SECONDS);
  }
  if (stage == nullptr) return;
  enterStage(stage);
  showSelectLevels(stage);
  // The jump is used up; without this, the next zoom, after a change of chapter for instance,
  // would open the panel again.
  jumpFlag = false;
}

// Brings in the shop bar, the back button and the gem bar. The first zoom creates them; later
// zooms find them by tag and only schedule their slide in.
void WorldMapScene::uiIn() {
  GameUI* host = getHost();
  if (host != nullptr) {
    if (auto* shop = dynamic_cast<GameShop*>(host->getChildByTag(MENU_TAG_GAME_SHOP))) {
      // One call per sliding button: SLIDING_BUTTONS - 1 repeats after the first.
      shop->schedule(&GameShop::updateButton, PANEL_STEP_SECONDS, GameShop::SLIDING_BUTTONS - 1, 0);
    } else if (GameShop* created = GameShop::createGameShop()) {
      host->addChild(created, MENU_TAG_GAME_SHOP, MENU_TAG_GAME_SHOP);
      // The name field exists only from here on. Later chapter changes write it through
      // changeChapter.
      showMapName();
    }
  }
  // The back button is a child of the scene, not of the host, so it comes in even without a host.
  // The null check of the host therefore follows it.
  if (auto* cancel = dynamic_cast<WorldMapCancel*>(getChildByTag(CANCEL_TAG))) {
    cancel->scheduleOnce(&WorldMapCancel::updateButton, PANEL_STEP_SECONDS);
  } else if (WorldMapCancel* created = WorldMapCancel::createWorldMapCancel()) {
    addChild(created, CANCEL_Z, CANCEL_TAG);
  }
  if (host == nullptr) return;
  if (auto* bar = dynamic_cast<GemMenuLayer*>(host->getChildByTag(MENU_TAG_GEM_MENU))) {
    bar->scheduleOnce(&GemMenuLayer::updateButton, PANEL_STEP_SECONDS);
  } else if (GemMenuLayer* created = GemMenuLayer::createGemMenuLayer()) {
    host->addChild(created, MENU_TAG_GEM_MENU, MENU_TAG_GEM_MENU);
  }
}

// Slides the panels out but keeps them as children, so that uiIn can bring them back. The taps
// stay off until the end of a zoom or another caller turns them on.
void WorldMapScene::uiOut() {
  touchFlag = false;
  GameUI* host = getHost();
  if (host == nullptr) return;
  if (auto* shop = dynamic_cast<GameShop*>(host->getChildByTag(MENU_TAG_GAME_SHOP))) {
    shop->schedule(&GameShop::buttonOut, PANEL_STEP_SECONDS, GameShop::SLIDING_BUTTONS - 1, 0);
  }
  if (auto* cancel = dynamic_cast<WorldMapCancel*>(getChildByTag(CANCEL_TAG))) {
    cancel->scheduleOnce(&WorldMapCancel::buttonOut, PANEL_STEP_SECONDS);
  }
  if (auto* bar = dynamic_cast<GemMenuLayer*>(host->getChildByTag(MENU_TAG_GEM_MENU))) {
    bar->scheduleOnce(&GemMenuLayer::buttonOut, PANEL_STEP_SECONDS);
  }
  // uiIn does not bring this panel back; that is left to showSelectLevels, once a stage is chosen.
  if (auto* panel = dynamic_cast<SelectLevels*>(host->getChildByTag(MENU_TAG_SELECT_LEVELS))) {
    panel->scheduleOnce(&SelectLevels::buttonOut, PANEL_STEP_SECONDS);
  }
}

void WorldMapScene::leftMap() {
  const int chapter = Global::getInstance()->currentSceneID - 1;
  // Wraps round: left of chapter 1 is chapter 4, which must be open like any other.
  changeChapter(chapter < 1 ? WorldMapProgress::CHAPTER_COUNT : chapter);
}

void WorldMapScene::rightMap() {
  const int chapter = Global::getInstance()->currentSceneID + 1;
  // Wraps the other way, from chapter 4 to chapter 1.
  changeChapter(chapter > WorldMapProgress::CHAPTER_COUNT ? 1 : chapter);
}

void WorldMapScene::changeChapter(int chapter) {
  // Tested at the current difficulty, so a chapter open on normal can still be refused on hard. A
  // refusal shows the tip and changes nothing else.
  if (!WorldMapProgress::canEnterChapter(chapter, Global::getInstance()->currentDifficultyMode)) {
    if (FadeTips* tip = FadeTips::create(WorldMapProgress::CHAPTER_LOCKED_TIP, 1, 0, 1)) addChild(tip, TIPS_Z);
    return;
  }
  // Stored first because the name and the zoom below both read the chapter from Global.
  setSceneID(chapter);
  showMapName();
  // The old chapter's flags go before scaleto puts the new picture on the same node, or they would
  // stand on the wrong map.
  removeMapLevel();
  scaleto();
  // Lowers touchFlag for the zoom just started, whose end raises it again. The panels begin to
  // leave after 0.1 s, well before uiIn calls them back at 1.5 s.
  uiOut();
  if (HeroMenuLayer* sideMenu = HeroMenuLayer::shareHeroMenuLayer()) sideMenu->buttonOCurl();
}
