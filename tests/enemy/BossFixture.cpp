/*
 * Puts a boss on the fixture's map with its random draws decided beforehand, and lets a test steer
 * its HP, armour and animation ends. The constructor comes first: it loads the boss table that
 * setArmor edits and routes the lead's position and the boss deaths through the fixture's own
 * fields. Random values are drawn in the order they are pushed, so a roll has to be queued before
 * the call that uses it.
 */
#include "enemy/BossFixture.h"

#include "data/BossLoad.h"
#include "data/Global.h"
#include "engine/armature/ArmatureDataCache.h"
#include "front/common/GameMap.h"

namespace enemytest {

BossFixture::BossFixture() {
  BossLoad::getInstance()->loadJson();
  engine::ArmatureDataCache::getInstance().addArmatureFile("eb01.ExportJson");
  Global::getInstance()->boss = nullptr;
  Boss::isFirstUseAttackLv() = {false, true, true, true, true};
  // Starting from the current links keeps the ones not replaced here.
  EnemyLinks links = Enemy::links();
  links.leadPosition = [this] { return lead_; };
  links.appendBossDieEffect = [this](const engine::Vec2& position) { bossDeaths_.push_back(position); };
  Enemy::setLinks(std::move(links));
}

void BossFixture::TearDown() {
  if (shippedArmor_ >= 0) setArmor(shippedArmor_);
  Global::getInstance()->boss = nullptr;
  EnemyFixture::TearDown();
}

Boss* BossFixture::spawnBoss(engine::Vec2 position, int level, int dropRoll) {
  random().push(static_cast<uint32_t>(dropRoll % 10));
  random().push(static_cast<uint32_t>(dropRoll / 10 % 10));
  random().push(static_cast<uint32_t>(dropRoll / 100));
  Boss* boss = Boss::createBoss(0, level);
  if (boss == nullptr) return nullptr;
  boss->setPosition(position);
  map_->addChild(boss);
  return boss;
}

void BossFixture::complete(Boss* boss) {
  boss->animationEvent(boss->getArmature(), engine::MovementEventType::COMPLETE,
                       boss->getArmature()->getAnimation()->getCurrentMovementID());
}

void BossFixture::setHpPercent(Boss* boss, int percent) {
  BossProperty* property = boss->getBossProperty();
  // Emptying first makes the result independent of earlier damage: 20 percent of 10000 adds 2000
  // to 0.
  property->subHp(property->getCurrentHp());
  property->addHp(static_cast<int>(static_cast<int64_t>(property->getMaxHp()) * percent / 100));
}

void BossFixture::pushRoll(int roll) {
  random().push(static_cast<uint32_t>(roll % 10));
  random().push(static_cast<uint32_t>(roll / 10));
}

}  // namespace enemytest

namespace enemytest {

void BossFixture::setArmor(int armor) {
  // The loader owns its records as read-only; the test changes the one value and puts it back.
  auto* record = const_cast<BossBase*>(BossLoad::getInstance()->at(0));
  // Saved on the first call only; a second would take the test's own value for the shipped one.
  if (shippedArmor_ < 0) shippedArmor_ = record->armor;
  record->armor = armor;
}

}  // namespace enemytest
