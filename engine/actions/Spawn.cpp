/*
 * Gives each running child the same dt and uses a child's target as its running flag: set by its
 * start, gone after its stop.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn::Spawn(const Vector<FiniteTimeAction*>& actions) : ActionGroup(actions) {
  for (FiniteTimeAction* action : actions_) duration_ = std::max(duration_, action->getDuration());
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  for (FiniteTimeAction* action : actions_) {
    // A child that finished early was already stopped by step, so it must not be stopped twice.
    if (action->getTarget()) action->stop();
  }
  ActionInterval::stop();
}

double Spawn::step(double dt) {
  elapsed_ += dt;
  bool allDone = true;
  const uint64_t run = runGeneration();
  for (FiniteTimeAction* action : actions_) {
    if (!action->getTarget()) continue;  // finished earlier
    action->step(dt);
    if (runGeneration() != run) return 0;
    if (action->isDone()) {
      action->stop();
    } else {
      allDone = false;
    }
  }
  // Measured against the longest child: with children of 1 and 2 seconds and 2.25 elapsed, 0.25 is
  // left over.
  return allDone ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

bool Spawn::isDone() const {
  if (!started_) return false;
  for (FiniteTimeAction* action : actions_) {
    if (action->getTarget()) return false;
  }
  return true;
}

}  // namespace engine
