/*
 * Builds one effect from a type and index, starts its animation and motion, and decides how it
 * ends. Creation runs uiEffectInit, which finds the armature, and then uiExtraInit, which starts
 * what the type needs. Marks and banners can end through animationEvent. Pick-ups instead check
 * the lead hero's body in update, and touchedByLead applies the gain and removes them. The pair
 * type and index, set once in uiEffectInit, steers all of these paths, and the world and hero data
 * come from Global.
 */
#include "battle/effects/UIEffect.h"

#include <span>

#include "battle/effects/EffectArmature.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/BlendFunc.h"
#include "engine/platform/Log.h"

namespace {

// An unknown type gives an empty span. uiEffectInit treats that as failure, while animationName
// turns it into null through its range check.
std::span<const char* const> animationsOf(int type) {
  switch (type) {
    case UIEffect::TYPE_MARK:
      return UIEffect::MARK_ANIMATIONS;
    case UIEffect::TYPE_PICKUP:
      return UIEffect::PICKUP_ANIMATIONS;
    case UIEffect::TYPE_BANNER:
      return UIEffect::BANNER_ANIMATIONS;
    case UIEffect::TYPE_BOSS_BANNER:
      return UIEffect::BOSS_BANNER_ANIMATIONS;
    default:
      return {};
  }
}

// The effects whose animation's end removes them (and moves the flow on for the banners).
bool endsWithItsAnimation(int type, int index) {
  switch (type) {
    case UIEffect::TYPE_MARK:
      return index == 0 || index == 1 || index == UIEffect::MARK_COMPACT;
    case UIEffect::TYPE_BANNER:
    case UIEffect::TYPE_BOSS_BANNER:
      return index == 0 || index == 1;
    default:
      return false;
  }
}

}  // namespace

const char* UIEffect::animationName(int type, int index) {
  const std::span<const char* const> names = animationsOf(type);
  // The sign is tested before the cast, since a negative index cast to size_t would become a huge
  // number. For type 3, which has two names, index 1 passes and index 2 gives null.
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return nullptr;
  return names[static_cast<size_t>(index)];
}

UIEffect* UIEffect::createUIEffect(int type, int index) {
  UIEffect* effect = new UIEffect();
  // uiExtraInit uses the armature without a null check, so it may run only after uiEffectInit has
  // succeeded. A failed effect is deleted here because it has not yet been handed to the
  // autorelease pool.
  if (!effect->uiEffectInit(type, index)) {
    delete effect;
    return nullptr;
  }
  effect->uiExtraInit(type, index);
  effect->autorelease();
  return effect;
}

bool UIEffect::uiEffectInit(int effectType, int effectIndex) {
  type = effectType;
  index = effectIndex;
  if (animationsOf(type).empty()) {
    engine::logError("UIEffect: no effect of type %d", type);
    return false;
  }
  const char* animation = animationName(type, index);
  // An index outside the table still makes the effect; it only plays nothing.
  const std::string name = engine::formatString(ARMATURE_FORMAT, type);
  // The type is padded to two digits, so type 2 loads "uef02". With no animation for the index,
  // the plain armature is created, because EffectArmature::create is given an animation name to go
  // with it.
  armature = animation != nullptr ? EffectArmature::create(name, animation) : engine::Armature::create(name);
  if (armature == nullptr) return false;
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  armature->setPosition(0, 0);
  addChild(armature);
  blockBone = armature->getBone(BLOCK_BONE);
  return true;
}

void UIEffect::uiExtraInit(int effectType, int effectIndex) {
  if (const char* animation = animationName(effectType, effectIndex)) armature->getAnimation()->play(animation);
  if (endsWithItsAnimation(effectType, effectIndex)) {
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* played, engine::MovementEventType eventType, const std::string& name) {
          animationEvent(played, eventType, name);
        });
  }
  // Only pick-ups move by themselves. Every effect gets the per-frame update, and update returns
  // at once for the types and indexes that cannot be picked up.
  if (effectType == TYPE_PICKUP) startMotion();
  scheduleUpdate();
}

void UIEffect::startMotion() {
  const Global* global = Global::getInstance();
  switch (index) {
    case PICKUP_COIN:
    case PICKUP_BOX: {
      const float sign = getRandom(0, 1) == 0 ? -1.0f : 1.0f;
      // The pop scales the armature while the hop below moves the node, so the two do not disturb
      // each other. Both last half a second: 0.1 + 0.2 + 0.2 against HOP_SECONDS.
      armature->runAction(engine::Sequence::create(engine::ScaleTo::create(POP_FIRST_SECONDS, POP_SMALL_SCALE),
                                                   engine::ScaleTo::create(POP_STEP_SECONDS, POP_SCALE),
                                                   engine::ScaleTo::create(POP_STEP_SECONDS, POP_REST_SCALE)));
      const float dx = sign * static_cast<float>(getRandom(HOP_MIN_DX, HOP_MAX_DX));
      const float height = static_cast<float>(getRandom(HOP_MIN_HEIGHT, HOP_MAX_HEIGHT));
      engine::BezierConfig hop;
      // The points are offsets from the node's place, and the end has y 0, so the item lands at
      // the height it left. The curve peaks at three quarters of the control height: a height of
      // 100 lifts the item 75 points.
      hop.controlPoint1 = engine::Vec2(0, height);
      hop.controlPoint2 = engine::Vec2(dx, height);
      hop.endPosition = engine::Vec2(dx, 0);
      runAction(engine::BezierBy::create(HOP_SECONDS, hop));
      break;
    }
    case PICKUP_COIN_COLLECT:
    case PICKUP_BOX_COLLECT: {
      const engine::Vec2 target = index == PICKUP_COIN_COLLECT ? global->smallStarTarget : global->compactTarget;
      // Removal is the last step of the sequence, so the collect effect stays until it arrives. It
      // needs this because its animation's end does not remove it.
      runAction(engine::Sequence::create(engine::MoveTo::create(COLLECT_SECONDS, target),
                                         engine::CallFunc::create(this, [this] { removeUIEffect(); })));
      break;
    }
    case PICKUP_HP:
    case PICKUP_MP: {
      const float sign = getRandom(0, 1) == 0 ? -1.0f : 1.0f;
      const float dx = sign * static_cast<float>(getRandom(BONUS_MIN_DX, BONUS_MAX_DX));
      const float dy = static_cast<float>(getRandom(BONUS_MIN_DY, BONUS_MAX_DY));
      runAction(engine::MoveBy::create(BONUS_SLIDE_SECONDS, engine::Vec2(dx, dy)));
      break;
    }
    default:
      break;
  }
}

void UIEffect::setGoldValues(int gold) {
  // Boxes and bonuses store the value too, but touchedByLead reads it only for PICKUP_COIN. A coin
  // that is not given a value credits 0.
  if (type == TYPE_PICKUP) goldValue = gold;
}

engine::Rect UIEffect::getBoundingboxCollision(const std::string& bone, const engine::Vec2& position) const {
  const engine::Bone* found = armature != nullptr ? armature->getBone(bone) : nullptr;
  // A missing bone gives a default rectangle, so callers get no separate sign that the name was
  // wrong.
  if (found == nullptr) return engine::Rect();
  return getBoundingBoxCollisionOfDirection(1, found->getDisplayBox(), position);
}

void UIEffect::removeUIEffect() { removeFromParent(); }

void UIEffect::animationEvent(engine::Armature* /*played*/, engine::MovementEventType eventType,
                              const std::string& /*name*/) {
  if (eventType != engine::MovementEventType::COMPLETE) return;
  GameLayer* world = Global::getInstance()->gameLayer;
  // Type and index choose which step of the room flow follows: the start banner calls
  // endProcess3rd, the clear banner endProcess8th, and both boss banners endProcess2nd. Marks call
  // none. The removal stays last, since it may release this object while its fields are still
  // needed above.
  if (world != nullptr && type == TYPE_BANNER) {
    index == 0 ? world->endProcess3rd() : world->endProcess8th();
  } else if (world != nullptr && type == TYPE_BOSS_BANNER) {
    world->endProcess2nd();
  }
  removeUIEffect();
}

void UIEffect::update(float /*dt*/) {
  // The collect effects share the pick-up type, so they are excluded by index. Otherwise they
  // would be tested against the hero while flying to the counter.
  if (type != TYPE_PICKUP || index == PICKUP_COIN_COLLECT || index == PICKUP_BOX_COLLECT) return;
  const GameLayer* world = Global::getInstance()->gameLayer;
  if (world == nullptr) return;
  const std::optional<engine::Rect> lead = world->getLeadHeroBody();
  // The box is rebuilt from the node's current position each frame, so it follows the item through
  // its hop or slide.
  const engine::Rect own = blockBone != nullptr
                               ? getBoundingBoxCollisionOfDirection(1, blockBone->getDisplayBox(), getPosition())
                               : engine::Rect();
  if (!lead || !lead->intersectsRect(own)) return;
  touchedByLead();
}

void UIEffect::touchedByLead() {
  Global* global = Global::getInstance();
  GameLayer* world = global->gameLayer;
  // The collect effect is placed by screen position, so the pick-up's world position is converted
  // first. The world pointer needs no check here, because update, the only caller, has already
  // tested it.
  const engine::Vec2 screen = world->screenPosition(getPosition());
  Property* controlled = global->currentHeroIndex == 0 ? global->heroProperty1 : global->heroProperty2;
  switch (index) {
    case PICKUP_COIN:
      // The counter rises at the touch, before the collect effect has flown to it.
      global->shownGold += goldValue;
      world->appendUIEffect(TYPE_PICKUP, PICKUP_COIN_COLLECT, screen);
      break;
    case PICKUP_BOX:
      global->shownBoxes += 1;
      world->appendUIEffect(TYPE_PICKUP, PICKUP_BOX_COLLECT, screen);
      break;
    case PICKUP_HP:
      world->leadHeroAddPointTint(0);
      controlled->addHpByPoint();
      break;
    case PICKUP_MP:
      world->leadHeroAddPointTint(1);
      controlled->addMpByPoint();
      break;
    default:
      return;
  }
  // Removing the pick-up after its gain keeps the next frame from granting it again. An index
  // outside the cases returns above and leaves the effect in place.
  removeUIEffect();
}

void UIEffect::setPause() {
  if (pauseCount.pause()) PauseCount::setTreePaused(this, true);
}

void UIEffect::setResume() {
  if (pauseCount.resume()) PauseCount::setTreePaused(this, false);
}
