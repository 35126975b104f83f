/*
 * Runs a hero, whether lead, partner or clone, as a state machine over one armature. State changes
 * and armature events are passed to functions for hero kind 0 or 1, while the entry checks, shared
 * entry effects and animation start live here. Each frame moves the hero sideways, then applies
 * one further movement step, then serves the timers. Position steps are tested against the map in
 * Global with the body box of the current animation. Pauses are counted, and while one holds,
 * update does nothing and no state can be entered.
 */
#include "hero/Hero.h"

#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/tmx/TMXLayer.h"
#include "front/common/GameMap.h"
#include "front/common/SpawnTiming.h"
#include "front/town/HomeCityScene.h"

namespace {

// Skins of one bone from a table of image names, in display order.
template <class Table>
void addSkins(engine::Armature* armature, const char* boneName, const Table& table, int count) {
  engine::Bone* bone = armature->getBone(boneName);
  if (bone == nullptr) {
    engine::logError("Hero: armature %s has no bone \"%s\"; it shows no equipment",
                     armature->getArmatureData().name.c_str(), boneName);
    return;
  }
  // The smaller of the two bounds wins, so a count above the table's length cannot read past it.
  // The index i becomes the display index that showBoneDisplay later selects.
  const int last = std::min(count, static_cast<int>(table.size()));
  for (int i = 0; i < last; ++i) bone->addDisplay(table[static_cast<size_t>(i)], i);
}

constexpr std::array<const char*, 3> WEAPON_BONES_1ST = {"1", "2", "3"};
constexpr std::array<const char*, 2> WEAPON_BONES_2ND = {"1", "2"};
constexpr std::array<const char*, 2> HAT_BONES = {"0", "0_1"};

}  // namespace

Hero* Hero::createHero(int heroID, bool isPartner) {
  Hero* hero = new Hero();
  if (!hero->heroInit(heroID)) {
    delete hero;
    return nullptr;
  }
  hero->heroExtraInit(heroID, isPartner);
  hero->autorelease();
  return hero;
}

void Hero::installLeadControls() {
  // The finder reads Global whenever it is called, so the controls follow the hero who is lead at
  // that moment, and get null when there is none.
  LeadHeroControls::setFinder([]() -> LeadHeroControls* { return Global::getInstance()->leadHero; });
}

Hero::~Hero() {
  // Children go here, while Hero's own members still exist; the base class destructor runs only
  // after those are gone.
  removeAllChildren();
  unscheduleAllCallbacks();
  Global::getInstance()->forget(this);
}

bool Hero::heroInit(int id) {
  heroID = id;
  const std::string name = engine::formatString(ARMATURE_NAME_FORMAT, id);
  armature = engine::Armature::create(name);
  if (armature == nullptr) {
    engine::logError("Hero: the armature %s of hero kind %d is not loaded; no hero is made", name.c_str(), id);
    return false;
  }
  armature->setPosition(0, 0);
  addChild(armature);
  // May be null; getBlockCollision then returns an empty box and the hero is tested against the
  // map as a single point.
  blockBone = armature->getBone("block");
  return true;
}

void Hero::heroExtraInit(int id, bool partner) {
  mpRecoverTime = getCurrentTime();
  // Known before the first state, so that a partner made without HP dies as a partner.
  isPartner = partner;
  // enterState refuses this state when HP is already below 1, which is why a dead partner is sent
  // to hsDead separately further down.
  updateState(hsMove);
  const Global* global = Global::getInstance();
  if (id == 0) {
    for (const char* bone : WEAPON_BONES_1ST) addSkins(armature, bone, weaponImage10, global->weaponImageCounts[0]);
  } else if (id == 1) {
    for (const char* bone : WEAPON_BONES_2ND) addSkins(armature, bone, weaponImage11, global->weaponImageCounts[1]);
  }
  addSkins(armature, HAT_BONES[0], weaponImage20, global->weaponImageCounts[2]);
  addSkins(armature, HAT_BONES[1], weaponImage20b, global->weaponImageCounts[2]);
  // The skins must be on the bones before the worn hat and weapon can be chosen by index.
  updateHat(id);
  updateWeapon(id);
  if (isPartner) {
    initPartnerAi();
    // Its revival by the AI waits in hsDead.
    if (isDeadByHp()) updateState(hsDead);
  }
  scheduleUpdate();
}

Property* Hero::property() const {
  const Global* global = Global::getInstance();
  if (heroID == 0) return global->heroProperty1;
  if (heroID == 1) return global->heroProperty2;
  // Any other kind has no statistics, so isDeadByHp is false for it.
  return nullptr;
}

bool Hero::isDeadByHp() const {
  const Property* statistics = property();
  return statistics != nullptr && statistics->getCurrentHp() < 1;
}

void Hero::updateHat(int id) {
  const Global* global = Global::getInstance();
  const Property* statistics = id == 0 ? global->heroProperty1 : id == 1 ? global->heroProperty2 : nullptr;
  if (statistics == nullptr) return;
  for (const char* bone : HAT_BONES) showBoneDisplay(bone, statistics->getCurrentHatImageID());
}

void Hero::updateWeapon(int id) {
  const Global* global = Global::getInstance();
  if (id == 0) {
    for (const char* bone : WEAPON_BONES_1ST) showBoneDisplay(bone, global->heroProperty1->getCurrentWeaponImageID());
  } else if (id == 1) {
    for (const char* bone : WEAPON_BONES_2ND) showBoneDisplay(bone, global->heroProperty2->getCurrentWeaponImageID());
  }
}

void Hero::showBoneDisplay(const char* boneName, int index) {
  if (engine::Bone* bone = armature->getBone(boneName)) bone->changeDisplayWithIndex(index, true);
}

void Hero::setHeroBunshinID(int id) {
  // Id 0 is the real hero; a positive id marks a clone, which is drawn at CLONE_OPACITY.
  heroBunshinID = id;
  if (id > 0) armature->setOpacity(CLONE_OPACITY);
}

int Hero::getState() const {
  if (heroID == 0) return hero1stState;
  if (heroID == 1) return hero2ndState;
  return -1;
}

void Hero::updateDirection(int facing) {
  const int state = getState();
  // On a ladder or while climbing the facing is frozen, so a turn asked for there is dropped, not
  // stored for later.
  if (state == hsLadder || state == hsClimb) return;
  direction = facing;
  updateArmatureDirection();
}

void Hero::updateArmatureDirection() {
  // Only the armature is mirrored, not the hero node. The collision boxes therefore take the
  // direction as an argument instead of relying on the node's scale.
  if (direction == 0) {
    armature->setScaleX(-1);
  } else if (direction == 1) {
    armature->setScaleX(1);
  }
}

void Hero::updateState(int state) {
  if (heroID == 0) {
    hero1stUpdateState(state);
  } else if (heroID == 1) {
    hero2ndUpdateState(state);
  }
}

bool Hero::enterState(int& current, int& previous, int state) {
  // All checks come before the two states are written, so a refused change leaves both as they
  // were. With HP below 1 only hsDead gets through, and no late hit or animation end can bring a
  // dead hero back to another state.
  if (isPause) return false;
  if (isDeadByHp() && state != hsDead) return false;
  if (state < 0 || state >= HERO_STATE_COUNT) {
    engine::logError("Hero: kind %d has no state %d; it stays in %d", heroID, state, current);
    return false;
  }
  previous = current;
  current = state;
  // The parity test picks every second state of the hsCompact range, starting with hsCompact1.
  // Leaving one of these for any other state, a hit or death included, wakes the paused monsters;
  // entering the same state again keeps them still.
  if (previous >= hsCompact1 && previous <= hsCompact6 && previous % 2 == hsCompact1 % 2 && state != previous) {
    resumePausedMonsters();
  }
  return true;
}

void Hero::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type, const std::string& name) {
  if (type != engine::MovementEventType::COMPLETE) return;
  if (heroID == 0) {
    hero1stAnimationEvent(name);
  } else if (heroID == 1) {
    hero2ndAnimationEvent(name);
  }
}

void Hero::onFrameEvent(engine::Bone* /*bone*/, const std::string& name, int /*originFrame*/, int /*currentFrame*/) {
  if (heroID == 0) {
    hero1stOnFrameEvent(name);
  } else if (heroID == 1) {
    hero2ndOnFrameEvent(name);
  }
}

// ---------------------------------------------------------------- entering a state, shared

void Hero::playStateAnimation(const char* animation, bool bindCompletion, bool bindFrameEvents) {
  // A clone's fade, the blink and the wind-up zoom of the state left end here.
  armature->stopAllActions();
  engine::ArmatureAnimation* player = armature->getAnimation();
  player->play(animation);
  if (bindCompletion) {
    player->setMovementEventCallFunc(
        [this](engine::Armature* played, engine::MovementEventType type, const std::string& name) {
          animationEvent(played, type, name);
        });
  }
  if (bindFrameEvents) {
    player->setFrameEventCallFunc([this](engine::Bone* bone, const std::string& name, int origin, int current) {
      onFrameEvent(bone, name, origin, current);
    });
  }
}

void Hero::startCloneFadeOrBlink() {
  // The clone's countdown and the blink are both actions on the armature, so this has to run after
  // playStateAnimation, which stops them all. The blink has no end of its own and lasts until the
  // next state animation or updateHeroGod stops it.
  if (heroBunshinID >= 1 && heroBunshinID <= CLONE_COUNT) {
    armature->runAction(engine::Sequence::create(engine::DelayTime::create(CLONE_LIFE_SECONDS),
                                                 engine::FadeTo::create(CLONE_FADE_SECONDS, 0),
                                                 engine::CallFunc::create([this] { hero1stRemoveHeroBunshinFromParent(); })));
  } else if (heroBunshinID == 0 && isGod) {
    armature->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(BLINK_STEP_SECONDS, BLINK_OPACITY), engine::FadeTo::create(BLINK_STEP_SECONDS, 255))));
  }
}

int Hero::numberedEvent(const std::string& name, const char* prefix, size_t count) {
  return numberedName(name, prefix, count);
}

void Hero::hero1stRemoveHeroBunshinFromParent() { removeFromParent(); }

bool Hero::sharedStateEntry(int state, int previous) {
  // True means the state had a shared entry here, false that nothing was done for it.
  switch (state) {
    case hsStand:
    case hsMove:
      groundReset();
      isAttack = false;
      return true;
    case hsJump:
      raise();
      // The first jump sets the count to 1, the second to 2 and adds the jump effect. A count of 2
      // is left alone while the velocity below is still set, so this step does not itself limit
      // the number of jumps.
      if (jumpCount == 0) {
        jumpCount = 1;
      } else if (jumpCount == 1) {
        jumpCount = 2;
        if (GameLayer* world = Global::getInstance()->gameLayer) world->appendJumpEffect(getPosition());
      }
      // The old vertical speed is dropped first, so a second jump made while falling rises as fast
      // as one from the ground.
      velocity = engine::Vec2(velocity.x, 0) + jumpVelocity;
      isAttack = false;
      return true;
    case hsJumpd:
      velocity = engine::Vec2(velocity.x, 0);
      if (heroID == 0) createHeroBullet(0, 0);
      return true;
    case hsFlydown:
      isOnGround = false;
      // Walking off a ledge uses up the first jump: the count goes from 0 to 1, and the next jump
      // is the second one, with its effect.
      if (previous == hsMove) jumpCount = 1;
      isAttack = false;
      return true;
    case hsHit:
    case hsBlast:
      endCombo();
      return true;
    case hsDead:
      endCombo();
      // The partner's AI must know of the death too, because its revival starts from there.
      if (isPartner) setAiState(PAI_Die);
      return true;
    case hsCompact1:
    case hsCompact2:
    case hsCompact3:
    case hsCompact4:
    case hsCompact5:
    case hsCompact6:
      hover();
      if (state == hsCompact6 && heroID == 1) createMapBullet(20, getPosition());
      return true;
    default:
      return false;
  }
}

void Hero::endCombo() {
  if (GameLayer* world = Global::getInstance()->gameLayer) world->appendComboDigitalEffectEnd();
}

void Hero::groundReset() {
  isOnGround = true;
  jumpCount = 0;
  velocity = engine::Vec2(0, 0);
}

void Hero::hover() {
  // Only a hero in the air is stopped; on the ground the velocity is left as it is.
  if (!isOnGround) velocity = engine::Vec2(0, 0);
}

void Hero::raise() {
  const GameMap* map = Global::getInstance()->gameMap;
  const float tileHeight = map != nullptr ? map->getTileSize().height : 0;
  // Held inside the map, so that a jump under the top does not carry the hero out of it.
  const engine::Vec2 raised(getPositionX(), getPositionY() + RAISE_TILES * tileHeight);
  setPosition(moveCollisionDetectionCorrection(mapSizeInPixels(), raised));
  isOnGround = false;
}

void Hero::groundOrFall() { updateState(isOnGround ? hsStand : hsFlydown); }

void Hero::backToTown() {
  engine::Director& director = engine::Director::getInstance();
  director.setDepthTest(true);
  engine::Scene* town = HomeCityScene::createScene();
  if (town == nullptr) {
    engine::logError("Hero: the town cannot be made after the lead's death; the battle stays");
    return;
  }
  director.replaceScene(town, TOWN_FADE_SECONDS);
}

void Hero::setGod() {
  // A second call while the hero is already invulnerable restarts the full duration.
  isGod = true;
  godStartTime = getCurrentTime();
}

// ---------------------------------------------------------------- position steps

engine::Size Hero::mapSizeInPixels() {
  // A map of 100 by 20 tiles of 32 by 32 pixels gives 3200 by 640; without a map the size is zero.
  const GameMap* map = Global::getInstance()->gameMap;
  if (map == nullptr) return engine::Size(0, 0);
  const engine::Size tiles = map->getMapSize();
  const engine::Size tile = map->getTileSize();
  return engine::Size(tiles.width * tile.width, tiles.height * tile.height);
}

engine::Rect Hero::getBlockCollision(const engine::Vec2& position) const {
  if (blockBone == nullptr) return engine::Rect();
  return getBoundingBoxCollisionOfDirection(direction, blockBone->getDisplayBox(), position);
}

engine::Rect Hero::getHit1Collision(const engine::Vec2& position) const {
  // The box is that of the current animation frame, and it is empty for an armature without this
  // bone.
  const engine::Bone* hit = armature->getBone("hit1");
  if (hit == nullptr) return engine::Rect();
  return getBoundingBoxOriginOfDirection(direction, hit->getDisplayBox(), position);
}

CollisionResult Hero::moveCollisionDetection(const engine::Size& mapSize, const engine::Vec2& p) const {
  const engine::Size body = getBlockCollision(p).size;
  // The body box changes with the animation, so an attack step can leave a hero nearer a side
  // than its walking box allows; a step back in from there must stay free, or it is stuck.
  const bool pastLeft = p.x - body.width / 2 < 0 && p.x <= getPositionX();
  // On a map 1000 wide, a hero at x 980 with a body 60 wide may step to 975 although its right
  // edge is then at 1005, but a step to 985 is COLLISION_SIDE.
  const bool pastRight = p.x + body.width / 2 > mapSize.width && p.x >= getPositionX();
  if (pastLeft || pastRight) return COLLISION_SIDE;
  // The sides are tested first, so a point past both a side and the top reports COLLISION_SIDE.
  // The lower edge is not tested here.
  if (p.y + body.height > mapSize.height) return COLLISION_TOP;
  return COLLISION_FREE;
}

CollisionResult Hero::attackCollisionDetection(const engine::Size& mapSize, const engine::Vec2& p) const {
  const CollisionResult result = moveCollisionDetection(mapSize, p);
  // In the air there is no ledge to keep to, so the map edges alone decide.
  if (result != COLLISION_FREE || !isOnGround) return result;
  // On the ground an attack step never carries the hero over a ledge.
  const GameMap* map = Global::getInstance()->gameMap;
  const engine::TMXLayer* block = map != nullptr ? map->getBlockLayer() : nullptr;
  // A GID of 0 is an empty cell in a TMX layer, so there is no ground at the target point. A
  // missing map or block layer is treated the same way and holds the hero in place.
  if (block == nullptr || block->getTileGIDAt(map->tileCoordForPosition(p)) == 0) return COLLISION_SIDE;
  return COLLISION_FREE;
}

engine::Vec2 Hero::moveCollisionDetectionCorrection(const engine::Size& mapSize, const engine::Vec2& p) const {
  const engine::Size body = getBlockCollision(p).size;
  // The first edge that is crossed decides, and one axis is corrected per call. A body 60 wide at
  // x 10 is moved to x 30 with y unchanged.
  if (p.x - body.width / 2 < 0) return engine::Vec2(body.width / 2, p.y);
  if (p.x + body.width / 2 > mapSize.width) return engine::Vec2(mapSize.width - body.width / 2, p.y);
  if (p.y + body.height > mapSize.height) return engine::Vec2(p.x, mapSize.height - body.height);
  return p;
}

void Hero::stepForward(float distance) {
  nextPosition = getPosition() + engine::Vec2(forward(distance), 0);
  // The step is taken whole or not at all, never shortened to the edge. COLLISION_TOP does not
  // stop it, as a sideways step cannot bring the hero nearer the top.
  if (attackCollisionDetection(mapSizeInPixels(), nextPosition) != COLLISION_SIDE) setPosition(nextPosition);
}

void Hero::stepUp(float distance, bool clamp) {
  const engine::Size mapSize = mapSizeInPixels();
  nextPosition = getPosition() + engine::Vec2(0, distance);
  // With map height 640, body height 100 and y 500, a step of 60 is cut to y 540 when clamped.
  // Without the clamp it would reach 560, report COLLISION_TOP and leave the hero at 500.
  if (clamp) nextPosition = moveCollisionDetectionCorrection(mapSize, nextPosition);
  if (attackCollisionDetection(mapSize, nextPosition) != COLLISION_TOP) setPosition(nextPosition);
}

// ---------------------------------------------------------------- pausing and attack objects

void Hero::setPause() {
  ++pauseCount;
  // Only the first of several nested pauses acts; the others just raise the count that setResume
  // has to bring back to 0.
  if (pauseCount > 1) return;
  armature->getAnimation()->pause();
  isPause = true;
  updateHeroBulletPause();
}

void Hero::setResume() {
  // A resume without a matching pause is ignored, so the count cannot go below zero.
  if (pauseCount == 0) return;
  --pauseCount;
  if (pauseCount > 0) return;
  armature->getAnimation()->resume();
  // Must be cleared before the next two steps: updateHeroBulletPause reads it to choose between
  // pause and resume, and enterState would refuse hsDead while it is set.
  isPause = false;
  updateHeroBulletPause();
  // A lethal hit taken while paused could not change the state then.
  if (isDeadByHp() && getState() != hsDead) updateState(hsDead);
}

void Hero::updateHeroBulletPause() {
  if (heroID < 0 || heroID >= static_cast<int>(BULLET_KIND_COUNT.size())) return;
  const int kinds = BULLET_KIND_COUNT[static_cast<size_t>(heroID)];
  // Only the objects still on the hero: one that has ended has nothing left to stop.
  for (engine::Node* child : getChildren()) {
    // The tag gives the kind back, as createHeroBullet adds the kind to the base. Children outside
    // the range, or that are not a Bullet, are passed over.
    const int kind = child->getTag() - BULLET_TAG_BASE;
    if (kind < 0 || kind >= kinds) continue;
    auto* bullet = dynamic_cast<Bullet*>(child);
    if (bullet == nullptr) continue;
    if (isPause) {
      engine::log("子弹暂停");
      bullet->setPause();
    } else {
      engine::log("子弹恢复");
      bullet->setResume();
    }
  }
}

void Hero::createHeroBullet(int kind, int variant) {
  Bullet* bullet = Bullet::createHeroBullet(heroID, kind, variant, direction);
  if (bullet == nullptr) return;
  bullet->setBinding(true);
  addChild(bullet, variant == 0 ? BULLET_Z : BACK_BULLET_Z, BULLET_TAG_BASE + kind);
  // The object is now listed twice, as a child and in this vector, so removeHeroBullet has to
  // clear both.
  heroBulletVector.pushBack(bullet);
}

void Hero::removeHeroBullet(int kind) {
  // Several objects of one kind share this tag and getChildByTag yields one at a time, hence the
  // loop until none is left.
  const int tag = BULLET_TAG_BASE + kind;
  while (engine::Node* child = getChildByTag(tag)) removeChild(child, true);
  // Walking backwards keeps the indexes still to be visited valid after an erase, and an empty
  // vector ends the loop at once.
  for (size_t i = heroBulletVector.size(); i-- > 0;) {
    if (heroBulletVector.at(i)->getTag() == tag) heroBulletVector.erase(i);
  }
}

void Hero::createMapBullet(int kind, const engine::Vec2& position) const {
  // This object belongs to the battle layer, not to the hero, so updateHeroBulletPause and
  // removeHeroBullet do not reach it.
  if (GameLayer* layer = Global::getInstance()->gameLayer) layer->createBullet(heroID, kind, 0, position);
}

float Hero::hit1BoxPointX() const {
  const engine::Rect box = getHit1Collision(getPosition());
  const int ox = static_cast<int>(box.origin.x);
  const int w = static_cast<int>(box.size.width);
  // Facing left, the box reaches from its origin to the left. An origin x of 300 and a width of 80
  // give a point between 220 and 300, and between 300 and 380 when facing right.
  return static_cast<float>(direction == 0 ? getRandom(ox - w, ox) : getRandom(ox, ox + w));
}

// ---------------------------------------------------------------- per frame

void Hero::update(float dt) {
  if (isPause) return;
  // The AI goes first, so that what it decides already counts for this frame's movement.
  if (isPartner) updataAI(dt);
  const engine::Size mapSize = mapSizeInPixels();
  if (direction == 0) {
    moveLeft(mapSize, dt);
  } else if (direction == 1) {
    moveRight(mapSize, dt);
  }
  // The blast and hsImpact2 of kind 0 bring their own path, which replaces the jump and fall step;
  // running both would move the hero twice in one frame.
  if (heroID == 0 && hero1stState == hsBlast) {
    blastOffset(mapSize, dt);
  } else if (heroID == 0 && hero1stState == hsImpact2) {
    hero1stImpact2ndOffset(mapSize, dt);
  } else {
    moveJump(mapSize, dt);
  }
  updateHeroGod();
  automaticRecoveryMp(dt);
  updateHeroDebuff();
  updateHeroAddPoint();
}

void Hero::updateHeroGod() {
  if (!isGod) return;
  godCheckTime = getCurrentTime();
  // Checked only on frames that are not paused, so an end that falls within a pause takes effect
  // on the first frame after it.
  if (elapsedMillis(godStartTime, godCheckTime) < static_cast<uint32_t>(godDuration)) return;
  isGod = false;
  // The endless blink may stop at any point of its fade, so the opacity has to be set back to full
  // by hand.
  armature->stopAllActions();
  armature->setOpacity(255);
}
