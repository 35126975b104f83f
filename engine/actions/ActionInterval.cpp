/*
 * Turns frame time into progress and, for groups, progress back into time.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float durationSeconds) { duration_ = std::max(0.0f, durationSeconds); }

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  started_ = true;
}

double ActionInterval::step(double dt) {
  elapsed_ += dt;
  bool finished = elapsed_ + ACTION_TIME_EPSILON >= duration_;
  float progress = finished || duration_ <= 0 ? 1.0f : static_cast<float>(elapsed_ / duration_);
  update(progress);
  // A duration of 1 with 1.25 elapsed hands back 0.25.
  return finished ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

void ActionInterval::seek(float progress) {
  double delta = progress * duration_ - elapsed_;
  // Time only moves forward, so a progress behind the elapsed time does nothing. At 1 a step goes
  // out even with no time left, so that pending children can finish.
  if (delta > 0 || progress >= 1) step(std::max(0.0, delta));
}

bool ActionInterval::isDone() const { return started_ && elapsed_ + ACTION_TIME_EPSILON >= duration_; }

}  // namespace engine
