#pragma once
// Runs actions one after another. Each step starts when the one before completes, in the same
// tick, with the time left over from it: a call-back after a move runs in the tick in which the
// move completes, and zero-length steps run straight through.

#include <initializer_list>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

class Sequence : public ActionInterval {
 public:
  // Null when the list is empty or holds a null action.
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const Vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Sequence* create(Actions*... actions) {
    return create({static_cast<FiniteTimeAction*>(actions)...});
  }

  void startWithTarget(Node* target) override;
  void stop() override;
  double step(double dt) override;
  bool isDone() const override;
  // Seeks forward to the progress (for ease actions wrapped around a sequence).
  void update(float progress) override;

 private:
  explicit Sequence(const Vector<FiniteTimeAction*>& actions);
  Vector<FiniteTimeAction*> actions_;
  size_t current_ = 0;
  bool currentStarted_ = false;
};

}  // namespace engine
