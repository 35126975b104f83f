/*
 * Plays the hidden-boss announcement once and, when its animation completes, reports to the battle
 * world and takes itself off the scene. A missing armature makes creation return null.
 */
#include "battle/effects/RareBossAppear.h"

#include "battle/effects/EffectArmature.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "engine/base/BlendFunc.h"

RareBossAppear* RareBossAppear::createRareBossAppear() {
  RareBossAppear* announcement = new RareBossAppear();
  return engine::autoreleasedOrNull(announcement, announcement->rareBossAppearInit());
}

bool RareBossAppear::rareBossAppearInit() {
  engine::Armature* armature = EffectArmature::create(ARMATURE_NAME, ANIMATION);
  if (armature == nullptr) return false;
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  EffectArmature::play(this, armature, ANIMATION,
                       [this](engine::Armature* played, engine::MovementEventType type, const std::string& name) {
                         animationEvent(played, type, name);
                       });
  return true;
}

void RareBossAppear::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                    const std::string& /*name*/) {
  if (type != engine::MovementEventType::COMPLETE) return;
  // The world is told first and the removal comes last, because removeFromParent may drop the last
  // reference to this node. Without a world the announcement still removes itself.
  if (GameLayer* world = Global::getInstance()->gameLayer) world->endProcess5th();
  removeRareBossAppear();
}

void RareBossAppear::removeRareBossAppear() { removeFromParent(); }
