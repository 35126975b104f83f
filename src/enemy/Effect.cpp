/*
 * Builds and runs one short armature animation chosen by effect id and variant. Creation checks
 * the pair against the name tables, loads the armature, then starts the animation together with
 * that effect's own way of ending: on the animation's completion, after a timed fade, or not at
 * all. The rotation setters work on the node while scale and fade work on the armature child, so
 * the two do not overwrite each other.
 */
#include "enemy/Effect.h"

#include <cstdio>
#include <span>

#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/BlendFunc.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

// An unknown id yields an empty span, which lets the caller's size check turn down ids and
// variants alike.
std::span<const char* const> actionTable(int id) {
  switch (id) {
    case EFFECT_HIT: return effect01ActionName;
    case EFFECT_CIRCLE: return effect02ActionName;
    case EFFECT_BURST: return effect03ActionName;
    case EFFECT_SPEED_LINE: return effect04ActionName;
    case EFFECT_TRANSFORM: return effect05ActionName;
    default: return {};
  }
}

}  // namespace

const char* Effect::actionName(int id, int variant) {
  std::span<const char* const> table = actionTable(id);
  // The negative test must come before the cast, which would make -1 a huge index. Burst has two
  // names, so variant 2 fails here as 2 >= 2.
  if (variant < 0 || static_cast<size_t>(variant) >= table.size()) return nullptr;
  return table[static_cast<size_t>(variant)];
}

Effect* Effect::createEffect(EFFECT_ID id, int variant) {
  // extraInit plays the looked-up name without testing it, so a bad pair has to be stopped here.
  if (actionName(id, variant) == nullptr) {
    engine::logWarning("Effect: no effect %d of variant %d", static_cast<int>(id), variant);
    return nullptr;
  }
  auto* effect = new Effect();
  if (!effect->effectInit(id)) {
    delete effect;
    return nullptr;
  }
  effect->extraInit(id, variant);
  effect->autorelease();
  return effect;
}

bool Effect::effectInit(EFFECT_ID id) {
  char name[16];
  std::snprintf(name, sizeof name, "ef%02d", static_cast<int>(id));
  armature = engine::Armature::create(name);
  if (armature == nullptr) {
    engine::logWarning("Effect: armature %s is not loaded", name);
    return false;
  }
  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  armature->setPosition(0, 0);
  addChild(armature);
  return true;
}

void Effect::extraInit(EFFECT_ID id, int variant) {
  armature->getAnimation()->play(actionName(id, variant));
  switch (id) {
    case EFFECT_HIT:
      if (variant == 0 || variant == 1) {
        // The half is 6, so variant 1 with a draw of 8 takes index 1 * 6 + 8 % 6 = 8, scale 3.2.
        // Variants 2 and 3 keep the armature's own scale.
        const size_t half = EFFECT01_SCALES.size() / 2;
        armature->setScale(EFFECT01_SCALES[static_cast<size_t>(variant) * half + engine::Platform::nextRandom() % half]);
      }
      removeOnCompletion();
      break;
    case EFFECT_CIRCLE:
      armature->setScale(CIRCLE_SCALE);
      removeOnCompletion();
      break;
    case EFFECT_BURST:
      removeOnCompletion();
      break;
    case EFFECT_SPEED_LINE:
      // On screen for its fixed time, however long its animation runs.
      armature->setOpacity(0);
      // Lasts 0.1 + 0.5 + 0.1 = 0.7 s. The removal must stay last in the sequence, since it takes
      // away the node that holds the armature running it.
      armature->runAction(engine::Sequence::create(engine::FadeTo::create(SPEED_LINE_FADE_SECONDS, 255),
                                                   engine::DelayTime::create(SPEED_LINE_HOLD_SECONDS),
                                                   engine::FadeTo::create(SPEED_LINE_FADE_SECONDS, 0),
                                                   engine::CallFunc::create(this, [this] { removeEffect(); })));
      break;
    // Nothing here ends this effect; whoever made it must call removeEffect or drop it with its
    // parent.
    case EFFECT_TRANSFORM:
      break;
  }
}

void Effect::removeOnCompletion() {
  armature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& name) {
        animationEvent(source, type, name);
      });
}

void Effect::animationEvent(engine::Armature* /*source*/, engine::MovementEventType type, const std::string& /*name*/) {
  if (type == engine::MovementEventType::COMPLETE) removeEffect();
}

void Effect::setEffect01RotationMode(int mode) {
  if (mode == 0) setRotation(static_cast<float>(getRandom(0, 360)));
}

void Effect::setEffect04RotationMode(int type, int direction) {
  // An out-of-range type or direction changes nothing, not even the mirroring.
  if (type < 0 || type > 2 || (direction != 0 && direction != 1)) return;
  const float facing = direction == 0 ? -1.0f : 1.0f;
  setScaleX(facing);
  // The tilt adds to the present rotation, so repeated calls accumulate. From 0, facing left, type
  // 1 gives -8 degrees and type 2 gives 8.
  if (type == 1) setRotation(getRotation() + facing * SPEED_LINE_TILT_DEGREES);
  if (type == 2) setRotation(getRotation() - facing * SPEED_LINE_TILT_DEGREES);
}

// May release the last reference, so callers should not touch the effect afterwards.
void Effect::removeEffect() { removeFromParent(); }
