/*
 * Resolves one strike against one hero in stages: box contact, hit roll, damage, then the hero's
 * reaction. Each stage can end the strike, so random numbers are drawn only after the boxes touch.
 * The striker's atkType decides whether the physical or the other set of stats is used throughout.
 */
#include "enemy/OpponentStrike.h"

#include <algorithm>
#include <cmath>

#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "enemy/Enemy.h"
#include "enemy/OpponentBoxes.h"
#include "engine/platform/Log.h"

void OpponentStrike::strikeHero(int which, const std::string& event, const engine::Rect& reach, const Striker& striker) {
  const EnemyLinks::HeroTarget& hero = Enemy::links().heroes[which];
  if (!hero.body) return;
  const std::optional<engine::Rect> body = hero.body();
  if (!body || !OpponentBoxes::touch(reach, *body)) return;
  Global* global = Global::getInstance();
  // The lead is the kind the player controls, the partner the other kind.
  const bool kindZero = (global->currentHeroIndex == 0) == (which == 0);
  const Property* property = kindZero ? global->heroProperty1 : global->heroProperty2;
  if (property == nullptr) return;
  const bool physical = striker.atkType == 0;
  const int hit = physical ? striker.hit : striker.mHit;
  const int avoid = physical ? property->getAvd() : property->getMAvd();
  const int defence = std::max(physical ? property->getDef() : property->getMDef(), 0);
  // Hit 100 against avoid 400, with the striker two levels lower, gives 10 + 100 - 20 - 10 = 80,
  // so rolls of 80 and above miss.
  double chance = std::floor(std::sqrt(static_cast<double>(std::max(hit, 0))) + 100.0 -
                             std::sqrt(static_cast<double>(std::max(avoid, 0))) +
                             5.0 * (striker.level - property->getCurrentLevel()));
  if (chance <= MIN_HIT_CHANCE) chance = MIN_HIT_CHANCE;
  const int units = getRandom(0, 9);
  const int roll = units + 10 * getRandom(0, 9);
  if (roll >= chance) {
    engine::log(which == 0 ? "未击中主角" : "未击中伙伴");
    return;
  }
  const float factor = getEleRelationship(striker.ele, striker.eleForce, property->getEle(), property->getEleForce());
  // With both factors 1, an atk of 100 deals 100 at defence 0 and 50 at defence 9999. Defence was
  // raised to at least 0, so the divisor never drops below 9999.
  const float value = static_cast<float>(striker.atk) * factor * striker.actionFactor * 9999.0f /
                      static_cast<float>(defence + 9999);
  const int damage = std::max(static_cast<int>(value), 0);
  if (event == attackRectName[0]) {
    if (hero.updateHitState) hero.updateHitState(striker.atkType, damage, striker.direction);
  } else if (hero.updateBlastState) {
    hero.updateBlastState(striker.atkType, damage, striker.direction);
  }
}
