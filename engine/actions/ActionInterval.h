#pragma once
// An action spread over its duration: each step maps the elapsed time to a progress 0..1 and
// hands it to `update`. A zero-length action reaches 1 on its first step.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override;
  // Applies the state at `progress` (0..1). Ease actions call it with a warped progress.
  virtual void update(float progress) = 0;

 protected:
  explicit ActionInterval(float durationSeconds);
  // For groups, which advance by time: steps forward to the progress (ease actions around them).
  void seek(float progress);
  double elapsed_ = 0;
  bool started_ = false;
};

}  // namespace engine
