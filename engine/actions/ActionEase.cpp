/*
 * Keeps the wrapped action started and stopped with its wrapper.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  if (inner_->getTarget()) inner_->stop();
  ActionInterval::stop();
}

// The end is passed as exactly 1, whatever the curve rounds to.
void ActionEase::update(float progress) { inner_->update(progress >= 1 ? 1.0f : ease(progress)); }

}  // namespace engine
