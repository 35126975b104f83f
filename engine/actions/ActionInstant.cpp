/*
 * Runs its effect on the first step after each start.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

double ActionInstant::step(double dt) {
  if (!done_) {
    // Set first, so a restart made inside execute is not overwritten.
    done_ = true;
    execute();
  }
  return dt;
}

}  // namespace engine
