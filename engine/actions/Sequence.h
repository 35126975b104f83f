#pragma once
// Runs actions one after another. Each step starts when the one before completes, in the same
// tick, with the time left over from it: a call-back after a move runs in the tick in which the
// move completes, and zero-length steps run straight through.

#include "engine/actions/ActionGroup.h"

namespace engine {

class Sequence : public ActionGroup<Sequence> {
 public:
  static constexpr const char* LOG_NAME = "Sequence";

  void startWithTarget(Node* target) override;
  void stop() override;
  double step(double dt) override;
  bool isDone() const override;

 private:
  friend class ActionGroup<Sequence>;
  explicit Sequence(const Vector<FiniteTimeAction*>& actions);
  size_t current_ = 0;
  bool currentStarted_ = false;
};

}  // namespace engine
