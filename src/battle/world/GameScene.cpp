/*
 * Builds one battle room and runs its overlays. init loads armatures and sound, settles the
 * weather level, then stacks world, background, weather and HUD as tagged children; a missing
 * world or HUD fails the build, while a missing background or weather layer is tolerated. Global
 * is the meeting point: the constructor publishes the scene there, init reads scene and room
 * numbers from it, and update passes it the frame time. Child tags are the only record of which
 * overlay or transformation layer is present, so the methods look layers up by tag and keep no
 * pointers.
 */
#include "battle/world/GameScene.h"

#include <utility>

#include "battle/hud/GameControlUILayer.h"
#include "battle/results/GameFail.h"
#include "battle/results/GameWinLayer.h"
#include "battle/results/PauseLayer.h"
#include "battle/scenery/BackgroundLayer.h"
#include "battle/scenery/WeatherLayer.h"
#include "battle/world/BattleArmatureFiles.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "hero/HeroBunshinBackgroundLayer.h"
#include "hero/HeroBunshinForegroundLayer.h"

engine::Scene* GameScene::createScene() { return GameScene::create(); }

GameScene* GameScene::create() {
  GameScene* scene = new GameScene();
  return engine::autoreleasedOrNull(scene, scene->init());
}

// Registers before init runs, so a layer that init creates can already find this scene through
// Global::gameScene.
GameScene::GameScene() { Global::getInstance()->gameScene = this; }

GameScene::~GameScene() {
  BattleArmatureFiles::unload(ARMATURE_FILES);
  // The children are dropped here, while the members of this class still exist: the background
  // holds a callback that captures this scene and reads its view offsets.
  removeAllChildren();
  unscheduleAllCallbacks();
  engine::log("GameScene ~GameScene");
  Global::getInstance()->forget(this);
}

bool GameScene::init() {
  if (!engine::Scene::init()) return false;
  engine::log("GameScene init");
  BattleArmatureFiles::load(ARMATURE_FILES);
  Global* global = Global::getInstance();
  // Scene ID 3 gives "scene03.mp3". The name is kept in a member because init only preloads the
  // track; onEnterTransitionDidFinish starts it.
  musicFile = engine::formatString(MUSIC_FORMAT, global->currentSceneID);
  engine::AudioEngine& audio = engine::AudioEngine::getInstance();
  audio.preloadBackgroundMusic(musicFile);
  audio.preloadEffect(HIT_SOUND);
  setProcessState(PROCESS_STATE_INTRO);
  // Has to precede the weather layer below, which is handed Global::weatherLevel as it stands at
  // that moment.
  decideWeatherLevel();

  GameLayer* world = GameLayer::create();
  if (world == nullptr) {
    engine::logError("GameScene: room %d of the stage cannot be built", global->roomIndex);
    return false;
  }
  addChild(world, GAME_LAYER_Z, GAME_LAYER_TAG);
  engine::log("GameLayer Loading over!\n");

  if (BackgroundLayer* background = BackgroundLayer::create()) {
    // The offsets are read at each call, not copied now, so the background follows later camera
    // moves.
    background->setViewOffsetSource([this] { return engine::Vec2(getViewOffsetX(), getViewOffsetY()); });
    addChild(background, BackgroundLayer::SCENE_Z, BackgroundLayer::SCENE_TAG);
    engine::log("BackgroundLayer Loading over!\n");
  }
  if (WeatherLayer* weather = WeatherLayer::create()) {
    weather->setWeatherLevel(global->weatherLevel);
    addChild(weather, WeatherLayer::SCENE_Z, WeatherLayer::SCENE_TAG);
    engine::log("WeatherLayer Loading over!\n");
  }
  // Without its controls the room could not be played or left.
  GameControlUILayer* hud = GameControlUILayer::create();
  if (hud == nullptr) {
    engine::logError("GameScene: the HUD of room %d cannot be built", global->roomIndex);
    return false;
  }
  // The world is looked up at each press instead of being captured, so a press that finds no world
  // does nothing.
  hud->setImpactCall([](int slot) {
    if (GameLayer* world = Global::getInstance()->gameLayer) world->heroImpactBtn(slot);
  });
  addChild(hud, HUD_Z, HUD_TAG);
  engine::log("GameControlUILayer Loading over!\n");
  // Comes last, so that a scene whose init failed is not scheduled for updates.
  scheduleUpdate();
  return true;
}

// Needs Global::currentDungeons to be set, since it is dereferenced unchecked. Depending on the
// room type it resets the level, starts it from the difficulty, or leaves the value of the earlier
// rooms in place.
void GameScene::decideWeatherLevel() {
  Global* global = Global::getInstance();
  const Dungeons& stage = *global->currentDungeons;
  if (!stage.getIsHide()) {
    // -1 lies outside 0..MAX_WEATHER_LEVEL, the range with which updateWeatherProbability indexes
    // its chance table.
    global->weatherLevel = -1;
    return;
  }
  switch (stage.getRoomType(global->roomIndex)) {
    case 0:
      // Modes 1, 2 and 3 start at level 0, 1 and 2. Any other mode leaves the level untouched.
      if (global->currentDifficultyMode >= 1 && global->currentDifficultyMode <= 3) {
        global->weatherLevel = global->currentDifficultyMode - 1;
      }
      break;
    case 3:
      global->weatherLevel = -1;
      break;
    default:  // normal and boss rooms carry the level over from the earlier rooms
      break;
  }
}

// Worked example: difficulty row 1 has the limits 30 and 70. A roll of 65 is not below 30 but is
// below 70, so level 2 becomes 3 and the method returns 100. The same roll at level 3 stays at 3.
int GameScene::updateWeatherProbability() {
  const int units = getRandom(0, 9);
  // One draw for each decimal digit: units 5 and tens 6 make 65.
  const int roll = units + 10 * getRandom(0, 9);
  Global* global = Global::getInstance();
  // A reference, so each step up or down below is written straight to Global and lasts into the
  // next rooms.
  int& level = global->weatherLevel;
  const int row = global->difficultyIndex;
  // An unknown row moves nothing, but the chance for the present level is still returned below.
  if (row < 0 || row >= static_cast<int>(WEATHER_LIMITS.size())) {
    engine::logError("GameScene: no weather limits for difficulty row %d; the level stays %d", row, level);
  } else if (roll < WEATHER_LIMITS[static_cast<size_t>(row)].fall) {
    engine::log("下降 %d", roll);
    if (level >= 1) --level;
  } else if (roll < WEATHER_LIMITS[static_cast<size_t>(row)].rise) {
    engine::log("上升 %d", roll);
    if (level <= MAX_WEATHER_LEVEL - 1) ++level;
  } else {
    engine::log("不变 %d", roll);
  }
  // Guards the table index: a level that is still outside 0 to 3, such as -1, gives no chance at
  // all.
  if (level < 0 || level > MAX_WEATHER_LEVEL) return 0;
  return HIDDEN_BOSS_CHANCE[static_cast<size_t>(level)];
}

// Moves the whole scene, layers and HUD together. Requests made during a shake are dropped, not
// queued, because two sequences would fight over the same position.
void GameScene::initScreenShake() {
  if (isShaking) return;
  isShaking = true;
  runAction(engine::Sequence::create(engine::MoveTo::create(SHAKE_STEP_SECONDS, engine::Vec2(0, SHAKE_HEIGHT)),
                                     engine::MoveTo::create(SHAKE_STEP_SECONDS, engine::Vec2(0, -SHAKE_HEIGHT)),
                                     engine::MoveTo::create(SHAKE_STEP_SECONDS, engine::Vec2(0, 0)),
                                     engine::CallFunc::create([this] { resetScreenShake(); })));
}

void GameScene::resetScreenShake() {
  if (!isShaking) return;
  // Until this flag falls, initScreenShake refuses every new shake.
  isShaking = false;
  setPosition(0, 0);
}

void GameScene::appendHeroBunshinLayer() {
  // A layer that is still fading keeps its tag. Left in place, it would share that tag with the
  // new one, and the fade's closing call, which removes by tag, could take away the wrong layer.
  removeChildByTag(HERO_BUNSHIN_BG_TAG);
  removeChildByTag(HERO_BUNSHIN_FG_TAG);
  if (auto* backdrop = HeroBunshinBackgroundLayer::create()) addChild(backdrop, HERO_BUNSHIN_BG_Z, HERO_BUNSHIN_BG_TAG);
  if (auto* front = HeroBunshinForegroundLayer::create()) addChild(front, HERO_BUNSHIN_FG_Z, HERO_BUNSHIN_FG_TAG);
}

void GameScene::removeHeroBunshinLayer() {
  // Pairing each tag with its remover lets one loop serve both layers while each fade ends by
  // removing only its own.
  const std::array<std::pair<int, void (GameScene::*)()>, 2> layers = {
      {{HERO_BUNSHIN_BG_TAG, &GameScene::removeHeroBunshinBGLayer},
       {HERO_BUNSHIN_FG_TAG, &GameScene::removeHeroBunshinFGLayer}}};
  for (const auto& [tag, remove] : layers) {
    engine::Node* layer = getChildByTag(tag);
    if (layer == nullptr) continue;
    // FadeTo starts from the current opacity, so this makes the fade cover the full range from 255
    // to 0.
    layer->setOpacity(255);
    // An init-capture: clang 14 lets no lambda capture a structured binding itself.
    layer->runAction(engine::Sequence::create(engine::FadeTo::create(BUNSHIN_FADE_SECONDS, 0),
                                              engine::CallFunc::create([this, remove = remove] { (this->*remove)(); })));
  }
}

void GameScene::removeHeroBunshinBGLayer() { removeChildByTag(HERO_BUNSHIN_BG_TAG); }

void GameScene::removeHeroBunshinFGLayer() { removeChildByTag(HERO_BUNSHIN_FG_TAG); }

void GameScene::gamePause() {
  // The tagged child is itself the "already open" mark: once the dialog is removed from the scene,
  // the next call can open a new one. gameFail and gameWin work the same way.
  if (getChildByTag(PAUSE_TAG) != nullptr) return;
  if (PauseLayer* dialog = PauseLayer::createPauseLayer()) {
    addChild(dialog, PAUSE_Z, PAUSE_TAG);
  } else {
    engine::logError("GameScene: the pause dialog cannot be built");
  }
}

void GameScene::gameFail() {
  if (getChildByTag(GAME_FAIL_TAG) != nullptr) return;
  if (GameFail* screen = GameFail::createGameFail()) {
    addChild(screen, GAME_FAIL_Z, GAME_FAIL_TAG);
  } else {
    engine::logError("GameScene: the defeat screen cannot be built");
  }
}

// Its z of 10 puts the results above the pause dialog (8) and the defeat screen (9).
void GameScene::gameWin() {
  if (getChildByTag(GAME_WIN_TAG) != nullptr) return;
  if (GameWinLayer* results = GameWinLayer::create()) {
    addChild(results, GAME_WIN_Z, GAME_WIN_TAG);
  } else {
    engine::logError("GameScene: the results screen cannot be built");
  }
}

void GameScene::onEnterTransitionDidFinish() {
  engine::Scene::onEnterTransitionDidFinish();
  Global::getInstance()->playBackgroundMusic(musicFile);
  engine::log("GameScene: the battle music %s starts", musicFile.c_str());
}

// Publishes the length of this frame, so code that is not handed dt itself can read it from
// Global.
void GameScene::update(float dt) { Global::getInstance()->frameDelta = dt; }
