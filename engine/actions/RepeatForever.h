#pragma once
// Runs an action over and over until stopped. Leftover time carries into the next round; a
// zero-length action runs once per tick, never in a loop within one tick.

#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

class RepeatForever : public Action {
 public:
  // Null when the action is null.
  static RepeatForever* create(FiniteTimeAction* action);

  void startWithTarget(Node* target) override;
  void stop() override;
  double step(double dt) override;
  bool isDone() const override { return false; }

 private:
  explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}
  RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
