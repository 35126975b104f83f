/*
 * Turns a number into digit-strip labels and drives them with timed actions. A damage number is
 * one label that runs its motion and its fade side by side, then removes the whole node. A combo
 * number keeps two labels, large and small, found again by tag and shown in turn; it stays until
 * its owner fades and removes it. Either label may be absent when its strip does not load, so the
 * combo methods check each one.
 */
#include "battle/effects/DigitalEffect.h"

#include <cstdlib>

#include "engine/actions/BezierBy.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/label/AtlasLabel.h"
#include "engine/platform/Log.h"

DigitalEffect* DigitalEffect::createDigitalEffect(int type, int value) {
  DigitalEffect* effect = new DigitalEffect();
  effect->init();
  effect->digitalEffectInit(type, digitText(value));
  effect->autorelease();
  return effect;
}

DigitalEffect* DigitalEffect::createDigitalEffect(int type, int value, int side) {
  DigitalEffect* effect = new DigitalEffect();
  effect->init();
  effect->digitalEffectInit(type, digitText(value), side);
  effect->autorelease();
  return effect;
}

// Widened to long long before taking the magnitude, because the lowest int has no positive int
// counterpart: -2147483648 gives "2147483648", and -35 gives "35".
std::string DigitalEffect::digitText(int value) { return std::to_string(std::llabs(static_cast<long long>(value))); }

void DigitalEffect::digitalEffectInit(int type, const std::string& text) {
  if (type == TYPE_COMBO) comboDigitalInit(text);
}

void DigitalEffect::digitalEffectInit(int type, const std::string& text, int side) {
  if (type == TYPE_HIT) hitDigitalInit(text, side);
}

void DigitalEffect::hitDigitalInit(const std::string& text, int side) {
  engine::AtlasLabel* label = engine::AtlasLabel::create(text, HIT_STRIP, HIT_CELL_WIDTH, HIT_CELL_HEIGHT, '0');
  if (label == nullptr) {
    // Without its strip the number still goes when it would have.
    runAction(engine::Sequence::create(engine::DelayTime::create(HIT_FADE_DELAY_SECONDS + HIT_FADE_SECONDS),
                                       engine::CallFunc::create(this, [this] { removeDigitalEffect(); })));
    return;
  }
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  label->setPosition(0, 0);
  addChild(label);
  // Side 1 flies left; every other value flies right.
  const float dx = side == 1 ? -HIT_ARC_DX : HIT_ARC_DX;
  // The points are offsets from where the label starts: both controls lie 150 up, so it rises
  // steeply and comes down to 10 above its start, 50 to the side.
  engine::BezierConfig arc;
  arc.controlPoint1 = engine::Vec2(0, HIT_ARC_HEIGHT);
  arc.controlPoint2 = engine::Vec2(dx, HIT_ARC_HEIGHT);
  arc.endPosition = engine::Vec2(dx, HIT_ARC_END_DY);
  // Three scale steps of 0.1 s and a pause of 0.2 s put the start of the arc at 0.5 s and its end
  // at 1.0 s.
  label->runAction(engine::Sequence::create(
      engine::ScaleTo::create(HIT_STEP_SECONDS, HIT_POP_SCALE), engine::ScaleTo::create(HIT_STEP_SECONDS, HIT_SHRINK_SCALE),
      engine::ScaleTo::create(HIT_STEP_SECONDS, 1.0f), engine::DelayTime::create(HIT_PAUSE_SECONDS),
      engine::BezierBy::create(HIT_ARC_SECONDS, arc)));
  // Runs alongside the motion: the fade starts at 0.5 s with the arc and ends with it at 1.0 s,
  // when the node is removed. Change the step, pause or arc times and these two must follow, or
  // the number vanishes in mid-flight or hangs invisible.
  label->runAction(engine::Sequence::create(engine::DelayTime::create(HIT_FADE_DELAY_SECONDS),
                                            engine::FadeTo::create(HIT_FADE_SECONDS, 0),
                                            engine::CallFunc::create(this, [this] { removeDigitalEffect(); })));
}

void DigitalEffect::comboDigitalInit(const std::string& text) {
  engine::AtlasLabel* pop =
      engine::AtlasLabel::create(text, COMBO_POP_STRIP, COMBO_POP_CELL_WIDTH, COMBO_POP_CELL_HEIGHT, '0');
  engine::AtlasLabel* rest =
      engine::AtlasLabel::create(text, COMBO_REST_STRIP, COMBO_REST_CELL_WIDTH, COMBO_REST_CELL_HEIGHT, '0');
  for (engine::AtlasLabel* label : {pop, rest}) {
    if (label == nullptr) continue;
    // Anchored at the right edge, so going from 9 to 10 grows the number leftwards and the right
    // edge stays put.
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    label->setPosition(0, 0);
    label->setScale(COMBO_SCALE);
  }
  if (rest != nullptr) {
    rest->setVisible(false);
    addChild(rest, 0, COMBO_REST_TAG);
  }
  if (pop != nullptr) {
    addChild(pop, 1, COMBO_POP_TAG);
    // The swap to the small label is timed on the large one; with no large label the small one
    // stays hidden.
    pop->runAction(engine::Sequence::create(engine::DelayTime::create(COMBO_POP_SECONDS),
                                            engine::CallFunc::create(this, [this] { comboDigital1stCallback(); })));
  }
}

// Both labels get the new text at once, so the later swap only changes visibility.
void DigitalEffect::updateComboDigital(int n) {
  const std::string text = digitText(n);
  auto* pop = dynamic_cast<engine::AtlasLabel*>(getChildByTag(COMBO_POP_TAG));
  auto* rest = dynamic_cast<engine::AtlasLabel*>(getChildByTag(COMBO_REST_TAG));
  if (rest != nullptr) {
    rest->setString(text);
    rest->setVisible(false);
  }
  if (pop != nullptr) {
    pop->setString(text);
    pop->setVisible(true);
    pop->runAction(engine::Sequence::create(engine::DelayTime::create(COMBO_POP_SECONDS),
                                            engine::CallFunc::create(this, [this] { comboDigital1stCallback(); })));
  }
}

// Fades the labels but leaves them and this node in the tree; whoever holds the node removes it.
void DigitalEffect::comboDigitalFadeout() {
  for (int tag : {COMBO_POP_TAG, COMBO_REST_TAG}) {
    if (engine::Node* label = getChildByTag(tag)) label->runAction(engine::FadeTo::create(COMBO_FADE_SECONDS, 0));
  }
}

void DigitalEffect::comboDigital1stCallback() {
  if (engine::Node* pop = getChildByTag(COMBO_POP_TAG)) pop->setVisible(false);
  if (engine::Node* rest = getChildByTag(COMBO_REST_TAG)) rest->setVisible(true);
}

void DigitalEffect::removeDigitalEffect() { removeFromParent(); }

void DigitalEffect::setPause() {
  if (pauseCount.pause()) PauseCount::setTreePaused(this, true);
}

void DigitalEffect::setResume() {
  if (pauseCount.resume()) PauseCount::setTreePaused(this, false);
}
