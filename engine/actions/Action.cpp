/*
 * Binds an action to its node and counts every start and stop.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  ++runGeneration_;
}

void Action::stop() {
  target_ = nullptr;
  ++runGeneration_;
}

}  // namespace engine
