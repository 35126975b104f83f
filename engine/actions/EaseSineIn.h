#pragma once
// Starts slow and speeds up along a quarter sine wave.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
 public:
  // Null when the action is null.
  static EaseSineIn* create(ActionInterval* action);

 protected:
  float ease(float progress) const override;

 private:
  explicit EaseSineIn(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace engine
