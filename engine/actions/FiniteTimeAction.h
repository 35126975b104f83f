#pragma once
// An action with a known duration in seconds: everything but RepeatForever.

#include <initializer_list>

#include "engine/actions/Action.h"
#include "engine/base/Vector.h"

namespace engine {

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  // The list for a group action (`owner` names it in the log); false when empty or holding a null.
  static bool collect(std::initializer_list<FiniteTimeAction*> actions, const char* owner,
                      Vector<FiniteTimeAction*>& out);

  float duration_ = 0;
};

}  // namespace engine
