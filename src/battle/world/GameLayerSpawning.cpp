// The battle world's spawning, room-clear test and group pause.

#include <utility>

#include "battle/world/GameLayer.h"

#include "battle/effects/DigitalEffect.h"
#include "battle/effects/UIEffect.h"
#include "data/Global.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

namespace {

// Fills the room with monsters, replaces them as they go, decides when the fight is over and
// pauses or resumes those in it. initRefreshInfo has to run first, because it hands the spawner
// the tiles and entries that later refills draw on. A live monster is held in three places, as a
// child of the map, in `enemies` and in the spawner's count, so adding or removing one must keep
// them in step. A cleared room moves the flow on through endProcess4th.
constexpr size_t ENTRY_ID = 0;
constexpr size_t ENTRY_LEVEL = 2;
// The refills' spawn puff: combat effect 3, variant 1, untagged.
constexpr int SPAWN_PUFF_ID = 3;
constexpr int SPAWN_PUFF_VARIANT = 1;

// The static is built on the first call and outlives the rooms, so one installation serves each
// later room.
GameLayer::EnemyFactory& enemyFactory() {
  static GameLayer::EnemyFactory factory;
  return factory;
}

GameLayer::BossLinks& bossLinks() {
  static GameLayer::BossLinks links;
  return links;
}

uint32_t drawRandom() { return engine::Platform::nextRandom(); }

}  // namespace

void GameLayer::setEnemyFactory(EnemyFactory factory) { enemyFactory() = std::move(factory); }

void GameLayer::setBossLinks(BossLinks links) { bossLinks() = std::move(links); }

void GameLayer::createBoss() {
  if (!isBossRoom() || !bossLinks().createBoss) return;
  // Room type 3 is the hidden-boss room and gets level 3; the other boss room gets level 1.
  const int level = roomType() == 3 ? HIDDEN_BOSS_LEVEL : BOSS_LEVEL;
  BattleOpponent* boss = bossLinks().createBoss(BOSS_ID, level);
  if (boss == nullptr) {
    engine::logError("GameLayer: boss %d at level %d cannot be made; the room clears with its monsters", BOSS_ID, level);
    // Without this flag removeEnemyLogic would find no boss, return early each frame and never
    // clear the room.
    bossMissing = true;
    return;
  }
  boss->setPosition(gameMap->positionForTileCoord(BOSS_TILE));
  gameMap->addChild(boss, ENEMY_Z, BOSS_TAG);
}

void GameLayer::startBossAi() {
  BattleOpponent* boss = mapBoss();
  if (boss != nullptr && bossLinks().updateAIState) bossLinks().updateAIState(*boss, 0);
}

void GameLayer::initRefreshInfo() {
  const engine::Size tiles = gameMap->getMapSize();
  const engine::TMXLayer* block = gameMap->getBlockLayer();
  // The spawner is given just the property names of a tile, not their values. A gid of 0 is an
  // empty tile and gives no names, and so does every tile when the map has no block layer.
  spawner.scanTiles(static_cast<int>(tiles.width), static_cast<int>(tiles.height), [&](int x, int y) {
    std::vector<std::string> keys;
    const uint32_t gid = block ? block->getTileGIDAt(x, y) : 0;
    if (gid == 0) return keys;
    for (const auto& [key, value] : gameMap->getPropertiesForGID(gid)) keys.push_back(key);
    return keys;
  });
  const Global* global = Global::getInstance();
  const Dungeons& stage = *global->currentDungeons;
  const int room = global->roomIndex;
  const int maxAlive = stage.getMaxEnemyCount(room);
  std::vector<SpawnEntry> entries;
  // With a limit below 1 the entries stay empty, so the room starts with nothing to spawn.
  if (maxAlive >= 1) {
    for (int k = 0; k < stage.getEnemyTypeCount(room); ++k) entries.push_back(stage.getEnemyConfig(room, k));
  }
  spawner.setRoom(maxAlive, std::move(entries));
  // Comes last because spawnEnemy picks from the scanned tiles. The first wave appears without a
  // puff; refills pass true and get one.
  spawner.spawnFirstWave([this](const SpawnEntry& entry) { return spawnEnemy(entry, false); });
}

void GameLayer::refreshEnemyLogic() {
  spawner.refill(drawRandom, [this](const SpawnEntry& entry) { return spawnEnemy(entry, true); });
}

// A false return tells the spawner that this monster counts as spawned and already gone, so one
// that cannot be made does not hold up the clear.
bool GameLayer::spawnEnemy(const SpawnEntry& entry, bool withPuff) {
  const int id = entry[ENTRY_ID];
  const int level = entry[ENTRY_LEVEL];
  if (!enemyFactory()) {
    static bool reported = false;
    if (!reported) engine::logWarning("GameLayer: no monster can be made yet; each counts as spawned and gone");
    reported = true;
    return false;
  }
  const SpawnedEnemy made = enemyFactory()(id, level);
  if (made.enemy == nullptr) {
    engine::logError("GameLayer: monster %d at level %d cannot be made; it counts as spawned and gone", id, level);
    return false;
  }
  const bool needsTile = made.type == RoomSpawner::GROUND_TYPE || made.type == RoomSpawner::AIR_TYPE;
  if (needsTile) {
    // Drawn before the monster is added to the map or to `enemies`, so a failed draw leaves
    // neither to undo.
    const std::optional<engine::Vec2> tile = spawner.pickTile(made.type, drawRandom);
    if (!tile) {
      engine::logError("GameLayer: map %s has no spawn tile for monster %d of type %d; it counts as spawned and gone",
                       Global::getInstance()->roomMapName.c_str(), id, made.type);
      return false;
    }
    made.enemy->setPosition(gameMap->positionForTileCoord(*tile));
  }
  gameMap->addChild(made.enemy, ENEMY_Z);
  enemies.pushBack(made.enemy);
  if (withPuff && needsTile) {
    // The puff hangs on this layer while the monster hangs on the map, hence the conversion to a
    // screen point.
    addCombatEffect(SPAWN_PUFF_ID, SPAWN_PUFF_VARIANT, screenPosition(made.enemy->getPosition()), engine::Node::INVALID_TAG);
  }
  return true;
}

BattleOpponent* GameLayer::mapBoss() const { return dynamic_cast<BattleOpponent*>(mapChild(BOSS_TAG)); }

void GameLayer::removeEnemyLogic() {
  // Walks backwards because erase(i) shifts only the entries behind i, which were already visited:
  // with 1 and 2 dead out of three, 2 goes first and 1 keeps its index. An empty list skips the
  // body.
  for (size_t i = enemies.size(); i-- > 0;) {
    BattleOpponent* enemy = enemies.at(i);
    if (!enemy->getDead()) continue;
    gameMap->removeChild(enemy, true);
    enemies.erase(i);
    spawner.monsterRemoved();
  }
  if (!spawner.isCleared(enemies.size())) return;
  if (isBossRoom()) {
    // The boss on the map is Global::boss; once it is taken off, later frames stop here.
    BattleOpponent* boss = mapBoss();
    if (boss != nullptr) {
      // A living boss holds the room open even when no monsters are left.
      if (!boss->getDead()) return;
      gameMap->removeChild(boss, true);
      // Reset together with the removal, so the global pointer does not outlast the boss's place
      // on the map.
      Global::getInstance()->boss = nullptr;
    } else if (bossMissing) {
      // Used up here, so the clear runs once; the next frame takes the return below.
      bossMissing = false;
    } else {
      return;
    }
  }
  engine::log("敌人死光了");
  endProcess4th();
}

void GameLayer::pauseEnemyLogic() {
  for (BattleOpponent* enemy : enemies) {
    if (enemy->getDead()) continue;
    engine::log("暂停");
    enemy->setPause();
  }
}

void GameLayer::resumeEnemyLogic() {
  for (BattleOpponent* enemy : enemies) {
    if (enemy->getDead()) continue;
    engine::log("恢复");
    enemy->setResume();
  }
}

void GameLayer::pauseHeroLogic() {
  if (leadHeroHooks.setPaused) leadHeroHooks.setPaused(true);
}

void GameLayer::resumeHeroLogic() {
  if (leadHeroHooks.setPaused) leadHeroHooks.setPaused(false);
}

void GameLayer::setOpponentsPaused(bool paused) {
  // createBoss puts the boss on the map but not in `enemies`, so the monster loops do not reach
  // it.
  if (BattleOpponent* boss = mapBoss()) paused ? boss->setPause() : boss->setResume();
  paused ? pauseEnemyLogic() : resumeEnemyLogic();
}

void GameLayer::setPause() {
  // Only the outermost pause does the work: after two calls, the first setResume returns early and
  // the second restarts the room.
  if (!pauseCount.pause()) return;
  pause();
  setEffectsPaused(true);
  setOpponentsPaused(true);
  // Called on the heroes directly, since the pause hook covers the lead alone.
  for (Hero* hero : {leadHero, partnerHero}) {
    if (hero != nullptr) hero->setPause();
  }
}

void GameLayer::setResume() {
  if (!pauseCount.resume()) return;
  resume();
  setEffectsPaused(false);
  setOpponentsPaused(false);
  for (Hero* hero : {leadHero, partnerHero}) {
    if (hero != nullptr) hero->setResume();
  }
}

void GameLayer::setEffectsPaused(bool paused) {
  if (!paused) {
    // Goes through the recorded list, not the present children, so an effect added during the
    // pause is not resumed without having been stopped.
    for (engine::Node* effect : pausedEffects) {
      if (auto* ui = dynamic_cast<UIEffect*>(effect)) ui->setResume();
      if (auto* digits = dynamic_cast<DigitalEffect*>(effect)) digits->setResume();
    }
    pausedEffects.clear();
    return;
  }
  // The banners and numbers hang on the battle world, the pick-ups on its map.
  for (engine::Node* parent : {static_cast<engine::Node*>(this), static_cast<engine::Node*>(gameMap)}) {
    if (parent == nullptr) continue;
    for (engine::Node* child : parent->getChildren()) {
      if (auto* ui = dynamic_cast<UIEffect*>(child)) {
        ui->setPause();
        pausedEffects.pushBack(child);
      } else if (auto* digits = dynamic_cast<DigitalEffect*>(child)) {
        digits->setPause();
        pausedEffects.pushBack(child);
      }
    }
  }
}

std::optional<engine::Rect> GameLayer::getLeadHeroBody() const {
  // Calling an empty std::function throws, so a missing hook is answered with nullopt, the same as
  // having no lead.
  return leadHeroHooks.body ? leadHeroHooks.body() : std::nullopt;
}

int GameLayer::getLeadHeroStartLevel() const {
  if (!leadHeroHooks.startLevel) {
    engine::logWarning("GameLayer: no lead hero to grade the clear; grade 1");
    return 1;
  }
  const int grade = leadHeroHooks.startLevel();
  if (grade >= 1 && grade <= 3) return grade;
  engine::logWarning("GameLayer: clear grade %d is outside 1..3; grade 1", grade);
  return 1;
}

void GameLayer::leadHeroAddPointTint(int kind) const {
  if (leadHeroHooks.addPointTint) leadHeroHooks.addPointTint(kind);
}
