#include "enemy/EnemySubsystem.h"

#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "enemy/Effect.h"
#include "enemy/Enemy.h"

namespace {

// The battle world of the running room; the links do nothing between rooms.
GameLayer* world() { return Global::getInstance()->gameLayer; }

}  // namespace

void EnemySubsystem::install() {
  GameLayer::setEnemyFactory([](int enemyId, int level) {
    Enemy* enemy = Enemy::createEnemy(enemyId, level);
    return GameLayer::SpawnedEnemy{enemy, enemy != nullptr ? enemy->getEnemyProperty()->getType() : 0};
  });
  GameLayer::setEffectFactory(
      [](int id, int variant) -> CombatEffect* { return Effect::createEffect(static_cast<EFFECT_ID>(id), variant); });

  EnemyLinks links = Enemy::links();
  Enemy::installAi(links);
  links.leadPosition = &EnemySubsystem::leadHeroPosition;
  links.appendDigitalEffect = [](int style, int value, int direction, const engine::Rect& body, const engine::Vec2& position) {
    if (GameLayer* layer = world()) layer->appendDigitalEffect(style, value, direction, body, position);
  };
  links.updateTotalCombo = [] {
    if (GameLayer* layer = world()) layer->updateTotalCombo();
  };
  links.appendUIEffect = [](int type, int sub, const engine::Vec2& position) {
    if (GameLayer* layer = world()) layer->appendUIEffect(type, sub, position);
  };
  links.appendUIEffect2nd = [](int type, int sub, int gold, const engine::Vec2& position) {
    if (GameLayer* layer = world()) layer->appendUIEffect2nd(type, sub, gold, position);
  };
  Enemy::setLinks(std::move(links));
}
