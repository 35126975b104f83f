/*
 * Builds one battle room and then steers it from the walk-in to the win. The endProcess methods
 * are the steps of the flow: they set the process state, which is kept in the parent GameScene,
 * and note start times. update reads that state each frame to choose the camera movement, and the
 * timed camera states call the next step once their time is up. A boss room goes through a look at
 * the boss and back before the fight; a room with a way on goes through a look at the door and
 * back. The map must exist before anything else is built, since heroes, box and exits are placed
 * by its tiles and become its children.
 */
#include "battle/world/GameLayer.h"

#include "battle/effects/RareBossAppear.h"
#include "battle/effects/UIEffect.h"
#include "battle/scenery/DustSprite.h"
#include "battle/scenery/FogSprite.h"
#include "battle/scenery/ForegroundLayer.h"
#include "battle/world/BattleArmatureFiles.h"
#include "battle/world/Box.h"
#include "battle/world/Exit.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/base/WeakRef.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "front/common/GameMap.h"
#include "front/common/SpawnTiming.h"
#include "front/town/Firefly.h"
#include "hero/Hero.h"

namespace {

// Block-layer keys (entries of mapObjectName): the upper ladder ends 2..4, the lower 5..7, the
// box 8 and the exit door 9.
constexpr int FIRST_LADDER_UP_KEY = 2;
constexpr int FIRST_LADDER_DOWN_KEY = 5;
// Ladder ends are paired by index 0..2: index 1 is key 2 + 1 = 3 for the upper end and 5 + 1 = 6
// for the lower one.
constexpr int LADDER_END_COUNT = 3;
constexpr int BOX_KEY = 8;
constexpr int EXIT_KEY = 9;
// What the map answers for a key that no tile carries.
const engine::Vec2 NO_TILE(-1, -1);
// The banners' indexes in their UIEffect types.
constexpr int BANNER_GAME_START = 0;
constexpr int BANNER_GAME_CLEAR = 1;
constexpr int BANNER_BOSS_APPEAR = 0;
constexpr int BANNER_RARE_BOSS_APPEAR = 1;

}  // namespace

GameLayer* GameLayer::create() {
  GameLayer* layer = new GameLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

// Registered before init runs, so code called while the room is being built can already reach the
// layer through Global.
GameLayer::GameLayer() { Global::getInstance()->gameLayer = this; }

GameLayer::~GameLayer() {
  enemies.clear();
  BattleArmatureFiles::unload(EFFECT_FILES);
  BattleArmatureFiles::unload(HERO_FILES);
  BattleArmatureFiles::unload(ENEMY_FILES);
  BattleArmatureFiles::unload(BOSS_AND_BOX_FILES);
  removeAllChildren();
  unscheduleAllCallbacks();
  Global::getInstance()->forget(this);
}

bool GameLayer::init() {
  if (!engine::Layer::init()) return false;
  Global* global = Global::getInstance();
  BattleArmatureFiles::load(EFFECT_FILES);
  GameMap* map = GameMap::createGameMap(global->roomMapName);
  if (map == nullptr) {
    engine::logError("GameLayer: the room map %s cannot be built", global->roomMapName.c_str());
    return false;
  }
  // Must be set before createHeroes, which goes through tilePosition and addHero, and both use
  // gameMap without a null check.
  gameMap = map;
  BattleArmatureFiles::load(HERO_FILES);
  createHeroes();
  BattleArmatureFiles::load(ENEMY_FILES);
  initRefreshInfo();
  // The counterpart, resumeEnemyLogic, is called in endProcess3rd, when the state turns to the
  // fight.
  pauseEnemyLogic();
  BattleArmatureFiles::load(BOSS_AND_BOX_FILES);
  // Cleared first, so that a pointer from an earlier room cannot remain if createBoss sets none.
  global->boss = nullptr;
  createBoss();
  createBox();

  if (ForegroundLayer* foreground = ForegroundLayer::create()) {
    // The source is asked anew for each value because the offsets change with the camera. While
    // the layer has no GameScene as its parent, as during init, it answers a zero offset.
    foreground->setViewOffsetSource([this] {
      const GameScene* battle = scene();
      return battle ? engine::Vec2(battle->getViewOffsetX(), battle->getViewOffsetY()) : engine::Vec2();
    });
    addChild(foreground, ForegroundLayer::WORLD_Z, ForegroundLayer::WORLD_TAG);
  }
  sceneEffectInit();

  map->setAnchorPoint(engine::Vec2(0.5f, 0));
  map->setPosition(getCurrentMapCoord());
  map->setScale(global->mapZoom);
  addChild(map, MAP_Z, MAP_TAG);

  // The exit armature file is loaded ahead of createExits, which makes the armatures.
  BattleArmatureFiles::load(std::array<const char*, 1>{EXIT_FILE});
  createExits();
  addBossPanel();
  scheduleUpdate();
  return true;
}

engine::Vec2 GameLayer::tilePosition(const engine::Vec2& tile) const { return gameMap->positionForTileCoord(tile); }

// Returns null on failure, and the users of leadHero and partnerHero check for that. The hero
// becomes a child of the map, so its position is in map coordinates.
Hero* GameLayer::addHero(int kind, bool isPartner, const engine::Vec2& tile, int z, int tag) {
  Hero* hero = Hero::createHero(kind, isPartner);
  if (hero == nullptr) {
    engine::logError("GameLayer: hero kind %d cannot be made; the room goes on without it", kind);
    return nullptr;
  }
  // 0 marks a real fighter; addHeroBunshins numbers the clones from 1.
  hero->setHeroBunshinID(0);
  hero->setPosition(tilePosition(tile));
  gameMap->addChild(hero, z, tag);
  return hero;
}

void GameLayer::createHeroes() {
  Global* global = Global::getInstance();
  // The heroes start on the tiles bunshinOffset1 and bunshinOffset3; onEnterTransitionDidFinish
  // walks them to bunshinOffset2 and bunshinOffset4.
  leadHero = addHero(global->currentHeroIndex, false, bunshinOffset1, LEAD_HERO_Z, LEAD_HERO_TAG);
  partnerHero = addHero(global->partnerHeroIndex, true, bunshinOffset3, PARTNER_HERO_Z, PARTNER_HERO_TAG);
  global->leadHero = leadHero;
  global->partnerHero = partnerHero;
  if (leadHero != nullptr) {
    engine::log("Hero hx = %f, hy = %f", static_cast<double>(leadHero->getPositionX()),
                static_cast<double>(leadHero->getPositionY()));
  }
  // The callbacks below hold the hero weakly, so they neither keep it alive nor touch it after it
  // is gone. Each one tests the reference first and then answers empty, does nothing or falls back
  // to a default.
  engine::WeakRef<Hero> lead(leadHero);
  leadHeroView = [lead]() -> std::optional<CameraSubject> {
    const Hero* hero = lead.get();
    if (hero == nullptr) return std::nullopt;
    // The last field of the subject tells the camera that the hero is being hit or blasted.
    const int state = hero->getState();
    return CameraSubject{hero->getPosition(), hero->getDirection(), state == hsHit || state == hsBlast};
  };
  LeadHeroHooks hooks;
  hooks.body = [lead]() -> std::optional<engine::Rect> {
    const Hero* hero = lead.get();
    if (hero == nullptr) return std::nullopt;
    return hero->getBlockCollision(hero->getPosition());
  };
  hooks.setPaused = [lead](bool paused) {
    if (Hero* hero = lead.get()) paused ? hero->setPause() : hero->setResume();
  };
  hooks.addPointTint = [lead](int kind) {
    if (Hero* hero = lead.get()) hero->initHeroAddPoint(kind);
  };
  hooks.hitAllEnemies = [lead] {
    if (Hero* hero = lead.get()) hero->hitAllEnemyLogic();
  };
  hooks.startLevel = [lead] {
    const Hero* hero = lead.get();
    // Without a hero the start level is 1, so the caller still gets a usable number.
    return hero != nullptr ? hero->getStartLevel() : 1;
  };
  setLeadHeroHooks(std::move(hooks));
}

void GameLayer::resumeHeroStand() {
  if (leadHero != nullptr) leadHero->updateState(hsStand);
}

void GameLayer::resumePartnerStand() {
  if (partnerHero != nullptr) partnerHero->updateState(hsStand);
}

// n counts from 0 to 5 and picks the button method from the table of the lead's kind: kind 0 uses
// the first table, kind 1 the second, and other kinds do nothing. An n outside the range is
// ignored before it can index a table.
void GameLayer::heroImpactBtn(int n) {
  using Button = bool (Hero::*)();
  static constexpr std::array<Button, 6> buttons1st = {&Hero::hero1stImpact1stBtn, &Hero::hero1stImpact2ndBtn,
                                                       &Hero::hero1stImpact3rdBtn, &Hero::hero1stImpact4thBtn,
                                                       &Hero::hero1stImpact5thBtn, &Hero::hero1stImpact6thBtn};
  static constexpr std::array<Button, 6> buttons2nd = {&Hero::hero2ndImpact1stBtn, &Hero::hero2ndImpact2ndBtn,
                                                       &Hero::hero2ndImpact3rdBtn, &Hero::hero2ndImpact4thBtn,
                                                       &Hero::hero2ndImpact5thBtn, &Hero::hero2ndImpact6thBtn};
  if (leadHero == nullptr || n < 0 || n >= static_cast<int>(buttons1st.size())) return;
  const int kind = leadHero->getHeroID();
  // The second button of kind 0 takes its own way because it must also add the clones; through the
  // table only the hero itself would act.
  if (kind == 0 && n == 1) {
    hero1stImpact2nd();
  } else if (kind == 0) {
    (leadHero->*buttons1st[static_cast<size_t>(n)])();
  } else if (kind == 1) {
    (leadHero->*buttons2nd[static_cast<size_t>(n)])();
  }
}

void GameLayer::hero1stImpact2nd() {
  // Clones appear only when the hero's own method returns true, so a refused press adds none.
  if (leadHero != nullptr && leadHero->hero1stImpact2ndBtn()) addHeroBunshins(leadHero);
}

void GameLayer::partnerImpact2nd() {
  if (partnerHero != nullptr && partnerHero->hero1stImpact2ndBtn()) addHeroBunshins(partnerHero);
}

// Makes the clones 1 to CLONE_COUNT at the fighter's spot. If one cannot be made the loop stops,
// and those already added stay.
void GameLayer::addHeroBunshins(const Hero* fighter) {
  if (fighter == nullptr) return;
  for (int id = 1; id <= Hero::CLONE_COUNT; ++id) {
    Hero* clone = Hero::createHero(fighter->getHeroID(), false);
    if (clone == nullptr) return;
    clone->setHeroBunshinID(id);
    clone->setPosition(fighter->getPosition());
    // State and facing are copied before the clone's own move starts, so it acts from the same
    // situation as the fighter.
    clone->hero1stUpdateState(fighter->getHero1stState());
    clone->updateDirection(fighter->getDirection());
    clone->hero1stImpact2ndBtn();
    // Added without one of the hero tags, so a look-up by LEAD_HERO_TAG or PARTNER_HERO_TAG is not
    // aimed at a clone.
    gameMap->addChild(clone, HERO_BUNSHIN_Z);
  }
}

void GameLayer::createBox() {
  const engine::Vec2 tile = gameMap->getLogicPropertyPosition(BOX_KEY);
  // A map without a box tile is a normal case, so the room simply has no box and nothing is
  // logged.
  if (tile == NO_TILE) return;
  Dungeons& stage = *Global::getInstance()->currentDungeons;
  const int kind = stage.getBoxID();
  // A box id of -1 means that the stage has no box, even when the map carries a tile for one. It
  // is caught here because createBox would log it as a bad kind.
  if (kind == -1) return;
  Box* box = Box::createBox(kind);
  if (box == nullptr) return;
  box->initBoxDrop(stage.getDropID());
  box->setPosition(gameMap->positionForTileCoord(tile));
  gameMap->addChild(box, BOX_Z, BOX_TAG);
  boxes.pushBack(box);
}

void GameLayer::createExits() {
  // Shared by the door and the ladder ends. An exit that cannot be made is skipped and the others
  // are still placed.
  const auto place = [this](int kind, int index, const engine::Vec2& tile, int tag, bool visible) {
    Exit* exit = Exit::createExit(kind, index);
    if (exit == nullptr) return;
    exit->setPosition(gameMap->positionForTileCoord(tile));
    exit->setVisible(visible);
    gameMap->addChild(exit, EXIT_Z, tag);
  };
  const engine::Vec2 door = gameMap->getLogicPropertyPosition(EXIT_KEY);
  // The door is always made hidden, and displayExit finds it later by its tag. Exit's update does
  // nothing while it is invisible, so no prompt can show early.
  if (door != NO_TILE) place(0, -1, door, EXIT_DOOR_TAG, false);
  // Only upper ends are counted, so a ladder with both ends counts once. Tiles for keys 2, 3, 5
  // and 6 give a count of 2, not 4.
  ladderCount = 0;
  for (int i = 0; i < LADDER_END_COUNT; ++i) {
    const engine::Vec2 tile = gameMap->getLogicPropertyPosition(FIRST_LADDER_UP_KEY + i);
    if (tile == NO_TILE) continue;
    ++ladderCount;
    // The tag is built from the loop index, not from ladderCount, so a gap in the keys does not
    // shift the pairing: with only keys 2 and 4 present, the ends keep indexes 0 and 2.
    place(2, i, tile, LADDER_UP_FIRST_TAG + i, true);
  }
  for (int i = 0; i < LADDER_END_COUNT; ++i) {
    const engine::Vec2 tile = gameMap->getLogicPropertyPosition(FIRST_LADDER_DOWN_KEY + i);
    if (tile != NO_TILE) place(1, i, tile, LADDER_DOWN_FIRST_TAG + i, true);
  }
}

// Shares one look-up of the lead's body among the room's exits in a frame. With a door and four
// ladder ends, the first to ask does the work and the other four get the stored answer.
std::optional<engine::Rect> GameLayer::getExitsLeadBody() {
  const engine::Director& director = engine::Director::getInstance();
  // Outside a frame the frame number cannot tell whether the stored body is still current, so it
  // is looked up afresh and not stored.
  if (!director.isInFrame()) return Exit::leadBodyOn(gameMap);
  const uint64_t frame = director.getTotalFrames();
  // An empty result is stored as well, so a room without a lead also searches only once a frame.
  if (exitsLeadBody.frame != frame) exitsLeadBody = {frame, Exit::leadBodyOn(gameMap)};
  return exitsLeadBody.body;
}

void GameLayer::addBossPanel() {
  engine::Panel* panel = engine::LayoutLoader::createFromFile(BOSS_PANEL_LAYOUT);
  if (panel == nullptr) {
    engine::logError("GameLayer: %s cannot be loaded; bosses come without their panel", BOSS_PANEL_LAYOUT);
    return;
  }
  addChild(panel, BOSS_PANEL_Z, BOSS_PANEL_TAG);
  // Stays hidden until displayBossUI shows it.
  panel->setVisible(false);
  const std::array<std::pair<const char*, const char*>, 2> texts = {
      {{BOSS_TITLE_LABEL, BOSS_TITLE}, {BOSS_NAME_LABEL, BOSS_NAME}}};
  for (const auto& [name, text] : texts) {
    // The cast also rejects a widget of that name that is not a text. A missing label is logged,
    // and the loop goes on with the other one.
    if (auto* label = dynamic_cast<engine::Text*>(engine::Widget::findByName(panel, name))) {
      label->setString(text);
    } else {
      engine::logError("GameLayer: %s has no text %s", BOSS_PANEL_LAYOUT, name);
    }
  }
}

// Null until the layer has been added to a GameScene, so callers check it and fall back, mostly to
// zero offsets.
GameScene* GameLayer::scene() const { return dynamic_cast<GameScene*>(getParent()); }

int GameLayer::roomType() const {
  const Global* global = Global::getInstance();
  // Needs a current stage in Global; the pointer is used unchecked.
  return global->currentDungeons->getRoomType(global->roomIndex);
}

bool GameLayer::isBossRoom() const {
  const int type = roomType();
  return type == 2 || type == 3;
}

void GameLayer::setState(PROCESS_STATE state) {
  if (GameScene* battle = scene()) battle->setProcessState(state);
}

engine::Node* GameLayer::mapChild(int tag) const { return gameMap->getChildByTag(tag); }

std::optional<CameraSubject> GameLayer::lead() const {
  // The view is set in createHeroes, and it answers empty once the hero is gone.
  return leadHeroView ? leadHeroView() : std::nullopt;
}

// Moves the lead to the other end of the ladder it used. Kind 1 is a lower end and leads up, kind
// 2 an upper end and leads down: kind 1 with index 2 goes to the tag LADDER_UP_FIRST_TAG + 2. The
// door's kind 0 is ignored, as is an index outside 0..2.
void GameLayer::updateHeroPosition(int kind, int index) {
  if (index < 0 || index >= LADDER_END_COUNT) return;
  int tag = 0;
  if (kind == 1) {
    tag = LADDER_UP_FIRST_TAG + index;
  } else if (kind == 2) {
    tag = LADDER_DOWN_FIRST_TAG + index;
  } else {
    return;
  }
  engine::Node* end = mapChild(tag);
  engine::Node* hero = mapChild(LEAD_HERO_TAG);
  // If the other end was never placed, the hero stays where it is.
  if (end != nullptr && hero != nullptr) hero->setPosition(end->getPosition());
}

// ---------------------------------------------------------------- walk-in and room flow

void GameLayer::onEnterTransitionDidFinish() {
  engine::Layer::onEnterTransitionDidFinish();
  // The walk runs as an action beside the room flow and does not hold it up: endProcess1st is
  // called at once below, so an ordinary room can already be in the fight state while the heroes
  // are still walking in.
  if (leadHero != nullptr) {
    leadHero->runAction(engine::Sequence::create(engine::MoveTo::create(LEAD_WALK_IN_SECONDS, tilePosition(bunshinOffset2)),
                                                 engine::CallFunc::create([this] { resumeHeroStand(); })));
  }
  if (partnerHero != nullptr) {
    partnerHero->runAction(
        engine::Sequence::create(engine::MoveTo::create(PARTNER_WALK_IN_SECONDS, tilePosition(bunshinOffset4)),
                                 engine::CallFunc::create([this] { resumePartnerStand(); })));
  }
  endProcess1st();
}

void GameLayer::addBannerEffect(int type, int sub, void (GameLayer::*then)()) {
  const engine::Size window = engine::Director::getInstance().getWinSize();
  // With a banner made, the method returns without calling then, so the flow does not move on from
  // here. The fallback is for the case without a banner, where the room would otherwise wait for
  // good.
  if (appendUIEffect(type, sub, engine::Vec2(window.width / 2, window.height / 2)) != nullptr) return;
  engine::logError("GameLayer: no banner (%d, %d); the room goes on without it", type, sub);
  (this->*then)();
}

void GameLayer::addClearBanner() {
  addBannerEffect(UIEffect::TYPE_BANNER, BANNER_GAME_CLEAR, &GameLayer::endProcess8th);
}

void GameLayer::endProcess1st() {
  const int type = roomType();
  engine::log("roomtype = %d", type);
  switch (type) {
    case 0:
      engine::log("战斗开始提示");
      // A type 0 room has no boss, yet this state suits it: update moves the camera in it only for
      // boss rooms, so the view stands still and the fight logic waits behind the banner.
      setState(PROCESS_STATE_BOSS_INTRO);
      addBannerEffect(UIEffect::TYPE_BANNER, BANNER_GAME_START, &GameLayer::endProcess3rd);
      break;
    case 1:
      engine::log("普通房间无提示");
      // No banner here, so the fight starts in the same call.
      endProcess3rd();
      break;
    case 2:
      engine::log("普通Boss提示");
      addBannerEffect(UIEffect::TYPE_BOSS_BANNER, BANNER_BOSS_APPEAR, &GameLayer::endProcess2nd);
      break;
    case 3:
      engine::log("隐藏Boss提示");
      addBannerEffect(UIEffect::TYPE_BOSS_BANNER, BANNER_RARE_BOSS_APPEAR, &GameLayer::endProcess2nd);
      break;
    default:
      engine::logError("GameLayer: room %d has the unknown type %d; its flow does not start",
                       Global::getInstance()->roomIndex, type);
      break;
  }
}

void GameLayer::endProcess2nd() {
  engine::log("endProcess2nd");
  if (!isBossRoom()) return;
  displayBossUI();
  // Starts the pan to the boss in update, and later tells updateSceneScrollByHero that the camera
  // is coming back from the boss and not from the door.
  bossUIIsVisable = true;
}

void GameLayer::displayBossUI() {
  engine::log("displayBossUI");
  // Without its panel the boss is still shown and the fight still comes: the room must not
  // wait in the intro for a panel that was never loaded.
  if (engine::Node* panel = getChildByTag(BOSS_PANEL_TAG)) panel->setVisible(true);
  // The time spent looking at the boss is measured from here by updateSceneScrollByBoss.
  startTime2nd = getCurrentTime();
  setState(PROCESS_STATE_BOSS_INTRO);
}

void GameLayer::hideBossUI() {
  engine::log("hideBossUI");
  engine::Node* panel = getChildByTag(BOSS_PANEL_TAG);
  if (panel == nullptr) return;
  // Made fully opaque first, so the fade runs over its whole range. The panel ends transparent but
  // is not set invisible.
  panel->setOpacity(255);
  panel->runAction(engine::FadeTo::create(BOSS_PANEL_FADE_SECONDS, 0));
}

void GameLayer::endProcess3rd() {
  engine::log("endProcess3rd");
  // The state is set first; from the next update on it lets the camera follow the hero and
  // removeEnemyLogic run.
  setState(PROCESS_STATE_FIGHT);
  resumeEnemyLogic();
  startBossAi();
}

// Decides what comes after the fight. A boss room ends the stage or opens the way to a hidden
// boss, a hidden-boss room ends the stage, and other rooms open the exit if a suitable room
// follows.
void GameLayer::endProcess4th() {
  engine::log("endProcess4th");
  Global* global = Global::getInstance();
  const Dungeons& stage = *global->currentDungeons;
  const int next = global->roomIndex + 1;
  // The next room is read only when the stage has one.
  const bool hasNext = next < global->roomCount;
  switch (roomType()) {
    case 2: {
      // The hidden boss is possible only if the stage has the flag, a room follows, and that room
      // is of type 3. Testing hasNext before getRoomType keeps the read inside the stage's rooms.
      if (!stage.getIsHide() || !hasNext || stage.getRoomType(next) != 3) {
        addClearBanner();
        return;
      }
      GameScene* battle = scene();
      // Without a scene the chance is 0, and since the comparison below is strict, no roll can
      // then succeed.
      const int chance = battle ? battle->updateWeatherProbability() : 0;
      // Two digits are drawn and joined: units 7 and tens 4 give 47. A chance of 48 then brings
      // the announcement, while a chance of 47 brings the clear banner.
      const int units = getRandom(0, 9);
      const int roll = units + 10 * getRandom(0, 9);
      engine::log("pro ======= %d", roll);
      if (roll < chance) {
        addHiddenBossAnnouncement();
      } else {
        addClearBanner();
      }
      return;
    }
    case 3:
      addClearBanner();
      return;
    default:
      // This state lasts only if no room of type 1 or 2 follows. Otherwise endProcess5th replaces
      // it at once with the look at the exit.
      setState(PROCESS_STATE_CLEARED);
      if (hasNext && (stage.getRoomType(next) == 1 || stage.getRoomType(next) == 2)) endProcess5th();
      return;
  }
}

void GameLayer::addHiddenBossAnnouncement() {
  RareBossAppear* announcement = RareBossAppear::createRareBossAppear();
  if (announcement == nullptr) {
    engine::logError("GameLayer: no hidden-boss announcement; the way opens at once");
    // Keeps the won way open: without the announcement the flow takes the next step directly
    // instead of stopping.
    endProcess5th();
    return;
  }
  const engine::Size window = engine::Director::getInstance().getWinSize();
  announcement->setPosition(window.width / 2, window.height / 2);
  addChild(announcement, BANNER_Z, HIDDEN_BOSS_ANNOUNCEMENT_TAG);
}

void GameLayer::endProcess5th() {
  engine::log("endProcess5th");
  setState(PROCESS_STATE_SHOW_EXIT);
  // updateSceneScrollByExit measures its EXIT_VIEW_MS from this moment.
  startTime5th = getCurrentTime();
  displayExit();
}

void GameLayer::displayExit() {
  engine::log("displayExit");
  if (engine::Node* door = mapChild(EXIT_DOOR_TAG)) door->setVisible(true);
}

void GameLayer::endProcess6th() {
  engine::log("endProcess6th");
  // The camera now pans back to the hero; startTime6th times that return, and endProcess7th ends
  // it.
  setState(PROCESS_STATE_BACK_TO_HERO);
  startTime6th = getCurrentTime();
}

void GameLayer::endProcess7th() {
  engine::log("endProcess7th");
  // In this state the camera follows the hero again, but removeEnemyLogic no longer runs.
  setState(PROCESS_STATE_FREE);
}

void GameLayer::endProcess8th() {
  engine::log("endProcess8th");
  setState(PROCESS_STATE_WIN);
  if (GameScene* battle = scene()) battle->gameWin();
}

// ---------------------------------------------------------------- per frame and camera

void GameLayer::update(float dt) {
  // The state lives in the scene, so without one there is nothing to steer by and the whole frame
  // is skipped.
  GameScene* battle = scene();
  if (battle == nullptr) return;
  switch (battle->getProcessState()) {
    case PROCESS_STATE_INTRO:
    case PROCESS_STATE_CLEARED:
    case PROCESS_STATE_FREE:
      updateSceneScroll(dt);
      break;
    case PROCESS_STATE_FIGHT:
      updateSceneScroll(dt);
      removeEnemyLogic();
      break;
    case PROCESS_STATE_BOSS_INTRO:
      // The flag is still false while the boss banner plays, which keeps the camera from panning
      // before displayBossUI has set the start time.
      if (isBossRoom() && bossUIIsVisable) updateSceneScrollByBoss(dt);
      break;
    // Both returns share one method, which tells them apart by bossUIIsVisable.
    case PROCESS_STATE_BOSS_RETURN:
    case PROCESS_STATE_BACK_TO_HERO:
      updateSceneScrollByHero(dt);
      break;
    case PROCESS_STATE_SHOW_EXIT:
      updateSceneScrollByExit(dt);
      break;
    case PROCESS_STATE_WIN:
      break;
  }
  if (Global::getInstance()->currentHeroIndex == 0) appendImpactHitEffectLogic();
  // The scene effects and the enemy refresh run in every state, the win included; only the camera
  // and enemy removal depend on the switch.
  updateSceneEffect(dt);
  refreshEnemyLogic();
}

// The map is anchored at the middle of its bottom edge, so half its width is added to make offsetX
// the position of its left edge. A map 2000 wide with offset -300 is set at x = 700 and begins at
// -300.
engine::Vec2 GameLayer::getCurrentMapCoord() const {
  const GameScene* battle = scene();
  const float offsetX = battle ? battle->getViewOffsetX() : 0;
  const float offsetY = battle ? battle->getViewOffsetY() : 0;
  const float width = gameMap ? gameMap->getBoundingBox().size.width : 0;
  return engine::Vec2(width / 2 + offsetX, offsetY);
}

CameraView GameLayer::cameraView() const {
  CameraView view;
  if (const GameScene* battle = scene()) {
    view.offsetX = battle->getViewOffsetX();
    view.offsetY = battle->getViewOffsetY();
  }
  view.map = gameMap->getBoundingBox().size;
  view.window = engine::Director::getInstance().getWinSize();
  view.zoom = Global::getInstance()->mapZoom;
  return view;
}

void GameLayer::applyCameraView(const CameraView& view) {
  GameScene* battle = scene();
  if (battle != nullptr) {
    // The offsets go into the scene first and are read back below, so the map is placed by the
    // values that the scene holds. With no scene both count as 0.
    battle->setViewOffsetX(view.offsetX);
    battle->setViewOffsetY(view.offsetY);
  }
  // As getCurrentMapCoord(), with the map's box that the view was made from: the map has not
  // moved since, and the box is dear to work out twice a frame.
  const float offsetX = battle ? battle->getViewOffsetX() : 0;
  const float offsetY = battle ? battle->getViewOffsetY() : 0;
  gameMap->setPosition(engine::Vec2(view.map.width / 2 + offsetX, offsetY));
}

void GameLayer::updateSceneScroll(float /*dt*/) {
  CameraView view = cameraView();
  // Without a lead the view is applied unchanged, so the camera rests where it was.
  if (const std::optional<CameraSubject> hero = lead()) BattleCamera::followHero(view, *hero);
  applyCameraView(view);
}

void GameLayer::panToMapChild(int tag) {
  const engine::Node* target = mapChild(tag);
  // A missing target leaves the view alone, while the callers' timers go on, so a room without
  // that child still gets past this state.
  if (target == nullptr) return;
  CameraView view = cameraView();
  const std::optional<CameraSubject> hero = lead();
  // Without a lead hero there is no side to pan toward: only the height follows the target.
  BattleCamera::panToTarget(view, target->getPosition(), hero ? hero->mapPosition : target->getPosition());
  applyCameraView(view);
}

void GameLayer::updateSceneScrollByBoss(float /*dt*/) {
  panToMapChild(BOSS_TAG);
  const int32_t now = getCurrentTime();
  // The pan runs each frame until the time is up; only then do the lines below run, once, because
  // the state changes.
  if (elapsedMillis(startTime2nd, now) < BOSS_VIEW_MS) return;
  setState(PROCESS_STATE_BOSS_RETURN);
  // The same reading that ended the look starts the return, so no time is lost between the two
  // phases.
  startTime3rd = now;
  hideBossUI();
}

void GameLayer::updateSceneScrollByExit(float /*dt*/) {
  panToMapChild(EXIT_DOOR_TAG);
  if (elapsedMillis(startTime5th, getCurrentTime()) >= EXIT_VIEW_MS) endProcess6th();
}

void GameLayer::updateSceneScrollByHero(float /*dt*/) {
  const engine::Node* door = mapChild(EXIT_DOOR_TAG);
  const std::optional<CameraSubject> hero = lead();
  // The way back is worked out from the door's position, after the boss as well. Without a door or
  // a lead the camera stays put, but the timing below still moves the room on.
  if (door != nullptr && hero) {
    CameraView view = cameraView();
    BattleCamera::panBackToHero(view, hero->mapPosition, door->getPosition());
    applyCameraView(view);
  }
  const int32_t now = getCurrentTime();
  if (bossUIIsVisable) {
    if (elapsedMillis(startTime3rd, now) < BOSS_RETURN_MS) return;
    endProcess3rd();
    // Cleared after the boss return, so that a later look at the door in the same room takes the
    // other branch and ends in endProcess7th, not in a second start of the fight.
    bossUIIsVisable = false;
  } else if (elapsedMillis(startTime6th, now) >= EXIT_RETURN_MS) {
    endProcess7th();
  }
}

void GameLayer::sceneEffectInit() {
  switch (Global::getInstance()->currentSceneID) {
    case FOG_CHAPTER:
      fogTime = 0;
      break;
    case DUST_CHAPTER:
      dustTime = 0;
      break;
    case FIREFLY_CHAPTER:
      // Loaded only for the chapter that shows fireflies, and before update can create the first
      // one.
      BattleArmatureFiles::load(std::array<const char*, 1>{FIREFLY_FILE});
      fireflyTime = 0;
      break;
    default:
      break;
  }
}

void GameLayer::updateSceneEffect(float dt) {
  switch (Global::getInstance()->currentSceneID) {
    case FOG_CHAPTER:
      createFogLogic(dt);
      break;
    case DUST_CHAPTER:
      createDustLogic(dt);
      break;
    case FIREFLY_CHAPTER:
      createFireflyLogic(dt);
      break;
    default:
      break;
  }
}

void GameLayer::createFogLogic(float dt) {
  const int32_t now = getCurrentTime();
  if (!isSpawnDue(fogTime, now, FOG_INTERVAL_MS)) return;
  createFog(dt);
  // The time moves on even if createFog made nothing, so a failure is tried again after the
  // interval and not every frame. Dust and fireflies work the same way.
  fogTime = now;
}

void GameLayer::createDustLogic(float dt) {
  const int32_t now = getCurrentTime();
  if (!isSpawnDue(dustTime, now, DUST_INTERVAL_MS)) return;
  createDust(dt);
  dustTime = now;
}

void GameLayer::createFireflyLogic(float dt) {
  const int32_t now = getCurrentTime();
  if (!isSpawnDue(fireflyTime, now, FIREFLY_INTERVAL_MS)) return;
  createFirefly(dt);
  fireflyTime = now;
}

void GameLayer::createFog(float dt) {
  FogSprite* fog = FogSprite::createFogSprite(0);
  if (fog == nullptr || gameMap == nullptr) return;
  fog->setAnchorPoint(engine::Vec2(0, 0));
  fog->setFogMoveDirection(1, dt);
  // With the anchor at the lower left, x = -width puts the sprite just outside the map's left
  // edge: a fog 300 wide covers -300 to 0 and drifts in from there.
  const engine::Vec2 born(-fog->getFogWidth(), fog->randomBornY());
  // The birth point is stored in the sprite as well as used as its position, so the two must be
  // the same.
  fog->setBornCoord(born);
  fog->setPosition(born);
  gameMap->addChild(fog, AMBIENT_Z);
}

void GameLayer::createDust(float dt) {
  DustSprite* dust = DustSprite::createDustSprite();
  if (dust == nullptr || gameMap == nullptr) return;
  dust->setAnchorPoint(engine::Vec2(0, 0));
  dust->setDustMoveDirection(1, dt);
  // Starts left of the map as fog does, but at a fixed height instead of a random one.
  const engine::Vec2 born(-dust->getDustWidth(), DUST_BORN_Y);
  dust->setBornCoord(born);
  dust->setPosition(born);
  gameMap->addChild(dust, AMBIENT_Z);
}

void GameLayer::createFirefly(float /*dt*/) {
  if (gameMap == nullptr) return;
  // Unlike fog and dust, a firefly is given no position or direction here; it is added just as
  // createFirefly returns it.
  if (Firefly* firefly = Firefly::createFirefly()) gameMap->addChild(firefly, AMBIENT_Z);
}
