/*
 * Joins monsters, boss, effects and attack objects to the battle world through factories and
 * callbacks, so that those classes need not know where the world or the heroes are kept. install()
 * registers the factories, fills one EnemyLinks and one BulletLinks, and hands each over whole.
 * The callbacks look up the current layer, hero or boss in Global whenever they run instead of
 * capturing it at install time, so a single installation serves one room after another. When the
 * object looked up is null, they do nothing or answer with an empty result.
 */
#include "enemy/EnemySubsystem.h"

#include "battle/world/Box.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "enemy/Boss.h"
#include "enemy/Bullet.h"
#include "enemy/Effect.h"
#include "enemy/Enemy.h"
#include "hero/Hero.h"

namespace {

// The battle world of the running room; the links do nothing between rooms.
GameLayer* world() { return Global::getInstance()->gameLayer; }

}  // namespace

void EnemySubsystem::install() {
  GameLayer::setEnemyFactory([](int enemyId, int level) {
    Enemy* enemy = Enemy::createEnemy(enemyId, level);
    // A failed creation is passed on as a null enemy with type 0; the test keeps the property from
    // being read through null.
    return GameLayer::SpawnedEnemy{enemy, enemy != nullptr ? enemy->getEnemyProperty()->getType() : 0};
  });
  GameLayer::setEffectFactory(
      [](int id, int variant) -> CombatEffect* { return Effect::createEffect(static_cast<EFFECT_ID>(id), variant); });

  // This is a working copy: Enemy sees none of the changes until setLinks below. Starting from the
  // present links keeps fields that are not assigned here, and the assignments after installAi win
  // over anything it put in the same field.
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
  addBossLinks(links);
  // These lambdas capture nothing, which is what lets them convert to the plain function pointer
  // heroTarget takes.
  links.heroes[0] = heroTarget([] { return Global::getInstance()->leadHero; });
  links.heroes[1] = heroTarget([] { return Global::getInstance()->partnerHero; });
  Enemy::setLinks(std::move(links));

  GameLayer::setBulletFactory(
      [](int heroKind, int bulletKind, int variant, int facing, const engine::Vec2& position) -> engine::Node* {
        Bullet* bullet = Bullet::createHeroBullet(heroKind, bulletKind, variant, facing);
        if (bullet == nullptr) return nullptr;
        // The birth point and the current position start out equal.
        bullet->setBornCoord(position);
        bullet->setPosition(position);
        return bullet;
      });
  Bullet::setLinks(bulletLinks());
}

BulletLinks EnemySubsystem::bulletLinks() {
  BulletLinks links;
  // Builds a new vector for each call, so the caller's walk is not disturbed if the layer's own
  // list changes meanwhile. The pointers still refer to the layer's boxes and pass no ownership.
  links.boxes = [] {
    std::vector<Box*> boxes;
    if (GameLayer* layer = world()) boxes.assign(layer->getBoxes().begin(), layer->getBoxes().end());
    return boxes;
  };
  links.monsters = [] {
    std::vector<Enemy*> monsters;
    if (GameLayer* layer = world()) {
      for (BattleOpponent* opponent : layer->getEnemies()) {
        // Opponents that are not an Enemy are left out; the boss is reached through the separate
        // boss link.
        if (auto* enemy = dynamic_cast<Enemy*>(opponent)) monsters.push_back(enemy);
      }
    }
    return monsters;
  };
  addLeadHeroLinks(links);
  addBossTarget(links);
  links.createBullet = [](int owner, int kind, int variant, const engine::Vec2& position, float rotation) {
    if (GameLayer* layer = world()) layer->createBullet(owner, kind, variant, position, rotation);
  };
  links.createAtSlow = [] {
    if (GameLayer* layer = world()) layer->createAtSlow();
  };
  links.appendHitEffect = [](bool big, const engine::Rect& area, const engine::Vec2& position) {
    if (GameLayer* layer = world()) layer->appendHitEffect(big, area, position);
  };
  links.initScreenShake = [] {
    if (GameLayer* layer = world()) {
      // The shake belongs to the scene, not the layer, so it happens only while the layer's parent
      // is a GameScene.
      if (auto* scene = dynamic_cast<GameScene*>(layer->getParent())) scene->initScreenShake();
    }
  };
  links.appendImpactHitEffectInit = [] {
    if (GameLayer* layer = world()) layer->appendImpactHitEffectInit();
  };
  links.playEffect = [](const std::string& sound) { Global::getInstance()->playEffect(sound); };
  return links;
}

// Keeps the finder, not the hero it finds, and calls it anew for each query or strike. A hero
// replaced between two strikes is therefore followed, and one that is gone gives no body and takes
// no hit.
EnemyLinks::HeroTarget EnemySubsystem::heroTarget(Hero* (*hero)()) {
  EnemyLinks::HeroTarget target;
  target.body = [hero]() -> std::optional<engine::Rect> {
    const Hero* struck = hero();
    if (struck == nullptr) return std::nullopt;
    return struck->getBlockCollision(struck->getPosition());
  };
  target.updateHitState = [hero](int atkType, int damage, int direction) {
    if (Hero* struck = hero()) struck->updateHitState(atkType, damage, direction);
  };
  target.updateBlastState = [hero](int atkType, int damage, int direction) {
    if (Hero* struck = hero()) struck->updateBlastState(atkType, damage, direction);
  };
  return target;
}

std::optional<engine::Vec2> EnemySubsystem::leadHeroPosition() {
  const Hero* lead = Global::getInstance()->leadHero;
  if (lead == nullptr) return std::nullopt;
  return lead->getPosition();
}

void EnemySubsystem::addLeadHeroLinks(BulletLinks& links) {
  links.leadHeroPosition = []() -> std::optional<engine::Vec2> {
    GameLayer* layer = Global::getInstance()->gameLayer;
    if (layer == nullptr || layer->getLeadHero() == nullptr) return std::nullopt;
    return layer->getLeadHero()->getPosition();
  };
  links.leadHeroUpdateState = [](int state) {
    if (GameLayer* layer = Global::getInstance()->gameLayer; layer != nullptr && layer->getLeadHero() != nullptr) {
      layer->getLeadHero()->updateState(state);
    }
  };
}

void EnemySubsystem::addBossLinks(EnemyLinks& links) {
  GameLayer::setBossLinks({[](int bossId, int level) -> BattleOpponent* {
                             Boss* boss = Boss::createBoss(bossId, level);
                             // Global::boss is what addBossTarget's link reads later; a failed
                             // creation leaves its former value in place.
                             if (boss != nullptr) Global::getInstance()->boss = boss;
                             return boss;
                           },
                           [](BattleOpponent& boss, int aiState) {
                             if (auto* made = dynamic_cast<Boss*>(&boss)) made->updateAIState(aiState);
                           }});
  links.appendBossDieEffect = [](const engine::Vec2& position) {
    if (GameLayer* layer = world()) layer->appendBossDieEffect(position);
  };
}

// Describes the boss as it is at the moment of the call: boxes, position and stats are taken then,
// so a caller needs a new target to see later changes. The two callbacks hold the bare boss
// pointer, so a target must not be used after the boss is destroyed.
void EnemySubsystem::addBossTarget(BulletLinks& links) {
  links.boss = []() -> std::optional<BulletLinks::BossTarget> {
    Boss* boss = Global::getInstance()->boss;
    // A dead boss stops being a target even while Global still points to it.
    if (boss == nullptr || boss->getDead()) return std::nullopt;
    const engine::Vec2 at = boss->getPosition();
    const BossProperty* values = boss->getBossProperty();
    return BulletLinks::BossTarget{
        boss->getBlockCollision(at),
        boss->getIgnoreCollision(at),
        boss->getCenterHalfBlockCollision(at),
        at,
        BulletTarget{values->getCurrentLevel(), values->getEle(), values->getEleForce(), values->getDef(),
                     values->getMDef(), values->getAvd(), values->getMAvd()},
        [boss](int direction) { boss->updateDirection(direction); },
        [boss](int kind, int damage) { boss->updateBlowState(kind, damage); }};
  };
}
