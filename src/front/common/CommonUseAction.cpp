/*
 * Builds button and window animations as lists of scale steps worked out from the rest scale, and
 * runs each list as one sequence on the node. The header's templates pack target and selector into
 * a CallBack, which is appended as the last step so that it fires after the scaling. With a null
 * node nothing runs, and the call-back does not come either.
 */
#include "front/common/CommonUseAction.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace {

constexpr float REPEAT_PAUSE_SECONDS = 2.0f;

// One step to (s + kx%, s + ky%) in the given time.
engine::FiniteTimeAction* scaleStep(float seconds, float scale, float percentX, float percentY) {
  return engine::ScaleTo::create(seconds, CommonUseAction::scaledBy(scale, percentX),
                                 CommonUseAction::scaledBy(scale, percentY));
}

}  // namespace

// Scale 0.5 at -24 per cent gives 0.5 - 0.12 = 0.38.
float CommonUseAction::scaledBy(float scale, float percent) { return scale + scale * percent / 100.0f; }

// Dips to 76% of the rest scale, then settles at 88%, where the node stays until another animation
// moves it.
CommonUseAction::Steps CommonUseAction::pressSteps(float scale) {
  Steps steps;
  steps.pushBack(scaleStep(0.15f, scale, -24, -24));
  steps.pushBack(scaleStep(0.1f, scale, -12, -12));
  return steps;
}

// Overshoots to 124% and ends exactly at the rest scale. The targets are absolute, so the end is
// the same wherever the press had got to.
CommonUseAction::Steps CommonUseAction::releaseSteps(float scale) {
  Steps steps;
  steps.pushBack(scaleStep(0.15f, scale, 24, 24));
  steps.pushBack(scaleStep(0.1f, scale, 0, 0));
  return steps;
}

// Width and height change in opposite directions, by 10, 7, 4 and finally 1 per cent, before the
// rest scale; the whole takes 4 * 0.135 = 0.54 s.
CommonUseAction::Steps CommonUseAction::wobbleSteps(float scale) {
  Steps steps;
  for (float k : {10.0f, 7.0f, 4.0f}) {
    steps.pushBack(scaleStep(0.075f, scale, k, -k));
    steps.pushBack(scaleStep(0.06f, scale, -k, k));
  }
  steps.pushBack(scaleStep(0.075f, scale, -1, 1));
  steps.pushBack(scaleStep(0.06f, scale, 0, 0));
  return steps;
}

// Slower and longer than the wobble: four rounds of 0.2 s and three closing steps of 0.1 s make
// 1.1 s.
CommonUseAction::Steps CommonUseAction::trembleSteps(float scale) {
  Steps steps;
  for (float k : {10.0f, 8.0f, 6.0f, 4.0f}) {
    steps.pushBack(scaleStep(0.1f, scale, k, -k));
    steps.pushBack(scaleStep(0.1f, scale, -k, k));
  }
  steps.pushBack(scaleStep(0.1f, scale, 2, -2));
  steps.pushBack(scaleStep(0.1f, scale, -1, 1));
  steps.pushBack(scaleStep(0.1f, scale, 0, 0));
  return steps;
}

engine::FiniteTimeAction* CommonUseAction::callBackAction(const CallBack& callBack) {
  // Null tells the callers to leave the step out of their sequence.
  if (!callBack.call) return nullptr;
  return engine::CallFunc::create(callBack.target, callBack.call);
}

void CommonUseAction::runButtonSteps(engine::Node* node, Steps steps, const CallBack& callBack, bool repeat) {
  if (node == nullptr) return;
  if (repeat) {
    // The pause goes at the end, so the first round starts at once. An endless loop has no end at
    // which to call back, hence the return below.
    steps.pushBack(engine::DelayTime::create(REPEAT_PAUSE_SECONDS));
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
    return;
  }
  if (engine::FiniteTimeAction* call = callBackAction(callBack)) steps.pushBack(call);
  node->runAction(engine::Sequence::create(steps));
}

void CommonUseAction::runOpenWindow(engine::Node* node, const CallBack& callBack, float scale) {
  if (node == nullptr) return;
  // The start values must be set before the actions run, since both the fade and the scaling begin
  // from the node's current state. They run side by side: the call-back comes after 0.2 s, while
  // the fade goes on until 0.6 s.
  node->setScale(0.1f);
  node->setOpacity(0);
  node->runAction(engine::FadeTo::create(0.6f, 255));
  Steps steps;
  steps.pushBack(scaleStep(0.16f, scale, 10, 10));
  steps.pushBack(scaleStep(0.02f, scale, -5, -5));
  steps.pushBack(scaleStep(0.02f, scale, 0, 0));
  if (engine::FiniteTimeAction* call = callBackAction(callBack)) steps.pushBack(call);
  node->runAction(engine::Sequence::create(steps));
}

void CommonUseAction::runCloseWindow(engine::Node* node, const CallBack& callBack, float scale) {
  if (node == nullptr) return;
  node->runAction(engine::FadeTo::create(0.3f, 0));
  Steps steps;
  steps.pushBack(scaleStep(0.1f, scale, 5, 5));
  steps.pushBack(engine::DelayTime::create(0.1f));
  // Stops at 1% of the rest scale. The three steps add up to 0.3 s, the length of the fade;
  // removing the node is left to the call-back.
  steps.pushBack(scaleStep(0.1f, scale, -99, -99));
  if (engine::FiniteTimeAction* call = callBackAction(callBack)) steps.pushBack(call);
  node->runAction(engine::Sequence::create(steps));
}
