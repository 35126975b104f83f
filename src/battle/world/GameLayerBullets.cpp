// The hero attack objects the battle world puts on the room map.

#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "engine/platform/Log.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

namespace {

// Makes hero attack objects with a factory that all rooms share and hangs each one on the room
// map, so it moves with the map. The rotated and the moving form both go through the plain
// createBullet, so a null result and the choice of facing are settled there for all of them.
GameLayer::BulletFactory& bulletFactory() {
  static GameLayer::BulletFactory factory;
  return factory;
}

}  // namespace

void GameLayer::setBulletFactory(BulletFactory factory) { bulletFactory() = std::move(factory); }

engine::Node* GameLayer::createBullet(int heroKind, int bulletKind, int variant, const engine::Vec2& position) {
  if (!bulletFactory()) {
    engine::logWarning("GameLayer: no attack-object factory; attack object %d of hero kind %d left out", bulletKind,
                       heroKind);
    return nullptr;
  }
  // Tested before the factory runs, so no object is made that would have no parent.
  if (gameMap == nullptr) return nullptr;
  // Any kind but the controlled one reads the partner: with currentHeroIndex 0, kind 1 takes
  // partnerHero's facing.
  const Hero* hero = heroKind == Global::getInstance()->currentHeroIndex ? leadHero : partnerHero;
  const int facing = hero != nullptr ? hero->getDirection() : 1;
  engine::Node* bullet = bulletFactory()(heroKind, bulletKind, variant, facing, position);
  if (bullet != nullptr) gameMap->addChild(bullet, BULLET_Z);
  return bullet;
}

engine::Node* GameLayer::createBullet(int heroKind, int bulletKind, int variant, const engine::Vec2& position,
                                      float rotation) {
  engine::Node* bullet = createBullet(heroKind, bulletKind, variant, position);
  if (bullet != nullptr) bullet->setRotation(rotation);
  return bullet;
}

engine::Node* GameLayer::createMoveBullet(int heroKind, int bulletKind, int variant, const engine::Vec2& position) {
  return createBullet(heroKind, bulletKind, variant, position);
}
