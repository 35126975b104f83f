/*
 * Builds a prompt in two steps: the factory rejects a bad kind before allocating anything, then
 * moveButtonInit loads the armature, attaches it and starts the animation. The kind indexes
 * MoveButtonActionName unchecked in the second step, so the range test has to come first.
 */
#include "battle/hud/MoveButtonEffect.h"

#include "data/SharedHelpers.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"

MoveButtonEffect* MoveButtonEffect::createMoveButtonEffect(int kind) {
  if (kind < 0 || kind >= static_cast<int>(MoveButtonActionName.size())) {
    engine::logError("MoveButtonEffect: no prompt of kind %d", kind);
    return nullptr;
  }
  MoveButtonEffect* effect = new MoveButtonEffect();
  return engine::autoreleasedOrNull(effect, effect->moveButtonInit(kind));
}

bool MoveButtonEffect::moveButtonInit(int kind) {
  if (!engine::Node::init()) return false;
  subID = kind;
  engine::ArmatureDataCache::getInstance().addArmatureFile(ARMATURE_FILE);
  armature = engine::Armature::create(ARMATURE_NAME);
  if (armature == nullptr) {
    engine::logError("MoveButtonEffect: the armature %s cannot be made", ARMATURE_NAME);
    return false;
  }
  armature->setPosition(0, 0);
  addChild(armature);
  // A missing animation is only logged: the prompt is still returned, with its armature not
  // playing the standby motion.
  if (!armature->getAnimation()->play(MoveButtonActionName[kind])) {
    engine::logError("MoveButtonEffect: %s has no animation %s", ARMATURE_NAME, MoveButtonActionName[kind]);
  }
  return true;
}

engine::Rect MoveButtonEffect::getBoundingboxCollision(const std::string& boneName, const engine::Vec2& point) const {
  return getBoneCollisionOfDirection(1, armature, boneName, point);
}
