#pragma once
// Advances every running action once per frame, in the order they were started. Removal while a
// frame runs only marks the entry (the action is stopped at once and released by the purge), so
// call-backs may stop any action, including the one that is calling them.

#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target. Returns false (and logs) when it already runs somewhere.
  bool addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  // The first running action of the target with the tag, or null.
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  // Actions started during the loop take their first step next frame.
  void update(float dt);
  void purgeRemoved();
  void clear();

 private:
  struct Entry {
    Node* target;  // null once removed
    RefPtr<Action> action;
  };
  void retire(size_t index);

  std::vector<Entry> entries_;
  std::unordered_map<const Node*, unsigned> perTarget_;
  bool dirty_ = false;
};

}  // namespace engine
