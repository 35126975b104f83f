#pragma once
// Wraps a timed action and bends its time: the wrapped action sees eased progress.

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 protected:
  explicit ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {}
  virtual float ease(float progress) const = 0;

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace engine
