#pragma once
// The part Sequence and Spawn share: a retained list of actions given at creation, the create()
// forms that check it, and progress that seeks forward by time (for ease actions around a group).

#include <initializer_list>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"
#include "engine/platform/Log.h"

namespace engine {

// `Group` names itself in the log with a static `LOG_NAME` and lets this base build it.
template <class Group>
class ActionGroup : public ActionInterval {
 public:
  // Null when the list is empty or holds a null action.
  static Group* create(std::initializer_list<FiniteTimeAction*> actions) {
    Vector<FiniteTimeAction*> list;
    return collect(actions, Group::LOG_NAME, list) ? create(list) : nullptr;
  }
  static Group* create(const Vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
      logError("%s: empty list of actions", Group::LOG_NAME);
      return nullptr;
    }
    return autoreleasedOrNull(new Group(actions), true);
  }
  template <class... Actions>
  static Group* create(Actions*... actions) {
    return create({static_cast<FiniteTimeAction*>(actions)...});
  }

  void update(float progress) override { seek(progress); }

 protected:
  explicit ActionGroup(const Vector<FiniteTimeAction*>& actions) : ActionInterval(0), actions_(actions) {}
  Vector<FiniteTimeAction*> actions_;
};

}  // namespace engine
