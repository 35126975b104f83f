/*
 * Restarts an inner action each time it finishes, within limits per tick, and never reports itself
 * done.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Bounds the rounds of a very short action within one long tick.
constexpr int MAX_ROUNDS_PER_TICK = 1000;

}  // namespace

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  if (!action) {
    logError("RepeatForever: null action");
    return nullptr;
  }
  return autoreleasedOrNull(new RepeatForever(action), true);
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (inner_->getTarget()) inner_->stop();
  Action::stop();
}

double RepeatForever::step(double dt) {
  const uint64_t run = runGeneration();
  double left = inner_->step(dt);
  // The generation is compared first, so a run ended by a call-back is not restarted. With rounds
  // of 0.1 seconds, a step of 0.25 finishes two and leaves the third half way.
  for (int round = 0; runGeneration() == run && inner_->isDone(); ++round) {
    inner_->stop();
    inner_->startWithTarget(target_);
    // The next round is already started here and waits for the next tick; time left at the cap is
    // dropped.
    if (inner_->getDuration() <= ACTION_TIME_EPSILON || left <= ACTION_TIME_EPSILON || round >= MAX_ROUNDS_PER_TICK) {
      break;
    }
    left = inner_->step(left);
  }
  return 0;
}

}  // namespace engine
