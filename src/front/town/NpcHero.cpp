/*
 * Builds a hero figure from an armature and its skins, and drives its wandering. npcHeroInit makes
 * the armature and starts the first state, then npcHeroExtraInit adds the skins and chooses the
 * ones to show. After that two loops work on state_ and direction_: timed actions on the armature
 * switch between standing and walking, and update moves the node while it walks. The stage panel's
 * figure takes part in neither loop.
 */
#include "front/town/NpcHero.h"

#include <algorithm>

#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "front/town/TownScenery.h"

namespace {

// Positions in Global's weaponImageCounts: one count for the weapons of each hero kind, and one
// that both hat tables share.
constexpr int WEAPON_COUNT_KIND_0 = 0;
constexpr int WEAPON_COUNT_KIND_1 = 1;
constexpr int HAT_COUNT = 2;

// The skins a table offers, never more than the table holds.
template <class Table>
int usableCount(const Table& table, int configured) {
  // A configured 5 with a table of 3 gives 3; a configured -1 gives 0, so loops over the skins do
  // nothing.
  return std::max(0, std::min(configured, static_cast<int>(table.size())));
}

}  // namespace

NpcHero* NpcHero::createNpcHero(int heroID, int mode) {
  NpcHero* figure = new NpcHero();
  if (!figure->npcHeroInit(heroID, mode)) {
    // Not autoreleased yet, so the failed figure still belongs to this function and is deleted
    // directly.
    delete figure;
    return nullptr;
  }
  figure->npcHeroExtraInit(heroID, mode);
  figure->autorelease();
  return figure;
}

NpcHero::~NpcHero() {
  removeAllChildren();
  unscheduleAllCallbacks();
}

std::string NpcHero::armatureName(int heroID) { return engine::formatString(ARMATURE_NAME_FORMAT, heroID); }

std::span<const char* const> NpcHero::weaponBones(int heroID) {
  if (heroID == 0) return WEAPON_BONES_KIND_0;
  return WEAPON_BONES_KIND_1;
}

bool NpcHero::npcHeroInit(int heroID, int mode) {
  heroID_ = heroID;
  mode_ = mode;
  // weaponBones and the skin tables treat each kind other than 0 as kind 1, so other kinds have to
  // be turned away here.
  if (heroID != 0 && heroID != 1) {
    engine::logError("NpcHero: no figure for hero kind %d", heroID);
    return false;
  }
  std::string name = armatureName(heroID);
  engine::ArmatureDataCache::getInstance().addArmatureFile(name + ".ExportJson");
  armature_ = engine::Armature::create(name);
  if (!armature_) return false;
  // Needs both mode_ and armature_ set: the mode decides whether a timer starts, and the animation
  // and the timer run on the armature.
  updateState(mode == NPC_HERO_MODE_STAGE_PANEL ? STATE_MOVE : STATE_STAND);
  armature_->setPosition(0, 0);
  addChild(armature_);
  return true;
}

void NpcHero::npcHeroExtraInit(int heroID, int mode) {
  // The skins must hang on the bones before the calls below can choose one by its index.
  addSkins();
  if (mode == NPC_HERO_MODE_TITLE) {
    updateRandomHat(heroID);
    updateRandomWeapon(heroID);
  } else {
    changeHat();
    changeWeapon();
  }
  // The stage panel's figure plays the walk animation, but without update its position never
  // changes.
  if (mode != NPC_HERO_MODE_STAGE_PANEL) scheduleUpdate();
}

int NpcHero::weaponSkinCount() const {
  const int* counts = Global::getInstance()->weaponImageCounts;
  return heroID_ == 0 ? usableCount(weaponImage10, counts[WEAPON_COUNT_KIND_0])
                      : usableCount(weaponImage11, counts[WEAPON_COUNT_KIND_1]);
}

int NpcHero::hatSkinCount() const {
  int configured = Global::getInstance()->weaponImageCounts[HAT_COUNT];
  // Both hat bones are given the same index, so it has to exist in both tables: with 4 and 3
  // entries and 6 configured, the count is 3.
  return std::min(usableCount(weaponImage20, configured), usableCount(weaponImage20b, configured));
}

void NpcHero::addSkins() {
  const int weapons = weaponSkinCount();
  for (const char* boneName : weaponBones(heroID_)) {
    engine::Bone* bone = armature_->getBone(boneName);
    if (!bone) continue;
    // The place in the table becomes the display index, which lets an equipment image id serve as
    // the index directly.
    for (int i = 0; i < weapons; ++i) bone->addDisplay(heroID_ == 0 ? weaponImage10[i] : weaponImage11[i], i);
  }
  const int hats = hatSkinCount();
  engine::Bone* hat = armature_->getBone(HAT_BONES[0]);
  engine::Bone* hatBack = armature_->getBone(HAT_BONES[1]);
  for (int i = 0; i < hats; ++i) {
    if (hat) hat->addDisplay(weaponImage20[i], i);
    if (hatBack) hatBack->addDisplay(weaponImage20b[i], i);
  }
}

Property* NpcHero::heroProperty() const {
  Global* global = Global::getInstance();
  if (heroID_ == 0) return global->heroProperty1;
  if (heroID_ == 1) return global->heroProperty2;
  return nullptr;
}

void NpcHero::showOnBones(std::span<const char* const> bones, int display) {
  for (const char* boneName : bones) {
    if (engine::Bone* bone = armature_->getBone(boneName)) bone->changeDisplayWithIndex(display, true);
  }
}

int NpcHero::displayForImageId(int imageId, int skinCount, const char* what) const {
  // Tested before the range, so that a hero wearing nothing causes no warning. With 4 skins, ids 0
  // to 3 pass and id 4 becomes -1.
  if (imageId == -1) return -1;
  if (imageId < 0 || imageId >= skinCount) {
    engine::logWarning("NpcHero: hero kind %d wears %s image id %d, which has no skin (0..%d); it shows none", heroID_,
                       what, imageId, skinCount - 1);
    return -1;
  }
  return imageId;
}

void NpcHero::changeHat() {
  Property* property = heroProperty();
  // A hero without statistics is dressed as one who wears nothing.
  int imageId = property ? property->getCurrentHatImageID() : -1;
  showOnBones(HAT_BONES, displayForImageId(imageId, hatSkinCount(), "hat"));
}

void NpcHero::changeWeapon() {
  Property* property = heroProperty();
  int imageId = property ? property->getCurrentWeaponImageID() : -1;
  showOnBones(weaponBones(heroID_), displayForImageId(imageId, weaponSkinCount(), "weapon"));
}

void NpcHero::updateRandomHat(int /*heroID*/) {
  int count = hatSkinCount();
  // Without skins the remainder below would divide by zero; the bones keep what they show.
  if (count <= 0) return;
  showOnBones(HAT_BONES, static_cast<int>(engine::Platform::nextRandom() % static_cast<uint32_t>(count)));
}

void NpcHero::updateRandomWeapon(int heroID) {
  int count = weaponSkinCount();
  if (count <= 0) return;
  showOnBones(weaponBones(heroID), static_cast<int>(engine::Platform::nextRandom() % static_cast<uint32_t>(count)));
}

void NpcHero::updateState(int state) {
  state_ = state;
  // Must come before runAction: it stops the armature's actions, and called later it would cancel
  // the timer just started. It also drops a timer still pending, so two chains of state changes
  // cannot run side by side.
  updateAnimation(state);
  if (mode_ == NPC_HERO_MODE_STAGE_PANEL) return;
  // A draw of 12 makes the state last 1.2 s.
  float seconds = static_cast<float>(getRandom(STATE_TENTHS_MIN, STATE_TENTHS_MAX)) / 10.0f;
  armature_->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                engine::CallFunc::create(this, [this] { getNextState(); })));
}

void NpcHero::updateAnimation(int state) {
  armature_->stopAllActions();
  if (state < 0 || state >= static_cast<int>(heroActionName.size())) {
    engine::logError("NpcHero: no animation for state %d", state);
    return;
  }
  armature_->getAnimation()->play(heroID_ == 0 ? heroActionName[state] : hero2ndActionName[state]);
}

void NpcHero::getNextState() {
  if (state_ == STATE_STAND) {
    // The facing is drawn only when a walk begins; during the walk it changes when step meets a
    // side.
    updateDirection(getRandom(0, 1) != 0 ? DIRECTION_RIGHT : DIRECTION_LEFT);
    updateState(STATE_MOVE);
  } else {
    updateState(STATE_STAND);
  }
}

void NpcHero::updateDirection(int direction) {
  direction_ = direction;
  updateArmatureDirection();
}

// Only the armature is mirrored, so the scale of the node itself stays untouched.
void NpcHero::updateArmatureDirection() { armature_->setScaleX(direction_ == DIRECTION_LEFT ? -1.0f : 1.0f); }

void NpcHero::update(float dt) {
  if (state_ != STATE_MOVE) return;
  // This size leaves out the map's scale, which suits a figure that is a child of the map and
  // moves in the map's own coordinates.
  engine::Size size = TownScenery::currentMapPixelSize();
  // Without a map there is no walking area to walk in.
  if (size.width <= 0 || size.height <= 0) return;
  if (direction_ == DIRECTION_LEFT) {
    moveLeft(size, dt);
  } else {
    moveRight(size, dt);
  }
}

void NpcHero::moveLeft(const engine::Size& size, float dt) { step(size, dt, -WALK_SPEED_PX_PER_SEC, DIRECTION_RIGHT); }

void NpcHero::moveRight(const engine::Size& size, float dt) { step(size, dt, WALK_SPEED_PX_PER_SEC, DIRECTION_LEFT); }

// Moves, clamps, then tests the clamped point. With a map 2000 px wide and a box 60 px wide the
// walking area ends at 1000: a step to x = 1005 is set back to 970, and there 970 + 30 >= 1000
// counts as a side, so the figure turns left.
void NpcHero::step(const engine::Size& size, float dt, float velocityX, int turnTo) {
  nextPosition_ = getPosition() + getStepVelocity(engine::Vec2(velocityX, 0), dt);
  nextPosition_ = moveCollisionDetectionCorrection(size, nextPosition_);
  if (moveCollisionDetection(size, nextPosition_) == COLLISION_SIDE) updateDirection(turnTo);
  setPosition(nextPosition_);
}

engine::Rect NpcHero::getBlockCollision(const engine::Vec2& position) const {
  return getBoneCollisionOfDirection(direction_, armature_, BLOCK_BONE, position);
}

engine::Vec2 NpcHero::moveCollisionDetectionCorrection(const engine::Size& size, const engine::Vec2& position) const {
  engine::Rect box = getBlockCollision(position);
  const float w = box.size.width;
  const float h = box.size.height;
  const float halfWidth = size.width / 2;
  // The position is the middle of the box in x and its lower edge in y. The sides are tested
  // before the top, and the first limit broken is the one applied.
  if (position.x - w / 2 < 0) return {w / 2, position.y};
  if (position.x + w / 2 > halfWidth) return {halfWidth - w / 2, position.y};
  if (position.y + h > size.height) return {position.x, size.height - h};
  return position;
}

int NpcHero::moveCollisionDetection(const engine::Size& size, const engine::Vec2& position) const {
  engine::Rect box = getBlockCollision(position);
  const float w = box.size.width;
  const float h = box.size.height;
  // Equality counts as a hit here, because the correction leaves a clamped figure exactly on the
  // border. A strict comparison would miss it and the figure would not turn.
  if (position.x - w / 2 <= 0 || position.x + w / 2 >= size.width / 2) return COLLISION_SIDE;
  if (position.y + h > size.height) return COLLISION_TOP;
  return COLLISION_FREE;
}
