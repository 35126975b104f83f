#pragma once
// Runs actions side by side from the same start; it lasts as long as the longest of them.

#include "engine/actions/ActionGroup.h"

namespace engine {

class Spawn : public ActionGroup<Spawn> {
 public:
  static constexpr const char* LOG_NAME = "Spawn";

  void startWithTarget(Node* target) override;
  void stop() override;
  double step(double dt) override;
  bool isDone() const override;

 private:
  friend class ActionGroup<Spawn>;
  explicit Spawn(const Vector<FiniteTimeAction*>& actions);
};

}  // namespace engine
