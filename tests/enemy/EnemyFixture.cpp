/*
 * Prepares a stage on which single monsters can be tested without the rest of the game. The
 * constructor loads the tables and armatures, puts a map in the scene, resets the shared Global
 * values and installs callbacks that write what a monster reports into lists the tests read. Tests
 * then create monsters through spawn and drive them by frames or by complete. TearDown takes the
 * callbacks out again.
 */
#include "enemy/EnemyFixture.h"

#include "data/DropLoad.h"
#include "data/EnemyLoad.h"
#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Scene.h"
#include "front/common/GameMap.h"

namespace enemytest {

EnemyFixture::EnemyFixture() {
  EnemyLoad::getInstance()->loadJson();
  DropLoad::getInstance()->loadJson();
  auto& cache = engine::ArmatureDataCache::getInstance();
  // Creation fails for a monster whose armature is not cached, so all ten are added before any
  // spawn.
  for (int kind = 0; kind < 10; ++kind) cache.addArmatureFile("e0" + std::to_string(kind) + ".ExportJson");
  cache.addArmatureFile("ef03.ExportJson");
  map_ = GameMap::createGameMap("map0101");
  scene()->addChild(map_);
  Global* global = Global::getInstance();
  // Global is shared by all tests, so totals left by an earlier one would spoil the sums.
  global->stageGold = 0;
  global->stageBoxes = 0;
  global->wonDrops.clear();
  global->currentHeroIndex = 0;
  global->frameDelta = 1.0f / 60.0f;

  EnemyLinks links;
  // Makes a callback that only notes its name. It captures this fixture, so it must not outlive
  // it.
  auto record = [this](const char* name) { return [this, name](Enemy&) { calls_.push_back(name); }; };
  links.case1WaitInit = record("case1WaitInit");
  links.case1WaitOver = record("case1WaitOver");
  links.case2WaitOver = record("case2WaitOver");
  links.case1MoveOver = record("case1MoveOver");
  links.case2MoveOver = record("case2MoveOver");
  links.case2AttackOver = record("case2AttackOver");
  links.attackHitOver = record("attackHitOver");
  links.attackLoopOver = record("attackLoopOver");
  links.appendDigitalEffect = [this](int, int value, int direction, const engine::Rect&, const engine::Vec2&) {
    numbers_.push_back({value, direction});
  };
  links.updateTotalCombo = [this] { calls_.push_back("updateTotalCombo"); };
  // This callback gets no gold amount, and -1 marks such pick-ups in the list.
  links.appendUIEffect = [this](int, int sub, const engine::Vec2& position) { pickUps_.push_back({sub, -1, position}); };
  links.appendUIEffect2nd = [this](int, int sub, int gold, const engine::Vec2& position) {
    pickUps_.push_back({sub, gold, position});
  };
  for (int hero = 0; hero < 2; ++hero) {
    // The box is read at each call, so a test can move or remove a hero after setup.
    links.heroes[hero].body = [this, hero] { return heroBody_[hero]; };
    links.heroes[hero].updateHitState = [this, hero](int atkType, int damage, int direction) {
      strikes_.push_back({hero, false, atkType, damage, direction});
    };
    links.heroes[hero].updateBlastState = [this, hero](int atkType, int damage, int direction) {
      strikes_.push_back({hero, true, atkType, damage, direction});
    };
  }
  Enemy::setLinks(std::move(links));
}

void EnemyFixture::TearDown() {
  // The installed callbacks point to this fixture and must go before it is destroyed.
  Enemy::setLinks({});
  Global::getInstance()->wonDrops.clear();
  HeadlessFixture::TearDown();
}

Enemy* EnemyFixture::spawn(int id, engine::Vec2 position, int level, int dropRoll) {
  // Creation rolls the drop, so its digits are queued first, units before tens before hundreds:
  // 120 is pushed as 0, 2, 1.
  random().push(static_cast<uint32_t>(dropRoll % 10));
  random().push(static_cast<uint32_t>(dropRoll / 10 % 10));
  random().push(static_cast<uint32_t>(dropRoll / 100));
  Enemy* enemy = Enemy::createEnemy(id, level);
  if (enemy == nullptr) return nullptr;
  enemy->setPosition(position);
  map_->addChild(enemy);
  return enemy;
}

void EnemyFixture::complete(Enemy* enemy) {
  // Reports the current animation as finished at once, so a test need not step through its frames.
  enemy->animationEvent(enemy->getArmature(), engine::MovementEventType::COMPLETE,
                        enemy->getArmature()->getAnimation()->getCurrentMovementID());
}

}  // namespace enemytest
