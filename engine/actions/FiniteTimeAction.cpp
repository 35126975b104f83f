/*
 * Gathers listed actions into a vector, refusing empty lists and nulls.
 */
#include "engine/actions/FiniteTimeAction.h"

#include "engine/platform/Log.h"

namespace engine {

bool FiniteTimeAction::collect(std::initializer_list<FiniteTimeAction*> actions, const char* owner,
                               Vector<FiniteTimeAction*>& out) {
  for (FiniteTimeAction* action : actions) {
    if (!action) {
      logError("%s: null action in the list", owner);
      // The actions before the null are already in out, so a caller must not use it after false.
      return false;
    }
    out.pushBack(action);
  }
  if (out.empty()) logError("%s: empty list of actions", owner);
  return !out.empty();
}

}  // namespace engine
