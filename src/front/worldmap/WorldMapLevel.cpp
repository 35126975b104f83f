/*
 * Builds one flag or rating node around an armature, giving the node up when the armature cannot
 * be made.
 */
#include "front/worldmap/WorldMapLevel.h"

#include <cstddef>

#include "engine/base/BlendFunc.h"

WorldMapLevel* WorldMapLevel::createWorldMapLevel(int kind) {
  auto* level = new WorldMapLevel();
  return engine::autoreleasedOrNull(level, level->initWithKind(kind));
}

bool WorldMapLevel::initWithKind(int kind) {
  if (!Node::init()) return false;
  armature_ = engine::Armature::create(ARMATURE_NAME);
  if (armature_ == nullptr) return false;
  kind_ = kind;
  armature_->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  addChild(armature_);
  // An unknown kind is still stored: kind 8 gives a node whose armature plays nothing, not a
  // failure.
  if (kind >= 0 && static_cast<size_t>(kind) < KIND_ANIMATION.size()) {
    armature_->getAnimation()->play(KIND_ANIMATION[static_cast<size_t>(kind)]);
  }
  return true;
}
