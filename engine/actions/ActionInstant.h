#pragma once
// An action that happens at once: it completes on its first step and passes all of that step's
// time on.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }

 protected:
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
