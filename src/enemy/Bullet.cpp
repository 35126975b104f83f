/*
 * Builds a hero's attack object from an armature and a copy of the hero's statistics, moves it
 * frame by frame and turns its animation events into blows. Creation checks the kind, loads the
 * armature, starts the animation and its callbacks, then copies the statistics. After that, update
 * drives the moving kinds, while frame events run the hit test against treasure boxes, monsters
 * and the boss, in that order. Everything outside the bullet, such as targets, sounds, effects and
 * new bullets, is reached through one shared set of optional links, so most calls test their link
 * first. Removal can come from the end of the animation, from leaving the map or from a meteor's
 * explosion.
 */
#include "enemy/Bullet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "battle/world/Box.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/BlendFunc.h"
#include "engine/platform/Log.h"
#include "enemy/Enemy.h"
#include "enemy/OpponentBoxes.h"
#include "front/common/GameMap.h"

namespace {

// The staff fighter's state that ends its bolt chain (hsAtpass1).
constexpr int BOLT_CHAIN_END_STATE = 12;

// The single set of links shared by all bullets. It is built on first use, so a call before
// setLinks finds empty links rather than an unbuilt object.
BulletLinks& bulletLinks() {
  static BulletLinks installed;
  return installed;
}

// An owner other than 0 or 1 gets an empty table, which makes the range check in createHeroBullet
// reject every kind.
std::span<const char* const> actionTable(int owner) {
  if (owner == 0) return hero1BulletActionName;
  if (owner == 1) return hero2BulletActionName;
  return {};
}

// Every owner but 0 maps to the second hero. The result may be null, and
// initHeroBulletAttackProperty checks for it.
Property* ownerProperty(int owner) {
  Global* global = Global::getInstance();
  return owner == 0 ? global->heroProperty1 : global->heroProperty2;
}

// A two-digit roll, units drawn first.
int twoDigitRoll() {
  // A statement of its own fixes the draw order, because C++ does not specify which operand of +
  // is evaluated first. Units 7 and then tens 4 give 47; the result spans 0..99.
  const int units = getRandom(0, 9);
  return units + 10 * getRandom(0, 9);
}

// The number of a hit event ("at1_hit3" -> 3), 0 for another name.
int hitNumber(const std::string& event) {
  // The first ten event names form two groups of five, so the index modulo 5 gives the number
  // within the group: index 2 and index 7 both return 3.
  for (size_t i = 0; i < 10; ++i) {
    if (event == frameEventName[i]) return static_cast<int>(i % 5) + 1;
  }
  return 0;
}

}  // namespace

// Replaces the whole set at once; a link left empty in the new set is no longer called, even if
// the old set had it.
void Bullet::setLinks(BulletLinks links) { bulletLinks() = std::move(links); }

const BulletLinks& Bullet::links() { return bulletLinks(); }

// ---------------------------------------------------------------- set-up

Bullet* Bullet::createHeroBullet(int owner, int kind, int variant, int direction) {
  // The same table later supplies the animation name, so the check here is what keeps that lookup
  // in range.
  const std::span<const char* const> table = actionTable(owner);
  if (kind < 0 || static_cast<size_t>(kind) >= table.size() || (variant != 0 && variant != 1)) {
    engine::logWarning("Bullet: no attack object %d of hero kind %d, variant %d", kind, owner, variant);
    return nullptr;
  }
  // Until autorelease is called the bullet belongs to this function, hence the plain delete on
  // failure. On success the caller must attach or retain it, or the pool will free it.
  auto* bullet = new Bullet();
  if (!bullet->heroBulletInit(owner, kind, variant, direction)) {
    delete bullet;
    return nullptr;
  }
  bullet->heroBulletExtraInit();
  bullet->autorelease();
  return bullet;
}

bool Bullet::heroBulletInit(int ownerKind, int bulletKind, int armatureVariant, int facing) {
  owner = ownerKind;
  kind = bulletKind;
  variant = armatureVariant;
  // The sword fighter has one attack armature for both variants.
  char name[16];
  // The suffix counts from 1: owner 1 with variant 0 gives 1 and variant 1 gives 2, while owner 0
  // gives 1 for either variant.
  std::snprintf(name, sizeof name, ARMATURE_NAME_FORMAT, owner, owner == 0 ? 1 : variant + 1);
  armature = engine::Armature::create(name);
  if (armature == nullptr) {
    engine::logWarning("Bullet: armature %s is not loaded", name);
    return false;
  }
  // Over an opaque background, whose alpha is 1, this adds the armature's colour to what is
  // already drawn instead of covering it.
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  armature->setPosition(0, 0);
  addChild(armature);
  // Any non-zero facing becomes 1, so later code needs to compare with 0 and 1 only. Direction 1
  // shows the art unmirrored and 0 flips it.
  direction = facing == 0 ? 0 : 1;
  armature->setScaleX(direction == 0 ? -1.0f : 1.0f);
  return true;
}

// Needs the owner, kind, direction and armature that heroBulletInit sets, so it must run second.
void Bullet::heroBulletExtraInit() {
  armature->getAnimation()->play(actionTable(owner)[static_cast<size_t>(kind)]);
  if (owner == 0 && (kind == bk1Impact4 || kind == bk1Impact52)) {
    setHorizontalSpeed(FLY_SPEED_1ST);
  } else if (owner == 1 && kind >= bk2Attack1 && kind <= bk2Attack3) {
    // The sign of the tilt follows the facing, so bolts to either side lean as mirror images.
    armature->setRotation(static_cast<float>(direction == 0 ? getRandom(0, TILT_DEGREES) : getRandom(-TILT_DEGREES, 0)));
  } else if (owner == 1 && kind == bk2Impact12) {
    setHorizontalSpeed(IMPACT1_SPEED_2ND);
  } else if (owner == 1 && kind == bk2Meteor) {
    // The sideways launch speed may have either sign and does not depend on the facing.
    const int x = getRandom(-METEOR_LAUNCH_X, METEOR_LAUNCH_X);
    const int y = getRandom(METEOR_LAUNCH_Y_MIN, METEOR_LAUNCH_Y_MAX);
    launchVelocity = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    // For the meteor, step is a velocity that meteorStep multiplies by the frame time. For the
    // kinds set up by setHorizontalSpeed it is the travel of one move and is added whole.
    step = launchVelocity;
    falling = 0;
  }
  armature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& name) {
        animationEvent(source, type, name);
      });
  armature->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        onFrameEvent(bone, event, originFrame, currentFrame);
      });
  scheduleUpdate();
  initHeroBulletAttackProperty();
}

// The step is worked out once from the current frameDelta; a later change of frameDelta does not
// alter a bullet already in flight.
void Bullet::setHorizontalSpeed(float speed) {
  armature->setScaleX(direction == 0 ? -1.0f : 1.0f);
  step = getStepVelocity(engine::Vec2(direction == 0 ? -speed : speed, 0), Global::getInstance()->frameDelta);
}

// Copies the statistics at launch, so a hero who levels up or changes equipment afterwards does
// not change the blows of this bullet.
void Bullet::initHeroBulletAttackProperty() {
  const Property* property = ownerProperty(owner);
  if (property == nullptr) {
    engine::logWarning("Bullet: hero kind %d has no statistics; its blows deal nothing", owner);
    return;
  }
  attack.level = property->getCurrentLevel();
  attack.ele = property->getEle();
  attack.eleForce = property->getEleForce();
  attack.aType = property->getAType();
  // Attack type 0 takes the plain attack and hit values, any other type the M values. The hit roll
  // and the damage formulas pick the target's values by the same test.
  attack.atk = attack.aType == 0 ? property->getAtk() : property->getMAtk();
  attack.hit = attack.aType == 0 ? property->getHit() : property->getMHit();
  attack.crit = property->getCrit();
  attack.critAdd = property->getCritAdd();
  attack.ignore = property->getIgnore();
}

// ---------------------------------------------------------------- pause and removal

void Bullet::setPause(bool pause) {
  // Pauses nest: after two pauses the first resume only lowers the count to 1 and the second
  // restarts the animation. A resume without a pause is ignored, so the count never goes below 0.
  if (pause) {
    if (++pauseCount == 1) armature->getAnimation()->pause();
  } else if (pauseCount > 0 && --pauseCount == 0) {
    armature->getAnimation()->resume();
  }
}

// This may drop the last reference to the bullet, so callers should touch no member afterwards
// unless they hold a reference, as onFrameEvent does.
void Bullet::removeBullet() { removeFromParent(); }

// ---------------------------------------------------------------- per frame

bool Bullet::isFlyer() const { return owner == 0 && (kind == bk1Impact4 || kind == bk1Impact52); }

void Bullet::update(float /*dt*/) {
  if (getPause()) return;
  // This kind is put back on its birth point each frame. Kinds not named in this chain are not
  // moved here.
  if (owner == 0 && kind == bk1Impact3) {
    setPosition(bornCoord);
  } else if (isFlyer()) {
    flyStep();
  } else if (owner == 1 && kind == bk2Meteor) {
    meteorStep();
  }
}

void Bullet::flyStep() {
  const GameMap* map = Global::getInstance()->gameMap;
  const float mapWidth = map != nullptr ? map->getMapSizeInPixels().width : 0;
  const engine::Vec2 next = bornCoord + step;
  // With a map 2000 px wide and a half width of 50, a bullet flying right goes once next.x exceeds
  // 2050, and one flying left once it drops below -50.
  const float halfWidth = armature->getBoundingBox().size.width / 2;
  // Only once the whole armature has left the map.
  if ((direction == 1 && next.x - halfWidth > mapWidth) || (direction == 0 && next.x + halfWidth < 0)) {
    removeBullet();
    return;
  }
  bornCoord = next;
  setPosition(next);
}

void Bullet::meteorStep() {
  const float frameTime = Global::getInstance()->frameDelta;
  // The launch speed can be negative, so min and max sort the bounds; std::clamp requires the
  // lower one first. A launch x of -80 gives the range -80..80.
  step.x = std::clamp(step.x, std::min(-launchVelocity.x, launchVelocity.x), std::max(-launchVelocity.x, launchVelocity.x));
  step.y = std::clamp(step.y, std::min(METEOR_FALL_LIMIT, launchVelocity.y), std::max(METEOR_FALL_LIMIT, launchVelocity.y));
  // Gravity comes after the clamp, so the speed used in this frame can pass the limit by one
  // frame's worth of gravity.
  step = step + meteorGravity * frameTime;
  // Marks the top of the arc. Nothing in the flight sets it back, so landing stays possible from
  // here on.
  if (step.y <= 0 && falling == 0) falling = 1;
  nextPosition = getPosition() + step * frameTime;
  GameMap* map = Global::getInstance()->gameMap;
  // Without a map there are no edges or ground to test, so the meteor just keeps flying.
  if (map == nullptr) {
    setPosition(nextPosition);
    return;
  }
  const engine::Size mapSize = map->getMapSizeInPixels();
  // The side edges end the flight even while the meteor is still rising.
  if (nextPosition.x <= 0 || nextPosition.x >= mapSize.width) {
    explodeMeteor(nextPosition, "越界消除");
    return;
  }
  // While rising, the meteor passes through blocks; the ground is tested only on the way down.
  if (falling == 0) {
    setPosition(nextPosition);
    return;
  }
  engine::Vec2 tile = map->tileCoordForPosition(nextPosition);
  const engine::Size tiles = map->getMapSize();
  // The next position can lie above or below the map, so the tile is pulled back to a real column
  // and row before the lookup.
  tile.x = std::clamp(tile.x, 0.0f, tiles.width - 1);
  tile.y = std::clamp(tile.y, 0.0f, tiles.height - 1);
  const int landing = meteorLandingRow(static_cast<int>(tile.x), static_cast<int>(tile.y));
  if (static_cast<int>(tile.y) + LANDING_CATCH_ROWS > landing) {
    // The blast is placed at the landing row rather than at the meteor's own height, so it sits on
    // the ground even when the last step went too deep.
    explodeMeteor(map->positionForTileCoord(engine::Vec2(tile.x, static_cast<float>(landing))), "落地消除");
    return;
  }
  setPosition(nextPosition);
}

// Finds the row on which a meteor in this column comes down. Rows count downwards, so a smaller
// row is higher up.
int Bullet::meteorLandingRow(int column, int row) {
  const GameMap* map = Global::getInstance()->gameMap;
  const int lastRow = static_cast<int>(map->getMapSize().height) - 1;
  // A row above the map is empty.
  const auto stops = [&](int r) { return r >= 0 && checkLock(map->getBlockTileId(column, r)); };
  // Stays 0 when no searched row stops the meteor, the same value as a stop in row 0.
  int landing = 0;
  if (stops(row - 1)) {
    // A stopping tile just above means the meteor is already inside the ground, so the search goes
    // up. It does not break at the first match: if rows 17 to 20 stop and all are searched, the
    // result is 17, the surface.
    for (int r = row; r > row - LANDING_SEARCH_UP && r >= 0; --r) {
      if (stops(r)) landing = r;
    }
  } else {
    // In the open, the first stopping row at or below the meteor counts: from row 20 with ground
    // at 23 and 24 the result is 23.
    for (int r = row; r <= lastRow; ++r) {
      if (stops(r)) {
        landing = r;
        break;
      }
    }
  }
  return landing;
}

// Creates the blast before removing the meteor, since the owner is read from this object. A null
// reason skips the log line.
void Bullet::explodeMeteor(const engine::Vec2& position, const char* reason) {
  if (reason != nullptr) engine::log("%s", reason);
  if (links().createBullet) links().createBullet(owner, bk2MeteorBlast, 0, position, 0);
  removeBullet();
}

bool Bullet::checkLock(uint32_t tileId) {
  // Tile id 0 means an empty cell, which has no properties to look up.
  if (tileId == 0) return false;
  const GameMap* map = Global::getInstance()->gameMap;
  if (map == nullptr) return false;
  static constexpr std::array<const char*, 7> stoppers = {"ground",   "ladderdown1", "ladderdown2", "ladderdown3",
                                                          "mapbox",   "mapexit",     "mapland"};
  // Only the property's name matters; a tile with one of these keys stops the meteor whatever
  // value the key has.
  for (const auto& [key, value] : map->getPropertiesForGID(tileId)) {
    if (std::find(stoppers.begin(), stoppers.end(), key) != stoppers.end()) return true;
  }
  return false;
}

// ---------------------------------------------------------------- animation and frame events

void Bullet::animationEvent(engine::Armature* /*source*/, engine::MovementEventType type, const std::string& name) {
  if (type != engine::MovementEventType::COMPLETE) return;
  if (owner == 0) {
    if (name == hero1BulletActionName[bk1Impact3]) {
      // Clearing the flag keeps frame events during the delay from repeating the slow motion or
      // shake of an earlier hit.
      hitLanded = false;
      armature->runAction(engine::Sequence::create(engine::DelayTime::create(IMPACT_DELAY_SECONDS),
                                                   engine::CallFunc::create(this, [this] {
                                                     appendImpactHitEffectInit();
                                                     removeBullet();
                                                   })));
    } else {
      removeBullet();
    }
    return;
  }
  if (name == hero2BulletActionName[0] || name == hero2BulletActionName[1] || name == hero2BulletActionName[2]) {
    Global* global = Global::getInstance();
    // Only the staff fighter the player controls pays for its bolts.
    if (global->currentHeroIndex == 1 && global->heroProperty2 != nullptr) {
      // The cost is taken when a bolt ends, not when it starts. With 1 MP left this bolt takes it
      // to 0, and the next one to end finds less than 1 and stops the chain without paying.
      if (global->heroProperty2->getCurrentMp() < 1) {
        if (links().leadHeroUpdateState) links().leadHeroUpdateState(BOLT_CHAIN_END_STATE);
      } else {
        global->heroProperty2->subMp(1);
      }
    }
    removeBullet();
  } else if (name != hero2BulletActionName[bk2Attack6] && name != hero2BulletActionName[bk2Meteor]) {
    // The two excepted kinds outlive their animation; the meteor is removed by its flight or its
    // explosion instead.
    removeBullet();
  }
}

void Bullet::onFrameEvent(engine::Bone* /*bone*/, const std::string& event, int /*originFrame*/, int /*currentFrame*/) {
  // A meteor that meets a box turns into its blast mid-event and must last until the event ends.
  retain();
  if (event == frameEventName[21]) lightningFan();
  // The hit test runs before the hitLanded checks below, so a blow that lands in this event can
  // already trigger its slow motion or shake. The flag also carries over to later events.
  if (hitNumber(event) > 0) hitBlockLogic(event);
  hero2ndImpact1stOffsetLogic(event);
  if (event == frameEventName[13]) shake();
  if (hitLanded) {
    if (event == frameEventName[10] && links().createAtSlow) links().createAtSlow();
    if (event == frameEventName[12]) shake();
  }
  // Balances the retain above and may destroy the bullet, so nothing may follow it.
  release();
}

void Bullet::shake() const {
  if (links().initScreenShake) links().initScreenShake();
}

void Bullet::appendImpactHitEffectInit() {
  if (links().appendImpactHitEffectInit) links().appendImpactHitEffectInit();
}

void Bullet::hero2ndImpact1stOffsetLogic(const std::string& eventName) {
  if (owner != 1 || kind != bk2Impact12) return;
  // This kind advances one step per matching animation event instead of per update, which keeps
  // its movement tied to the frames shown.
  if (numberedName(eventName, IMPACT1_STEP_PREFIX, IMPACT1_STEPS) >= 0) hero2ndImpact1stOffset();
}

void Bullet::hero2ndImpact1stOffset() {
  bornCoord = bornCoord + step;
  setPosition(bornCoord);
}

// Spreads bolts at random heights over the hit box, each turned in proportion to its distance from
// the middle. With a box from y 100 to 300 the middle is 200, and a bolt at 150 gets half of
// FAN_MAX_DEGREES.
void Bullet::lightningFan() {
  const engine::Rect rect = getHitCollision("hit1", getPosition());
  const float half = rect.size.height / 2;
  const float cy = rect.origin.y + half;
  // A flat box spreads nothing.
  const float unit = half > 0 ? FAN_MAX_DEGREES / half : 0;
  for (int i = 0; i < FAN_BOLTS; ++i) {
    const int y = getRandom(static_cast<int>(rect.origin.y), static_cast<int>(rect.origin.y + rect.size.height));
    const engine::Vec2 position(rect.origin.x + rect.size.width / 2, static_cast<float>(y));
    const float angle = std::fabs(static_cast<float>(y) - cy) * unit;
    float rotation = 0;
    // The sign flips both across the middle and with the facing, so the fan is mirrored for a
    // bullet facing left. A bolt exactly in the middle keeps rotation 0.
    if (static_cast<float>(y) < cy) rotation = direction == 1 ? angle : -angle;
    if (static_cast<float>(y) > cy) rotation = direction == 1 ? -angle : angle;
    engine::log("oneRotation = %f, bornrotation = %f", static_cast<double>(angle), static_cast<double>(rotation));
    if (links().createBullet) links().createBullet(owner, bk2Impact63, 0, position, rotation);
  }
}

// ---------------------------------------------------------------- the hit test

engine::Rect Bullet::getHitCollision(const std::string& boneName, const engine::Vec2& position) const {
  const engine::Bone* bone = armature->getBone(boneName);
  // A missing bone yields an empty box instead of an error, so callers go on with a zero
  // rectangle.
  if (bone == nullptr) return engine::Rect();
  return getBoundingBoxCollisionOfDirection(direction, bone->getDisplayBox(), position);
}

void Bullet::hitBlockLogic(const std::string& eventName) {
  // An "at1" event tests one hit box and an "at2" event two. The boxes are tested separately, so
  // one "at2" event can strike two monsters, or the same one twice.
  const int boxes = eventName.rfind("at1", 0) == 0 ? 1 : eventName.rfind("at2", 0) == 0 ? 2 : 0;
  const int number = hitNumber(eventName);
  if (boxes == 0 || number == 0) return;
  // A bound bullet's own position is relative to its parent, so the parent's position places the
  // hit boxes.
  const engine::Vec2 reference = binding && getParent() != nullptr ? getParent()->getPosition() : getPosition();
  for (int i = 1; i <= boxes; ++i) {
    hitBox(getHitCollision("hit" + std::to_string(i), reference), number, eventName);
  }
}

bool Bullet::candidate(const engine::Rect& box, const engine::Rect& block, const engine::Rect& ignore) const {
  return checkRectAIsLessThanRectB(block, ignore) && OpponentBoxes::touch(box, block);
}

// Turns the target towards the lead hero, not towards the bullet: 1 when the hero stands to its
// right, 0 to its left. At equal x the target keeps its facing.
void Bullet::faceLead(const engine::Vec2& target, const std::function<void(int)>& updateDirection) const {
  if (!links().leadHeroPosition || !updateDirection) return;
  const std::optional<engine::Vec2> lead = links().leadHeroPosition();
  if (!lead) return;
  if (lead->x > target.x) updateDirection(1);
  if (lead->x < target.x) updateDirection(0);
}

void Bullet::criticalEffects(bool critical, const engine::Rect& centerHalf, const engine::Vec2& position) const {
  if (critical) {
    if (links().createAtSlow) links().createAtSlow();
    shake();
  }
  if (links().appendHitEffect) links().appendHitEffect(critical, centerHalf, position);
}

void Bullet::openBoxes(const engine::Rect& box) {
  if (!links().boxes) return;
  for (Box* treasure : links().boxes()) {
    // Skipping opened boxes keeps later hit boxes and events of the same swing from opening one
    // again.
    if (treasure == nullptr || treasure->getOpen()) continue;
    if (!OpponentBoxes::touch(box, treasure->getBlockCollision(treasure->getPosition()))) continue;
    treasure->openBoxLogic();
    // The meteor bursts on the box, yet this event goes on with the monsters and the boss.
    if (owner == 1 && kind == bk2Meteor) explodeMeteor(treasure->getPosition(), nullptr);
  }
}

// The number is 1..5, checked by hitBlockLogic, and picks the reaction at index number - 1.
void Bullet::hitBox(const engine::Rect& box, int number, const std::string& eventName) {
  openBoxes(box);
  const auto landed = [this] {
    if (links().playEffect) links().playEffect(HIT_SOUND);
    hitLanded = true;
  };
  if (links().monsters) {
    for (Enemy* enemy : links().monsters()) {
      if (enemy == nullptr || enemy->getDead()) continue;
      const engine::Vec2 at = enemy->getPosition();
      if (!candidate(box, enemy->getBlockCollision(at), enemy->getIgnoreCollision(at))) continue;
      const EnemyProperty* property = enemy->getEnemyProperty();
      const BulletTarget target{property->getCurrentLevel(), property->getEle(), property->getEleForce(),
                                property->getDef(),          property->getMDef(), property->getAvd(),
                                property->getMAvd()};
      // A missed roll moves on to the next monster, so a miss does not use up the box's single
      // strike.
      if (!hitRoll(attack, target)) continue;
      landed();
      faceLead(at, [enemy](int facing) { enemy->updateDirection(facing); });
      int damage = monsterDamage(attack, target);
      const bool critical = criticalRoll(attack);
      // A critical blow is scaled from the normal damage, so defence and element are already in
      // it.
      if (critical) damage = criticalDamage(attack, damage);
      criticalEffects(critical, enemy->getCenterHalfBlockCollision(at), at);
      engine::log("%s 击中 evt = %s", hitKindNames[static_cast<size_t>(number - 1)], eventName.c_str());
      enemy->hitSetState(enemyHitKinds[static_cast<size_t>(number - 1)], damage);
      // One monster per hit box and event.
      break;
    }
  }
  if (!links().boss) return;
  const std::optional<BulletLinks::BossTarget> boss = links().boss();
  // The boss is tested even when a monster was struck by the same box, with a hit roll of its own.
  if (!boss || !candidate(box, boss->block, boss->ignore) || !hitRoll(attack, boss->values)) return;
  landed();
  faceLead(boss->position, boss->updateDirection);
  const int damage = bossDamage(attack, boss->values);
  // For the boss the critical roll decides the effects only; the damage passed on is the plain
  // value.
  criticalEffects(criticalRoll(attack), boss->centerHalf, boss->position);
  if (boss->updateBlowState) boss->updateBlowState(bossHitKinds[static_cast<size_t>(number - 1)], damage);
}

// ---------------------------------------------------------------- rolls and damage

bool Bullet::hitRoll(const BulletAttack& a, const BulletTarget& t) {
  const int avoid = a.aType == 0 ? t.avd : t.mAvd;
  // With hit 100, avoid 400 and levels 10 against 12 this is 10 + 100 - 20 - 10 = 80, so rolls
  // 0..79 hit. Negative statistics count as 0 because their square root would not be a number.
  const double chance =
      std::max(static_cast<double>(MIN_HIT_CHANCE),
               std::floor(std::sqrt(static_cast<double>(std::max(a.hit, 0))) + 100.0 -
                          std::sqrt(static_cast<double>(std::max(avoid, 0))) + 5.0 * (a.level - t.level)));
  return twoDigitRoll() < chance;
}

// The roll is 0..99, so a crit of 15 succeeds on 0..14, which is 15 percent, and a crit of 0 never
// does.
bool Bullet::criticalRoll(const BulletAttack& a) { return twoDigitRoll() < a.crit; }

int Bullet::monsterDamage(const BulletAttack& a, const BulletTarget& t) {
  const double rel = getEleRelationship(a.ele, a.eleForce, t.ele, t.eleForce);
  const int defence = std::max(a.aType == 0 ? t.def : t.mDef, 0);
  // The square root of the defence is taken off as a percentage: defence 400 with ignore 0 leaves
  // 80 percent, so an attack of 500 counts as 400 before the two factors.
  return static_cast<int>(std::floor(a.atk * MONSTER_DAMAGE_FACTOR * ((a.ignore + 100) - std::sqrt(defence)) / 100 * rel));
}

int Bullet::criticalDamage(const BulletAttack& a, int damage) {
  // critAdd is a percentage of the whole damage, not a bonus on top: 200 at 150 gives 300. The
  // fraction is dropped, so 33 at 150 gives 49.
  return static_cast<int>(static_cast<float>(damage) * static_cast<float>(a.critAdd) / 100.0f);
}

// Cutting the element factor to a whole number also trims a strong one: 1.5 counts as 1.
int Bullet::bossDamage(const BulletAttack& a, const BulletTarget& t) {
  // The boss takes whole element factors only: a weak element deals nothing.
  const int rel = static_cast<int>(getEleRelationship(a.ele, a.eleForce, t.ele, t.eleForce));
  const int defence = std::max(a.aType == 0 ? t.def : t.mDef, 0);
  return static_cast<int>(std::floor(a.atk * BOSS_DAMAGE_FACTOR * ((a.ignore + 100) - std::sqrt(defence)) / 100 * rel));
}
