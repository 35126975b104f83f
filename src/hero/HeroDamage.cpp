// The hero's side of the fight beyond its own attacks: the hits it takes, with invincibility,
// super armour and knock-back, the clear rating from the damage taken, the sword hero's
// screen-wide skill hit, the pick-up flashes, the status effects and the auras.

#include <algorithm>
#include <cmath>

#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "enemy/Enemy.h"
#include "engine/platform/Log.h"
#include "front/common/SpawnTiming.h"
#include "hero/Buff.h"
#include "hero/Debuff.h"
#include "hero/Hero.h"

namespace {

// Open states lose HP and are knocked back, armoured ones lose HP but carry on with their move,
// and immune ones ignore the hit altogether.
enum class HitClass { Open, Armoured, Immune };

// Reaction class of a state for incoming damage, by kind; every state not listed is immune.
constexpr std::array<int, 14> OPEN_STATES_1ST = {0, 1, 4, 6, 7, 11, 12, 13, 14, 15, 16, 18, 20, 22};
// States 14, 15 and 16 are open for the sword fighter but missing here and from the armoured list,
// so the staff fighter is immune in them.
constexpr std::array<int, 11> OPEN_STATES_2ND = {0, 1, 4, 6, 7, 11, 12, 13, 18, 20, 22};
constexpr std::array<int, 9> ARMOURED_STATES = {5, 17, 19, 21, 24, 26, 28, 30, 32};

// The open list of the kind is asked first; the armoured list is common to both kinds.
HitClass hitClass(int kind, int state) {
  if (kind == 0 ? isOneOf(state, OPEN_STATES_1ST) : isOneOf(state, OPEN_STATES_2ND)) return HitClass::Open;
  if (isOneOf(state, ARMOURED_STATES)) return HitClass::Armoured;
  return HitClass::Immune;
}

// d1 + 10 × d2, the units drawn first.
int percentRoll() {
  // Drawn in a statement of its own because C++ does not fix the order in which the two operands
  // of a sum are evaluated. A 7 followed by a 3 gives 37.
  const int units = getRandom(0, 9);
  return units + 10 * getRandom(0, 9);
}

constexpr const char* HIT_SOUND = "hit001.mp3";

}  // namespace

// ---------------------------------------------------------------- hits taken

void Hero::updateHitState(int hitKind, int damage, int attackerDirection) {
  // The kind of hit is passed along, but the methods for both fighters ignore it: what counts is
  // whether the hit launches.
  if (heroID == 0) {
    hero1stUpdateHitState(hitKind, damage, attackerDirection);
  } else if (heroID == 1) {
    hero2ndUpdateHitState(hitKind, damage, attackerDirection);
  }
}

void Hero::updateBlastState(int hitKind, int damage, int attackerDirection) {
  if (heroID == 0) {
    hero1stUpdateBlastState(hitKind, damage, attackerDirection);
  } else if (heroID == 1) {
    hero2ndUpdateBlastState(hitKind, damage, attackerDirection);
  }
}

void Hero::hero1stUpdateHitState(int /*hitKind*/, int damage, int attackerDirection) {
  takeHit(false, damage, attackerDirection);
}

void Hero::hero2ndUpdateHitState(int /*hitKind*/, int damage, int attackerDirection) {
  takeHit(false, damage, attackerDirection);
}

void Hero::hero1stUpdateBlastState(int /*hitKind*/, int damage, int attackerDirection) {
  takeHit(true, damage, attackerDirection);
}

void Hero::hero2ndUpdateBlastState(int /*hitKind*/, int damage, int attackerDirection) {
  takeHit(true, damage, attackerDirection);
}

// Resolves one hit in stages: refusal, HP loss, death, invincibility and finally the knock-back.
// An early return at one stage skips the rest, so a deadly hit brings no invincibility and an
// armoured state no push.
void Hero::takeHit(bool blast, int damage, int attackerDirection) {
  if (isGod) return;
  Property* statistics = property();
  if (statistics == nullptr) return;
  // A negative value would otherwise lower damageTaken and improve the rating.
  damage = std::max(damage, 0);
  // Placed before the immunity test, so a partner starts to fight back even when the hit itself
  // does nothing.
  if (!blast && isPartner && statistics->getCurrentHp() > 0 && opponentInFightRange()) setAiState(PAI_Fight);
  const HitClass reaction = hitClass(heroID, getState());
  if (reaction == HitClass::Immune) return;
  // Has to run before subHp, because it limits the loss to the HP still left.
  updateHeroLossHp(damage);
  // A launching hit costs HP but does not lower the clear rating.
  if (!blast) damageTaken += damage;
  statistics->subHp(damage);
  if (GameLayer* world = Global::getInstance()->gameLayer) {
    world->appendDigitalEffect(0, damage, direction, getBlockCollision(getPosition()), getPosition());
  }
  if (statistics->getCurrentHp() <= 0) {
    updateState(hsDead);
    return;
  }
  // Begins the invincibility before the reaction is looked at, so a hit taken in an armoured state
  // grants it too.
  setGod();
  if (reaction != HitClass::Open) return;
  // A roll equal to the armour still holds: with armour 20 a roll of 20 keeps the hero standing
  // and 21 does not. The log lines record whether the hero stood firm.
  if (statistics->getArmor() >= percentRoll()) {
    engine::log("触发稳如泰山");
    return;
  }
  engine::log("未触发稳如泰山");
  // Turns the hero to face against the attacker's direction. An attacker facing right (1) leaves
  // the hero facing left (0), and the pushes below then drive the hero to the right, away from the
  // blow.
  updateDirection(attackerDirection != 1 ? 1 : 0);
  if (blast) {
    updateState(hsBlast);
    // Uses the facing set just above and adds to the velocity, so the flight goes on over later
    // frames, while hitOffset moves the hero by one frame's step.
    velocity.x += direction == 0 ? BLAST_PUSH_SPEED : -BLAST_PUSH_SPEED;
  } else {
    updateState(hsHit);
    hitOffset(Global::getInstance()->frameDelta);
  }
}

// Speed times frame time gives the distance, so a frame of 0.02 s moves the hero a fiftieth of the
// speed. The target goes through collision detection before the step is applied.
void Hero::hitOffset(float frameTime) {
  const float speed = direction == 0 ? HIT_PUSH_SPEED : -HIT_PUSH_SPEED;
  nextPosition = getPosition() + engine::Vec2(speed * frameTime, 0);
  applyStep(attackCollisionDetection(mapSizeInPixels(), nextPosition));
}

void Hero::updateHeroLossHp(int damage) {
  Global* global = Global::getInstance();
  // The stage total follows the controlled hero, so a partner of the other kind does not add to
  // it.
  if (heroID != global->currentHeroIndex) return;
  const Property* statistics = property();
  if (statistics == nullptr) return;
  // Caps the loss at the HP left: with 30 HP a hit of 50 adds 30. damageTaken, by contrast,
  // receives the full 50.
  global->stageHpLost += std::clamp(damage, 0, std::max(statistics->getCurrentHp(), 0));
}

bool Hero::opponentInFightRange() {
  // The range table is indexed by kind, so other values must leave first.
  if (heroID != 0 && heroID != 1) return false;
  const AiRange& range = AI_FIGHT_RANGE[static_cast<size_t>(heroID)];
  return isCheckEnemy(range.x, range.y);
}

int Hero::getStartLevel() const {
  const Property* statistics = property();
  // Also keeps the division below from dividing by zero.
  if (statistics == nullptr || statistics->getMaxHp() < 1) {
    engine::logWarning("Hero: kind %d has no maximum HP to rate the damage it took; rated 1", heroID);
    return 1;
  }
  // With 150 damage taken and 1000 maximum HP the ratio is 0.15. A ratio equal to a limit falls
  // into the lower rating, and one above 1 is possible because overkill is counted.
  const float ratio = static_cast<float>(damageTaken) / static_cast<float>(statistics->getMaxHp());
  if (ratio < RATING_3_BELOW) return 3;
  if (ratio < RATING_2_BELOW) return 2;
  return 1;
}

// ---------------------------------------------------------------- the screen-wide skill hit

void Hero::hitAllEnemyLogic() {
  // Strikes the living monsters with the sword hero's statistics, whatever their distance. The
  // attack type picks the pair of values used: physical attack against defence, or magic attack
  // against magic defence.
  Global* global = Global::getInstance();
  const Property* sword = global->heroProperty1;
  GameLayer* world = global->gameLayer;
  if (sword == nullptr || world == nullptr) return;
  const bool physical = sword->getAType() == 0;
  const double attack = physical ? sword->getAtk() : sword->getMAtk();
  // A copy: a monster's hit may change the battle world's list.
  const engine::Vector<BattleOpponent*> opponents = world->getEnemies();
  for (BattleOpponent* opponent : opponents) {
    // Opponents that are not of type Enemy fail the cast and are left alone.
    auto* monster = dynamic_cast<Enemy*>(opponent);
    if (monster == nullptr || monster->getDead()) continue;
    global->playEffect(HIT_SOUND);
    const EnemyProperty* target = monster->getEnemyProperty();
    const engine::Rect centre = monster->getCenterHalfBlockCollision(monster->getPosition());
    // Cut off at 0, since the square root of a negative defence would not be a number.
    const double defence = std::max(physical ? target->getDef() : target->getMDef(), 0);
    const double relation =
        getEleRelationship(sword->getEle(), sword->getEleForce(), target->getEle(), target->getEleForce());
    // With attack 200, ignore 0, defence 100 and relation 1 this gives 200 * (100 - 10) / 100 =
    // 180. The square root makes high defence count for less and less: 400 takes off 20 percent,
    // not 40.
    const double value = std::floor(attack * ((sword->getIgnore() + 100) - std::sqrt(defence)) / 100 * relation);
    int damage = std::max(static_cast<int>(value), 0);
    // A critical hit multiplies the finished damage as a percentage: 180 with a critAdd of 150
    // becomes 270. It also brings slow motion and a shaken screen.
    if (percentRoll() < sword->getCrit()) {
      world->createAtSlow();
      if (global->gameScene != nullptr) global->gameScene->initScreenShake();
      world->appendHitEffect(true, centre, monster->getPosition());
      damage = static_cast<int>(static_cast<float>(damage) * static_cast<float>(sword->getCritAdd()) / 100.0f);
    } else {
      world->appendHitEffect(false, centre, monster->getPosition());
    }
    // Turned against the hero's direction before the blast is set, so the monster faces the blow.
    monster->updateDirection(direction == 0 ? 1 : 0);
    monster->hitSetState(ht_blast, damage);
  }
}

// ---------------------------------------------------------------- tints

engine::Color3B Hero::getTint() const {
  // The casts keep the low eight bits, so the stored channels must stay within 0 to 255. The
  // clamps in pulse and stepPointFlash see to that.
  return engine::Color3B(static_cast<uint8_t>(tintRed), static_cast<uint8_t>(tintGreen),
                         static_cast<uint8_t>(tintBlue));
}

// Stores the channels without showing them; applyTint puts them on the figure.
void Hero::setTint(int red, int green, int blue) {
  tintRed = red;
  tintGreen = green;
  tintBlue = blue;
}

void Hero::applyTint() { armature->setColor(getTint()); }

// Sends two channels up and down between PULSE_LOW and 255. The first decides when to turn round,
// so both should start at the same value, as the callers' setTint does with 150.
void Hero::pulse(int& first, int& second) {
  const int step = isTintRising ? PULSE_STEP : -PULSE_STEP;
  first = std::clamp(first + step, PULSE_LOW, 255);
  second = std::clamp(second + step, PULSE_LOW, 255);
  if (isTintRising && first >= 255) isTintRising = false;
  if (!isTintRising && first <= PULSE_LOW) isTintRising = true;
  applyTint();
}

void Hero::initHeroAddPoint(int type) {
  // Stun, burn and freeze take precedence over the tint, so a pick-up shows no flash while one of
  // them lasts.
  if (isStun || isBurn || isFreeze) return;
  if (type != ADD_POINT_RED && type != ADD_POINT_BLUE) return;
  setTint(255, 255, 255);
  addPointType = type;
  const int32_t now = getCurrentTime();
  isTintRising = true;
  if (type == ADD_POINT_RED) {
    isRedPoint = true;
    redPointStartTime = now;
    // Red stays full while the other two channels drop to 150. stepPointFlash then raises those
    // two until the figure is back to white.
    setTint(255, 150, 150);
  } else {
    isBluePoint = true;
    bluePointStartTime = now;
    setTint(150, 150, 255);
  }
  applyTint();
}

void Hero::updateHeroAddPoint() {
  if (isStun || isBurn || isFreeze) return;
  const int32_t now = getCurrentTime();
  if (isRedPoint) updateRedPointColor(now);
  if (isBluePoint) updateBluePointColor(now);
}

// Passes the channels that were lowered, green and blue; the blue flash passes red and green.
void Hero::updateRedPointColor(int32_t now) { stepPointFlash(isRedPoint, redPointStartTime, tintGreen, tintBlue, now); }

void Hero::updateBluePointColor(int32_t now) { stepPointFlash(isBluePoint, bluePointStartTime, tintRed, tintGreen, now); }

void Hero::stepPointFlash(bool& running, int32_t startTime, int& first, int& second, int32_t now) {
  // running refers to isRedPoint or isBluePoint, so clearing it here ends the flash for
  // updateHeroAddPoint. Setting white at the end covers a fade that had not finished.
  if (elapsedMillis(startTime, now) > static_cast<uint32_t>(ADD_POINT_MS)) {
    running = false;
    setTint(255, 255, 255);
  } else if (isTintRising) {
    first = std::min(first + ADD_POINT_STEP, 255);
    second = std::min(second + ADD_POINT_STEP, 255);
  }
  applyTint();
}

// ---------------------------------------------------------------- status effects

void Hero::initHeroDebuff(int type) {
  // Relies on stun, burn and freeze having neighbouring numbers, because the last branch takes
  // whatever is left as freeze.
  if (type < DEBUFF_STUN || type > DEBUFF_FREEZE) return;
  setTint(255, 255, 255);
  debuffType = type;
  const int32_t now = getCurrentTime();
  if (type == DEBUFF_STUN) {
    isStun = true;
    stunStartTime = now;
    createHeroDebuff(DEBUFF_STUN);
  } else if (type == DEBUFF_BURN) {
    isBurn = true;
    burnStartTime = now;
    createHeroDebuff(DEBUFF_BURN);
    // The first loss comes a full interval after the burn starts, not at once.
    burnDamageTime = now;
    isTintRising = true;
    setTint(255, 150, 150);
  } else {
    isFreeze = true;
    freezeStartTime = now;
    createHeroDebuff(DEBUFF_FREEZE);
    isTintRising = true;
    setTint(150, 150, 255);
  }
  applyTint();
}

// Sets the stun and its timer without the mark or the tint reset of initHeroDebuff. Clearing the
// stun leaves the old start time, which is not read until the next one.
void Hero::setIsStun(bool stun) {
  isStun = stun;
  if (stun) stunStartTime = getCurrentTime();
}

// Handles the three effects separately, so they can run side by side and end at different times.
void Hero::updateHeroDebuff() {
  const int32_t now = getCurrentTime();
  if (isStun && elapsedMillis(stunStartTime, now) > static_cast<uint32_t>(STUN_MS)) isStun = false;
  if (isBurn) {
    // Pulses before the time is checked, so that on the last frame the reset to white has the
    // final say.
    updateBrunColor(now);
    if (elapsedMillis(burnStartTime, now) > static_cast<uint32_t>(BURN_MS)) {
      isBurn = false;
      setTint(255, 255, 255);
      applyTint();
    } else {
      // Shows a new flame at intervals. createHeroDebuff restarts burnEffectTime itself, but not
      // when the mark could not be made, in which case the next frame tries again.
      if (elapsedMillis(burnEffectTime, now) > static_cast<uint32_t>(BURN_FLAME_MS)) createHeroDebuff(DEBUFF_BURN);
      if (elapsedMillis(burnDamageTime, now) > static_cast<uint32_t>(BURN_DAMAGE_MS)) {
        burnDamageTime = now;
        if (Property* statistics = property()) {
          // A share of the HP left, rounded down by integer division. At 5 percent, 210 HP would
          // lose 10 and 19 HP nothing, so the loss shrinks as the burn goes on.
          const int loss = statistics->getCurrentHp() * BURN_DAMAGE_PERCENT / 100;
          statistics->subHp(loss);
          if (GameLayer* world = Global::getInstance()->gameLayer) {
            world->appendDigitalEffect(0, loss, direction, getBlockCollision(getPosition()), getPosition());
          }
          if (statistics->getCurrentHp() < 1) {
            setTint(255, 255, 255);
            applyTint();
            updateState(hsDead);
          }
        }
      }
    }
  }
  if (isFreeze) {
    updateFreezeColor(now);
    if (elapsedMillis(freezeStartTime, now) > static_cast<uint32_t>(FREEZE_MS)) {
      isFreeze = false;
      setTint(255, 255, 255);
      applyTint();
    } else if (elapsedMillis(freezeEffectTime, now) > static_cast<uint32_t>(FREEZE_MARK_MS)) {
      createHeroDebuff(DEBUFF_FREEZE);
    }
  }
}

// Burn moves green and blue and so swings between red and white; freeze moves red and green and
// swings between blue and white.
void Hero::updateBrunColor(int32_t /*now*/) { pulse(tintGreen, tintBlue); }

void Hero::updateFreezeColor(int32_t /*now*/) { pulse(tintRed, tintGreen); }

void Hero::createHeroDebuff(int type) {
  Debuff* mark = Debuff::createDebuff(type);
  if (mark == nullptr) return;
  // The size of the fighter's collision box is handed over so that the mark can be fitted to the
  // body.
  mark->placeOnFighter(getBlockCollision(getPosition()).size);
  if (type == DEBUFF_BURN) burnEffectTime = getCurrentTime();
  if (type == DEBUFF_FREEZE) freezeEffectTime = getCurrentTime();
  addChild(mark, DEBUFF_Z);
}

// ---------------------------------------------------------------- auras

void Hero::createHeroBuff(int type) {
  if (type < BUFF_ATTACK_UP || type > BUFF_BACK_BUNSHIN) return;
  // One tag per type, so auras of different types can run together while a repeated one is found
  // and replaced.
  const int tag = BUFF_TAG_BASE + type;
  // A repeated aura starts its 30 s again instead of running beside the first, whose end would
  // cut the new one short.
  while (engine::Node* running = getChildByTag(tag)) removeChild(running, true);
  Buff* aura = Buff::createBuff(type);
  if (aura == nullptr) return;
  // The z order of -1 puts this aura behind the hero's children at 0 and above; the others go in
  // front at 2.
  addChild(aura, type == BUFF_BACK_BUNSHIN ? -1 : 2, tag);
}
