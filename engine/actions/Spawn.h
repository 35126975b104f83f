#pragma once
// Runs actions side by side from the same start; it lasts as long as the longest of them.

#include <initializer_list>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

class Spawn : public ActionInterval {
 public:
  // Null when the list is empty or holds a null action.
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const Vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Spawn* create(Actions*... actions) {
    return create({static_cast<FiniteTimeAction*>(actions)...});
  }

  void startWithTarget(Node* target) override;
  void stop() override;
  double step(double dt) override;
  bool isDone() const override;
  void update(float progress) override;

 private:
  explicit Spawn(const Vector<FiniteTimeAction*>& actions);
  Vector<FiniteTimeAction*> actions_;
};

}  // namespace engine
