/*
 * Steps an inner action through a fixed number of rounds, restarting it between them. Completion
 * is judged by the rounds counted, not by elapsed time.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action || times == 0) {
    logError("Repeat: needs an action and at least one round");
    return nullptr;
  }
  return autoreleasedOrNull(new Repeat(action, times), true);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  inner_->startWithTarget(target);
}

void Repeat::stop() {
  if (inner_->getTarget()) inner_->stop();
  ActionInterval::stop();
}

double Repeat::step(double dt) {
  // Kept up to date for seek, which measures its next step from it.
  elapsed_ += dt;
  double left = dt;
  const uint64_t run = runGeneration();
  // With rounds of 1 second and times 3, a step of 2.5 finishes two rounds and leaves the third
  // half way.
  while (completed_ < times_) {
    left = inner_->step(left);
    // Checked before anything else is touched, as a call-back may have ended this run.
    if (runGeneration() != run) return 0;
    if (!inner_->isDone()) return 0;
    inner_->stop();
    ++completed_;
    if (completed_ < times_) inner_->startWithTarget(target_);
  }
  return left;
}

bool Repeat::isDone() const { return started_ && completed_ >= times_; }

void Repeat::update(float progress) { seek(progress); }

}  // namespace engine
