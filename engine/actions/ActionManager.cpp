/*
 * Keeps one list of running actions and a count of them per node. Actions join at the end of the
 * list, are stepped in that order, and are retired when done or removed. Retiring only clears the
 * entry's target, so indexes stay valid while a loop or a call-back is at work; purgeRemoved later
 * drops the cleared entries.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

bool ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return false;
  if (action->getTarget()) {
    logError("ActionManager: the action is already running");
    return false;
  }
  entries_.push_back({target, RefPtr<Action>(action)});
  ++perTarget_[target];
  action->startWithTarget(target);
  return true;
}

void ActionManager::retire(size_t index) {
  Entry& entry = entries_[index];
  if (!entry.target) return;
  auto count = perTarget_.find(entry.target);
  // A node with no live entries has no key here, which lets the lookups by target return early.
  if (count != perTarget_.end() && --count->second == 0) perTarget_.erase(count);
  // Cleared before the stop, so a nested removal finds the entry already retired and the count
  // drops once.
  entry.target = nullptr;
  dirty_ = true;
  // Stopped now so that it never touches its target again; released by the purge.
  if (entry.action->getTarget()) entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    // A stopped action can be added again before the purge, so its old, retired entry must be
    // skipped.
    if (entries_[i].target && entries_[i].action == action) return retire(i);
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (!perTarget_.count(target)) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].target == target) retire(i);
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (!perTarget_.count(target)) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].target == target && entries_[i].action->getTag() == tag) return retire(i);
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (!perTarget_.count(target)) return nullptr;
  for (const Entry& entry : entries_) {
    if (entry.target == target && entry.action->getTag() == tag) return entry.action.get();
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  auto count = perTarget_.find(target);
  return count == perTarget_.end() ? 0 : count->second;
}

void ActionManager::update(float dt) {
  // The count is fixed up front to leave out actions added meanwhile; the size is checked as well
  // because a call-back may clear the list.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Node* target = entries_[i].target;
    if (!target || !target->isActive()) continue;
    // Both references hold through the step, even if a call-back drops the node or the action.
    RefPtr<Node> keepTarget(target);
    RefPtr<Action> action = entries_[i].action;
    action->step(dt);
    // The vector may have grown during the step; the entry is looked up again.
    if (i < entries_.size() && entries_[i].target && action->isDone()) retire(i);
  }
}

void ActionManager::purgeRemoved() {
  if (!dirty_) return;
  // Released outside the list: an action's death may release nodes that stop their actions.
  std::vector<Entry> dead;
  // The stable form keeps the survivors in their start order.
  auto split = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return e.target; });
  std::move(split, entries_.end(), std::back_inserter(dead));
  entries_.erase(split, entries_.end());
  dirty_ = false;
}

void ActionManager::clear() {
  std::vector<Entry> dead;
  // The list is emptied first, so the loop runs over entries that nothing else can reach.
  dead.swap(entries_);
  for (Entry& entry : dead) {
    if (entry.target && entry.action->getTarget()) entry.action->stop();
  }
  perTarget_.clear();
  dirty_ = false;
}

}  // namespace engine
