/*
 * Runs a monster's life from creation to its drops. Two drivers share the state machine: update
 * does the per-frame work of the current state, and the end of an animation picks the next state
 * or hands the choice to an AI hook in the shared links. Frame events inside the animations
 * trigger strikes and knock-back steps. State changes go through updateState, which a pause
 * blocks, so a launch that falls due during a pause is kept for setResume. Death passes through
 * esDie, whose finished animation marks the monster dead, pays out the drops and detaches the
 * node.
 */
#include "enemy/Enemy.h"

#include <algorithm>
#include <cmath>

#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "enemy/Effect.h"
#include "enemy/OpponentBoxes.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "front/common/GameMap.h"

namespace {

// Indexed by kindOf, so the order must match EnemyKind.
constexpr std::array<const char*, 10> KIND_NAME = {"老鹰", "蘑菇", "蜗牛", "史莱姆", "猪", "蝙蝠", "仙人掌", "蜜蜂", "老鼠", "蝎子"};
constexpr int ID_COUNT = 30;
constexpr int FIRST_HUNTER_ID = 20;
// Id 25 is kind 5, grade 3. It lies in the hunter range but starts out wandering like the lower
// grades.
constexpr int BAT_OF_GRADE_3 = 25;

// A function-local static is built on first use, so links can be installed from any start-up code.
EnemyLinks& installedLinks() {
  static EnemyLinks links;
  return links;
}

template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
  // Calling an empty std::function throws; the test makes an uninstalled hook a no-op.
  if (hook) hook(std::forward<Args>(args)...);
}

GameMap* roomMap() { return Global::getInstance()->gameMap; }

}  // namespace

void Enemy::setLinks(EnemyLinks links) { installedLinks() = std::move(links); }
const EnemyLinks& Enemy::links() { return installedLinks(); }

bool Enemy::isFlyer(int id) {
  const int kind = kindOf(id);
  // The range test matters because kindOf wraps: id 30 would otherwise count as kind 0, an eagle.
  return id >= 0 && id < ID_COUNT && (kind == ekEagle || kind == ekBat || kind == ekBee);
}

std::string Enemy::creationText(int id) {
  if (id < 0 || id >= ID_COUNT) return {};
  return engine::formatString("创建小怪%sLV%d", KIND_NAME[static_cast<size_t>(kindOf(id))], gradeOf(id));
}

// ---------------------------------------------------------------- creation

Enemy* Enemy::createEnemy(int id, int level) {
  auto* enemy = new Enemy();
  // On failure the destructor frees the property object that enemyInit had already allocated.
  if (!enemy->enemyInit(id, level)) {
    delete enemy;
    return nullptr;
  }
  enemy->enemyExtraInit(id, level);
  enemy->autorelease();
  return enemy;
}

Enemy::~Enemy() { delete enemyProperty; }

bool Enemy::enemyInit(int id, int level) {
  enemyProperty = new EnemyProperty();
  // Has to succeed before the armature is made, because the armature's name comes from the
  // property row.
  if (!enemyProperty->enemyPropertyInit(id)) return false;
  enemyProperty->enemyPropertyExtraInit(level);
  verticalSpeed = 0;
  isBounced = false;
  huntTime = 0;
  attackLoops = 0;
  aiMode = eamWander;
  enemyID = id;
  armature = engine::Armature::create(enemyProperty->getJason());
  if (armature == nullptr) {
    engine::logWarning("Enemy %d: armature %s is not loaded", id, enemyProperty->getJason().c_str());
    return false;
  }
  armature->setPosition(0, 0);
  // Id 25 also satisfies the hunter range below, so this branch must be tested first.
  if ((id >= 0 && id < FIRST_HUNTER_ID) || id == BAT_OF_GRADE_3) {
    updateState(esStand);
    aiPhase = 0;
    call(links().case1WaitInit, *this);
    engine::log("%s", creationText(id).c_str());
  } else if (id >= FIRST_HUNTER_ID && id < ID_COUNT) {
    updateState(esStand);
    aiMode = eamHunt;
    aiPhase = 2;
    // The hunt decision waits for the first update, as the monster has no place in the room yet.
    firstDecisionPending = true;
    engine::log("%s", creationText(id).c_str());
  }
  updateDirection(0);
  addChild(armature);
  return true;
}

void Enemy::enemyExtraInit(int /*id*/, int /*level*/) {
  initEnemyDrop(enemyProperty->getDropID());
  showHpBarInit();
  scheduleUpdate();
}

void Enemy::initEnemyDrop(int dropId) {
  engine::RefPtr<Drop> drop(new Drop());
  // new gives one reference and the RefPtr a second; releasing one leaves the RefPtr as sole
  // owner, so a failed dropInit below frees the object by itself.
  drop->release();  // the RefPtr holds the one reference
  if (!drop->dropInit(dropId)) return;
  enemyDrop = drop;
  // The drop is entered in wonDrops at creation, not at death; dropGoods later only counts and
  // displays it.
  if (enemyDrop->isDrop()) Global::getInstance()->wonDrops.pushBack(enemyDrop.get());
}

// ---------------------------------------------------------------- state machine

void Enemy::updateState(int state) {
  // A change requested during a pause is lost, not queued. Code that needs it later must remember
  // it, as launchOnResume does.
  if (getPause()) return;
  currentState = state;
  if (state == esDie) {
    if (Effect* burst = Effect::createEffect(EFFECT_BURST, 0)) addChild(burst);
    if (GameScene* scene = Global::getInstance()->gameScene) scene->initScreenShake();
  }
  updateAnimation(state);
}

void Enemy::updateAnimation(int state) {
  // An out-of-range state leaves the current animation running, although updateState has already
  // stored the number.
  if (armature == nullptr || state < 0 || state >= static_cast<int>(enemyActionName.size())) return;
  armature->stopAllActions();
  armature->getAnimation()->play(enemyActionName[static_cast<size_t>(state)]);
  armature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& name) {
        animationEvent(source, type, name);
      });
  armature->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        onFrameEvent(bone, event, originFrame, currentFrame);
      });
}

void Enemy::updateDirection(int newDirection) {
  direction = newDirection;
  updateArmatureDirection();
}

void Enemy::updateArmatureDirection() {
  if (armature != nullptr) armature->setScaleX(direction == 0 ? -1.0f : 1.0f);
}

bool Enemy::isAirborne() const {
  // esBlast is not counted; a blasted monster becomes airborne by this test once it enters
  // esFlydown.
  return currentState == esHighblast || currentState == esPursuit || currentState == esFlydown;
}

void Enemy::animationEvent(engine::Armature* /*source*/, engine::MovementEventType type, const std::string& /*name*/) {
  if (type != engine::MovementEventType::COMPLETE) return;
  const EnemyLinks& ai = links();
  switch (currentState) {
    case esStand:
      // A target of 3 plays the animation three times: counts 1 and 2 replay it, 3 falls through.
      // A target of 0 or 1 plays it once.
      if (++loopCount < loopTarget) {
        updateState(esStand);
        return;
      }
      loopCount = 0;
      aiPhase = 2;
      call(aiMode == eamHunt ? ai.case2WaitOver : ai.case1WaitOver, *this);
      return;
    case esMove:
      ++loopCount;
      // An approaching hunter keeps walking whatever the count says, until other code clears
      // isApproaching.
      if (aiMode == eamHunt && isApproaching) {
        updateState(esMove);
        return;
      }
      if (loopCount < loopTarget) {
        updateState(esMove);
        return;
      }
      loopCount = 0;
      aiPhase = 2;
      call(aiMode == eamHunt ? ai.case2MoveOver : ai.case1MoveOver, *this);
      return;
    case esAttack:
      call(ai.attackLoopOver, *this);
      return;
    case esNormal:
      call(ai.attackHitOver, *this);
      return;
    case esStay:
      // The fall is entered first so that, for a flyer, whatever state the hook chooses comes last
      // and stands.
      updateState(esFlydown);
      if (isFlyer(enemyID)) call(ai.attackHitOver, *this);
      return;
    case esBlast:
    case esHighblast:
    case esPursuit:
      // The launch animations end in a fall; flydown then decides when ground is reached.
      updateState(esFlydown);
      return;
    case esLanding:
      // A launched monster with no HP left still falls and lands; its death starts only here.
      if (enemyProperty->getCurrentHp() < 1) {
        engine::log("死亡动画----");
        updateState(esDie);
      } else {
        call(ai.attackHitOver, *this);
      }
      return;
    case esDie:
      // dropGoods must stay last: it detaches the node, which may destroy this object, so no
      // member can be used after it.
      setDead(true);
      setPause();
      dropGoods();
      return;
    case esBullet:
      if (++loopCount < loopTarget) {
        updateState(esBullet);
        return;
      }
      loopCount = 0;
      aiPhase = 2;
      call(ai.case2AttackOver, *this);
      return;
    default:
      return;
  }
}

void Enemy::onFrameEvent(engine::Bone* /*bone*/, const std::string& event, int /*originFrame*/, int /*currentFrame*/) {
  // Both strike events are tested against the lead hero and the partner separately, so one swing
  // can hit both.
  if (event == attackRectName[0] || event == attackRectName[1]) {
    atkHeroLogic(event);
    atkPartnerLogic(event);
    return;
  }
  // Each test returns true once it has claimed the event, which stops the later lists from being
  // searched.
  if (normalOffsetLogic(event) || blastOffsetLogic(event) || highblastOffsetLogic(event)) return;
  pursuitOffsetLogic(event);
}

void Enemy::update(float dt) {
  // A pause also holds back the first decision, the HP bar's timeout and the hit flash.
  if (getPause()) return;
  const EnemyLinks& ai = links();
  if (firstDecisionPending) {
    firstDecisionPending = false;
    call(ai.case2WaitOver, *this);
  }
  updateShowHpBar();
  updateEnemyBlowColor();
  // Runs before the switch, so a state changed by the mode step is acted on in this same frame.
  call(ai.modeStep, *this, dt);
  switch (currentState) {
    case esMove:
      call(ai.moveStep, *this, dt);
      break;
    case esAttack:
      call(ai.attackStep, *this, dt);
      break;
    case esBlast:
    case esHighblast:
    case esPursuit:
      if (ai.reactionSpeed) moveSpeed = ai.reactionSpeed(*this);
      break;
    case esFlydown:
      // The fall is stepped by the global frame time rather than dt, and is skipped while no room
      // map exists.
      if (GameMap* map = roomMap()) flydown(map->getMapSizeInPixels(), Global::getInstance()->frameDelta);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- pause

void Enemy::setPause() {
  // Only the first of several nested pauses touches the animation.
  if (pauseCount++ == 0 && armature != nullptr) armature->getAnimation()->pause();
}

void Enemy::setResume() {
  // After two pauses the first resume brings the count to 1 and returns; the second reaches 0 and
  // goes on.
  if (pauseCount == 0 || --pauseCount > 0) return;
  engine::log("恢复");
  if (armature != nullptr) armature->getAnimation()->resume();
  if (launchOnResume && !isDead) {
    // The count is already 0 here, so updateState accepts the launch. The flag is cleared first to
    // launch once only.
    launchOnResume = false;
    updateState(esBlast);
  }
}

// ---------------------------------------------------------------- boxes

engine::Rect Enemy::getBlockCollision(const engine::Vec2& position) const {
  // The position is a parameter, so a caller can test a place before the monster moves there.
  return OpponentBoxes::whole(armature, direction, "block", position);
}

engine::Rect Enemy::getCenterHalfBlockCollision(const engine::Vec2& position) const {
  return OpponentBoxes::centerHalf(armature, direction, "block", position);
}

engine::Rect Enemy::getIgnoreCollision(const engine::Vec2& position) const {
  return OpponentBoxes::whole(armature, direction, "ignore", position);
}

engine::Rect Enemy::getHitCollision(const std::string& bone, const engine::Vec2& position) const {
  return OpponentBoxes::whole(armature, direction, bone, position);
}

// ---------------------------------------------------------------- HP bar

void Enemy::showHpBarInit() {
  // Children use local coordinates. This runs at creation with the node still at the origin, so
  // the bar lands 10 px above the armature's box; on a placed node the position would be added
  // twice.
  const engine::Vec2 at(getPositionX(), getPositionY() + armature->getBoundingBox().size.height + HP_BAR_RISE);
  if (engine::Sprite* frame = engine::Sprite::create(HP_BAR_FRAME_PICTURE)) {
    frame->setPosition(at);
    frame->setVisible(false);
    addChild(frame, 1, HP_BAR_FRAME_TAG);
  } else {
    engine::logWarning("Enemy %d: no picture %s", enemyID, HP_BAR_FRAME_PICTURE);
  }
  if (engine::LoadingBar* bar = engine::LoadingBar::create(HP_BAR_PICTURE, hpPercent())) {
    bar->setPosition(at);
    bar->setVisible(false);
    addChild(bar, 2, HP_BAR_TAG);
  } else {
    engine::logWarning("Enemy %d: no picture %s", enemyID, HP_BAR_PICTURE);
  }
}

float Enemy::hpPercent() const {
  const int maxHp = enemyProperty->getMaxHp();
  if (maxHp <= 0) return 0;
  // Computed in double to avoid integer overflow and truncation: 45 of 180 HP gives 25.
  return static_cast<float>(static_cast<double>(enemyProperty->getCurrentHp()) * 100.0 / maxHp);
}

void Enemy::setShowHpBar(bool show) {
  isShowHpBar = show;
  // Showing the bar again while it is visible restarts its time.
  hpBarShowTime = show ? getCurrentTime() : 0;
  for (int tag : {HP_BAR_FRAME_TAG, HP_BAR_TAG}) {
    if (engine::Node* part = getChildByTag(tag)) part->setVisible(show);
  }
}

void Enemy::updateShowHpBar() {
  if (!isShowHpBar) return;
  updateHpBar();
  // The comparison is strict: at 299 ms the bar still shows, at 300 ms it is hidden.
  if (getCurrentTime() - hpBarShowTime > HP_BAR_SHOW_MS) setShowHpBar(false);
}

void Enemy::updateHpBar() {
  // The cast gives null when the bar's picture failed to load, and the update is then skipped.
  if (auto* bar = dynamic_cast<engine::LoadingBar*>(getChildByTag(HP_BAR_TAG))) bar->setPercent(hpPercent());
}

// ---------------------------------------------------------------- hit flash

void Enemy::tint(const engine::Color3B& color) {
  if (armature != nullptr) armature->setColor(color);
}

void Enemy::initEnemyBlowColor() {
  if (debuff.any()) return;
  tint(BlowFlash::WHITE);
  blowFlash.start(getCurrentTime());
  tint(blowFlash.color());
}

void Enemy::updateEnemyBlowColor() {
  // While a status effect runs the flash is not stepped, so it cannot overwrite that effect's
  // tint.
  if (!debuff.any() && blowFlash.running()) updateEnemyBlowColor(getCurrentTime());
}

void Enemy::updateEnemyBlowColor(long now) { tint(blowFlash.step(static_cast<int32_t>(now))); }

// ---------------------------------------------------------------- status effects

void Enemy::initEnemyDebuff(int type) {
  if (!debuff.start(type, getCurrentTime())) {
    engine::logWarning("Enemy: no status effect of type %d", type);
    return;
  }
  tint(debuff.color());
  createEnemyDebuff(type);
}

void Enemy::createEnemyDebuff(int type) {
  debuff.showMark(*this, type, getBlockCollision(getPosition()).size, getCurrentTime());
}

void Enemy::updateEnemyDebuff() {
  const OpponentDebuff::Step asked = debuff.step(getCurrentTime());
  if (asked.tinted) tint(debuff.color());
  if (asked.burnMark) createEnemyDebuff(1);
  if (asked.freezeMark) createEnemyDebuff(2);
  if (!asked.burnTick || enemyProperty == nullptr) return;
  // A share of the current HP, not the maximum, so successive ticks shrink as HP falls.
  const int loss = enemyProperty->getCurrentHp() * OpponentDebuff::BURN_TICK_PERCENT / 100;
  enemyProperty->subHp(loss);
  call(links().appendDigitalEffect, 0, loss, direction, getBlockCollision(getPosition()), getPosition());
  if (enemyProperty->getCurrentHp() < 1) {
    // The effects are cleared before tinting so the death animation does not keep the burn colour.
    // This death goes straight to esDie without a fall.
    debuff.clear();
    tint(debuff.color());
    updateState(esDie);
  }
}

// ---------------------------------------------------------------- death and drops

void Enemy::dropGoods() {
  Global* global = Global::getInstance();
  const EnemyLinks& world = links();
  const float half = getBlockCollision(getPosition()).size.width / 2;
  // Draws anew on each call, which scatters the items across the block box's width. A width of 61
  // gives half 30.5, truncated to offsets of -30 to 30.
  auto point = [&] {
    return engine::Vec2(getPositionX() + static_cast<float>(getRandom(static_cast<int>(-half), static_cast<int>(half))),
                        getPositionY());
  };
  const int gold = enemyProperty->getGainGold();
  global->stageGold += gold;
  // The stage total above gets the full sum, while each coin carries the truncated quarter: 10
  // gold adds 10 and passes 2 to each of the four coins.
  for (int i = 0; i < COIN_COUNT; ++i) call(world.appendUIEffect2nd, 2, 0, gold / COIN_COUNT, point());
  call(world.appendUIEffect, 2, 4, point());
  call(world.appendUIEffect, 2, 5, point());
  if (enemyDrop && enemyDrop->getDropFlag()) {
    const DropConfig& picked = enemyDrop->getDropConfig();
    engine::log("enemy drop 0 = %d, 1 = %d, 2 = %d", picked[0], picked[1], picked[2]);
    // Only a first value of 0 to 3 counts as a box for the stage.
    if (picked[0] >= 0 && picked[0] <= 3) {
      global->stageBoxes += 1;
      call(world.appendUIEffect, 2, 2, point());
    }
  } else {
    engine::log("enemy 没有掉落");
  }
  // Kept last because the position, box and drop read above belong to this node.
  removeFromParent();
}
