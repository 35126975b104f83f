// The boss's body: creation, the state machine with its entry actions and lunges, the boxes,
// the counted pause, the hit flash, the drop and the armature's callbacks.

#include "enemy/Boss.h"

#include <algorithm>
#include <cmath>

#include "data/Global.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "enemy/Enemy.h"
#include "engine/actions/MoveTo.h"
#include "enemy/OpponentBoxes.h"
#include "hero/Buff.h"
#include "engine/platform/Log.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

// ---------------------------------------------------------------- creation

Boss* Boss::createBoss(int id, int level) {
  // Until autorelease is called, this function holds the only reference, so a failed set-up is
  // deleted directly. The destructor then also frees the bossProperty that bossInit had allocated.
  auto* boss = new Boss();
  if (!boss->bossInit(id, level)) {
    delete boss;
    return nullptr;
  }
  boss->bossExtraInit(id, level);
  boss->autorelease();
  // Only a boss whose set-up succeeded may stand for the room.
  Global* global = Global::getInstance();
  // The first boss keeps the place: one created while another is registered is returned to the
  // caller but not registered.
  if (global->boss == nullptr) global->boss = boss;
  return boss;
}

Boss::~Boss() {
  delete bossProperty;
  // Global may still point at this boss from createBoss, so it is told before the object is gone.
  Global::getInstance()->forget(this);
}

bool Boss::bossInit(int id, int level) {
  bossProperty = new BossProperty();
  if (!bossProperty->bossPropertyInit(id)) return false;
  bossProperty->bossPropertyExtraInit(level);
  // Must be set before updateDirection below, which picks the armature's scale from the id.
  bossID = id;
  armature = engine::Armature::create(bossProperty->getJason());
  if (armature == nullptr) {
    engine::logWarning("Boss %d: armature %s is not loaded", id, bossProperty->getJason().c_str());
    return false;
  }
  armature->setPosition(0, 0);
  // Sets both axes; updateDirection then rewrites only the x scale, with the sign of the facing.
  if (isGreatBoss(id)) armature->setScale(GREAT_BOSS_SCALE);
  addChild(armature);
  updateDirection(1);
  return true;
}

void Boss::bossExtraInit(int /*id*/, int /*level*/) {
  initBossDrop(bossProperty->getDropID());
  scheduleUpdate();
}

void Boss::initBossDrop(int dropId) {
  engine::RefPtr<Drop> drop(new Drop());
  drop->release();  // the RefPtr holds the one reference
  // On failure the local RefPtr frees the new drop and bossDrop stays as it was.
  if (!drop->dropInit(dropId)) return;
  bossDrop = drop;
  // The results screen pays what the boss will drop, so it is won from the start of the fight.
  if (bossDrop->isDrop()) Global::getInstance()->wonDrops.pushBack(bossDrop.get());
}

// ---------------------------------------------------------------- state machine

std::optional<engine::Vec2> Boss::leadPosition() const {
  const EnemyLinks& links = Enemy::links();
  return links.leadPosition ? links.leadPosition() : std::nullopt;
}

// The horizontal distance without its sign. It is 0 when there is no lead position, so a lunge
// measured with it goes nowhere.
float Boss::leadDx() const {
  const std::optional<engine::Vec2> lead = leadPosition();
  return lead ? std::fabs(lead->x - getPositionX()) : 0.0f;
}

// At exactly the same x the boss keeps its facing, so it does not flip while standing on the hero.
void Boss::faceLeadHero() {
  const std::optional<engine::Vec2> lead = leadPosition();
  if (!lead) return;
  if (getPositionX() < lead->x) {
    updateDirection(1);
  } else if (getPositionX() > lead->x) {
    updateDirection(0);
  }
}

// A paused boss drops the request altogether; it is not remembered for the resume. The entry
// actions come before the animation because they turn the boss toward the hero, and the lunges
// started by updateAnimation follow that facing.
void Boss::updateState(int state) {
  if (getPause()) return;
  preState = currentState;
  currentState = state;
  if (runsBossRules(bossID)) enterState(state);
  updateAnimation(state);
}

void Boss::enterState(int state) {
  switch (state) {
    case bsNormal:
    case bsStay:
      // A reaction stops the fall: only bsFlydown moves the boss by its velocity.
      velocity = engine::Vec2();
      break;
    case bsBlast:
    case bsHighblast:
    case bsPursuit:
      velocity = engine::Vec2();
      isOnGround = false;
      break;
    case bsFlydown:
      isOnGround = false;
      break;
    case bsLanding:
      isOnGround = true;
      velocity = engine::Vec2();
      break;
    case bsAttack1:
      // Only the vertical speed is cleared; a horizontal one survives into the attack.
      velocity.y = 0;
      faceLeadHero();
      break;
    case bsAttack2:
      velocity.y = 0;
      faceLeadHero();
      // The stride is fixed once, on entry, from the distance at that moment. A hero farther away
      // than LUNGE_REACH gives the longest stride, LUNGE_REACH / DASH_STEPS.
      dashStep = std::min(leadDx(), LUNGE_REACH) / DASH_STEPS;
      break;
    case bsAttack3:
    case bsAttack4:
    case bsAttack5:
      faceLeadHero();
      break;
    case bsAttack6:
      // The boss jumps straight to the hero's x and keeps its own height; without a lead position
      // it stays where it is.
      if (const std::optional<engine::Vec2> lead = leadPosition()) setPositionX(lead->x);
      break;
    default:
      break;
  }
}

void Boss::updateAnimation(int state) {
  // The range check protects the bossActionName lookup. The caller has already stored the state by
  // then, so an unknown one changes currentState but leaves the running animation alone.
  if (armature == nullptr || state < 0 || state >= static_cast<int>(bossActionName.size())) return;
  armature->stopAllActions();
  // The great bosses have one attack animation for every attack state.
  int played = state;
  // Only the animation is replaced. currentState keeps the real attack, which getBossActionFactor
  // goes by, while the lunges below are chosen by what is played.
  if (isGreatBoss(bossID) && state >= bsImpact && state <= bsAttack6) played = bsAttack;
  armature->getAnimation()->play(bossActionName[static_cast<size_t>(played)]);
  armature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& name) {
        animationEvent(source, type, name);
      });
  armature->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        onFrameEvent(bone, event, originFrame, currentFrame);
      });
  if (played == bsAttack4) lunge(ATTACK4_LUNGE_SECONDS);
  if (played == bsAttack5) lunge(ATTACK5_LUNGE_SECONDS);
  if (played == bsAttack) greatBossLunge();
}

// Direction 0 is left. A hero nearer than LUNGE_REACH is met exactly at his x, provided the boss
// faces him; the distance carries no sign, so a boss facing away would move away from him.
void Boss::lunge(float seconds) {
  const float d = std::min(leadDx(), LUNGE_REACH);
  const float x = direction == 0 ? getPositionX() - d : getPositionX() + d;
  runAction(engine::MoveTo::create(seconds, engine::Vec2(x, getPositionY())));
}

// Picks reach and duration by remaining health, then moves the boss either the full lunge or,
// where that would meet a map edge, only to the hero's x.
void Boss::greatBossLunge() {
  if (bossID != 503 && bossID != 505 && bossID != 506 && bossID != 510) return;
  const float percent = hpPercent();
  const BossLunge* band = nullptr;
  // The first entry whose limit is not below the current percentage wins, so the order of the
  // table matters. With health above every limit there is no lunge.
  for (const BossLunge& entry : bossLungeTable) {
    if (percent <= entry.hpPercent) {
      band = &entry;
      break;
    }
  }
  if (band == nullptr) return;
  const std::optional<engine::Vec2> lead = leadPosition();
  const float d = std::min(leadDx(), band->reach);
  const engine::Vec2 target(direction == 0 ? getPositionX() - d : getPositionX() + d, getPositionY());
  const int edge = XattackCollisionDetection(mapSize(), target);
  const Hero* leadHero = Global::getInstance()->leadHero;
  // -1 equals neither side, so without a lead hero the edge case below takes the timed move and
  // not the jump.
  const int leadFacing = leadHero != nullptr ? leadHero->getDirection() : -1;
  // Without a lead position this branch is skipped; the distance was then 0, so the final move
  // targets the boss's own place.
  if ((edge == LUNGE_EDGE_LEFT || edge == LUNGE_EDGE_RIGHT) && lead) {
    const engine::Vec2 atLead(lead->x, getPositionY());
    const int side = edge == LUNGE_EDGE_LEFT ? 0 : 1;
    // When hero and boss both face the edge, the boss is put at his x at once; in any other facing
    // it glides there in the band's time.
    if (leadFacing == side && direction == side) {
      setPosition(atLead);
    } else {
      runAction(engine::MoveTo::create(band->seconds, atLead));
    }
    return;
  }
  runAction(engine::MoveTo::create(band->seconds, target));
}

void Boss::updateDirection(int newDirection) {
  direction = newDirection;
  updateArmatureDirection();
}

void Boss::updateArmatureDirection() {
  if (armature == nullptr) return;
  const float scale = isGreatBoss(bossID) ? GREAT_BOSS_SCALE : 1.0f;
  // A negative x scale mirrors the picture. The size has to be repeated here, or turning would
  // shrink a great boss back to normal width.
  armature->setScaleX(direction == 0 ? -scale : scale);
}

float Boss::getBossActionFactor() const {
  // The bounds also guard the index: bsAttack1 reads entry 0, and states outside the attack range
  // answer 0.
  if (!runsBossRules(bossID) || currentState < bsAttack1 || currentState > bsAttack) return 0;
  return bossActionFactor[static_cast<size_t>(currentState - bsAttack1)];
}

float Boss::hpPercent() const {
  const int maxHp = bossProperty->getMaxHp();
  if (maxHp <= 0) return 0;
  // Converted to float before multiplying, so fractions survive and large health values do not
  // overflow: 125 of 1000 gives 12.5.
  return static_cast<float>(bossProperty->getCurrentHp()) * 100.0f / static_cast<float>(maxHp);
}

engine::Size Boss::mapSize() {
  const GameMap* map = Global::getInstance()->gameMap;
  return map != nullptr ? map->getMapSizeInPixels() : engine::Size();
}

// ---------------------------------------------------------------- per frame and callbacks

void Boss::update(float dt) {
  // Stored before the pause check, so frameTime stays current even while the boss is paused.
  frameTime = dt;
  if (getPause()) return;
  updateBossBlowColor();
  if (runsBossRules(bossID)) boss1stUpdate(dt);
}

void Boss::animationEvent(engine::Armature* /*source*/, engine::MovementEventType type, const std::string& name) {
  // Only the end of an animation is passed on; start and loop events are ignored.
  if (type != engine::MovementEventType::COMPLETE || !runsBossRules(bossID)) return;
  boss1stAnimationEvent(name);
}

void Boss::onFrameEvent(engine::Bone* /*bone*/, const std::string& event, int /*originFrame*/, int /*currentFrame*/) {
  // Either attack box event is tested against the hero and then the partner, so one swing can
  // reach both.
  if (event == attackRectName[0] || event == attackRectName[1]) {
    atkHeroLogic(event);
    atkPartnerLogic(event);
    return;
  }
  // An event that knockbackLogic accepts goes no further; only the remaining ones can trigger a
  // dash step.
  if (knockbackLogic(event)) return;
  if (event == attackOffsetEventName && runsBossRules(bossID)) dashStepLogic();
}

// ---------------------------------------------------------------- pause

void Boss::setPause() {
  // The count comes first in the condition so that it is taken even without an armature. setResume
  // has the same order, which keeps the two balanced.
  if (pauseCount.pause() && armature != nullptr) armature->getAnimation()->pause();
}

void Boss::setResume() {
  if (pauseCount.resume() && armature != nullptr) armature->getAnimation()->resume();
}

// ---------------------------------------------------------------- boxes

engine::Rect Boss::getBlockCollision(const engine::Vec2& position) const {
  // The position is a parameter, so a caller can ask for the box at a place the boss has not
  // reached yet.
  return OpponentBoxes::whole(armature, direction, "block", position);
}

engine::Rect Boss::getCenterHalfBlockCollision(const engine::Vec2& position) const {
  return OpponentBoxes::centerHalf(armature, direction, "block", position);
}

engine::Rect Boss::getIgnoreCollision(const engine::Vec2& position) const {
  return OpponentBoxes::whole(armature, direction, "ignore", position);
}

engine::Rect Boss::getHitCollision(const std::string& bone, const engine::Vec2& position) const {
  return OpponentBoxes::whole(armature, direction, bone, position);
}

// ---------------------------------------------------------------- hit flash

void Boss::initBossBlowColor() {
  // The tint of a status effect takes precedence, so a hit during one starts no flash.
  if (debuff.any()) return;
  if (armature != nullptr) armature->setColor(BlowFlash::WHITE);
  blowFlash.start(getCurrentTime());
  // Shows the red at once, without waiting for the next update.
  if (armature != nullptr) armature->setColor(blowFlash.color());
}

void Boss::updateBossBlowColor() {
  if (debuff.any() || !blowFlash.running()) return;
  const engine::Color3B tint = blowFlash.step(getCurrentTime());
  if (armature != nullptr) armature->setColor(tint);
}

// ---------------------------------------------------------------- status effects

void Boss::initBossDebuff(int type) {
  // An unknown type starts nothing, so neither the tint nor the mark may follow.
  if (!debuff.start(type, getCurrentTime())) {
    engine::logWarning("Boss: no status effect of type %d", type);
    return;
  }
  if (armature != nullptr) armature->setColor(debuff.color());
  createBossDebuff(type);
}

void Boss::createBossDebuff(int type) {
  debuff.showMark(*this, type, getBlockCollision(getPosition()).size, getCurrentTime());
}

// debuff.step reports what this frame needs, and the boss applies it: a new tint, and a burn mark
// as type 1 or a freeze mark as type 2.
void Boss::updateBossDebuff() {
  const OpponentDebuff::Step asked = debuff.step(getCurrentTime());
  if (asked.tinted && armature != nullptr) armature->setColor(debuff.color());
  if (asked.burnMark) createBossDebuff(1);
  if (asked.freezeMark) createBossDebuff(2);
}

// ---------------------------------------------------------------- aura

void Boss::createBossBuff(int type) {
  if (type != BOSS_BUFF_TYPE) return;
  // Removing the old aura first keeps a repeated call from stacking a second one under the same
  // tag.
  removeBossBuff(type);
  if (Buff* aura = Buff::createBuff(type)) addChild(aura, BUFF_Z, BUFF_TAG_BASE + type);
}

void Boss::removeBossBuff(int type) {
  while (engine::Node* aura = getChildByTag(BUFF_TAG_BASE + type)) removeChild(aura, true);
}
