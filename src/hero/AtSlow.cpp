/*
 * Holds the world still for as long as one armature animation plays. Creation takes the pause at
 * once and starts the animation, and the completion event gives the pause back before the node
 * leaves its parent.
 */
#include "hero/AtSlow.h"

#include "battle/effects/EffectArmature.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "engine/base/BlendFunc.h"

AtSlow* AtSlow::createAtSlow() {
  AtSlow* slow = new AtSlow();
  if (!slow->atSlowInit()) {
    delete slow;
    return nullptr;
  }
  slow->atSlowExtraInit();
  slow->autorelease();
  return slow;
}

bool AtSlow::atSlowInit() {
  armature = EffectArmature::create(ARMATURE_NAME, ANIMATION);
  if (armature == nullptr) return false;
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  return true;
}

void AtSlow::atSlowExtraInit() {
  setPause();
  EffectArmature::play(this, armature, ANIMATION,
                       [this](engine::Armature* played, engine::MovementEventType type, const std::string& name) {
                         animationEvent(played, type, name);
                       });
}

void AtSlow::setPause() {
  GameLayer* world = Global::getInstance()->gameLayer;
  // The flag makes each node pause the world once and resume it once, so counted pauses stay
  // balanced when two hit-stops overlap.
  if (world == nullptr || isPausing) return;
  isPausing = true;
  world->pauseHeroLogic();
  world->pauseEnemyLogic();
}

void AtSlow::setResume() {
  GameLayer* world = Global::getInstance()->gameLayer;
  if (world == nullptr || !isPausing) return;
  isPausing = false;
  world->resumeHeroLogic();
  world->resumeEnemyLogic();
}

void AtSlow::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                            const std::string& name) {
  if (type != engine::MovementEventType::COMPLETE || name != ANIMATION) return;
  // Resuming comes first: leaving the parent can drop the last reference and destroy this node.
  setResume();
  removeAtSlow();
}

void AtSlow::removeAtSlow() { removeFromParent(); }
