/*
 * Steps its children in order, passing the time one child leaves over to the next within the same
 * call. The index current_ marks the child in turn, and currentStarted_ tells whether that child
 * has been started and still needs its stop.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence::Sequence(const Vector<FiniteTimeAction*>& actions) : ActionGroup(actions) {
  for (FiniteTimeAction* action : actions_) duration_ += action->getDuration();
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  actions_.at(0)->startWithTarget(target);
  currentStarted_ = true;
}

void Sequence::stop() {
  if (currentStarted_ && current_ < actions_.size()) actions_.at(current_)->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

double Sequence::step(double dt) {
  elapsed_ += dt;
  double left = dt;
  const uint64_t run = runGeneration();
  while (current_ < actions_.size()) {
    FiniteTimeAction* action = actions_.at(current_);
    if (!currentStarted_) {
      action->startWithTarget(target_);
      currentStarted_ = true;
    }
    left = action->step(left);
    // A changed generation means the run this call belongs to is over, so the child and current_
    // must be left alone.
    if (runGeneration() != run) return 0;
    if (!action->isDone()) return 0;
    action->stop();
    currentStarted_ = false;
    ++current_;
  }
  // Reached once the last child is done; what it left over goes on to the caller.
  return left;
}

bool Sequence::isDone() const { return started_ && current_ >= actions_.size(); }

}  // namespace engine
