#pragma once
// Runs the per-frame updates and member timers of nodes. The director calls `runUpdates` then
// `runTimers` once per frame, and `purgeRemoved` after them: entries removed while a frame runs
// are only marked, so a callback may unschedule itself or anything else without pulling the list
// from under the loop. Inactive nodes (not running, or paused) are skipped and their timers do
// not advance.

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

using TimerCallback = std::function<void(float)>;
// Repeat count of a timer that runs until it is unscheduled.
inline constexpr unsigned REPEAT_FOREVER = UINT_MAX;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Idempotent; updates asked for during a frame start with the next frame.
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  bool isUpdateScheduled(const Node* target) const;

  // `repeat` counts the calls after the first (repeat + 1 calls in total).
  void schedule(Node* target, TimerCallback callback, const std::string& key, float intervalSeconds, unsigned repeat,
                float delaySeconds);
  void unschedule(Node* target, const std::string& key);
  bool isScheduled(const Node* target, const std::string& key) const;
  // The update and every timer of the target.
  void unscheduleAllForTarget(Node* target);
  void unscheduleAllTimersForTarget(Node* target);

  void runUpdates(float dt);
  void runTimers(float dt);
  void purgeRemoved();
  // Drops everything (director reset).
  void clear();

 private:
  struct Timer {
    Node* target = nullptr;  // null once unscheduled
    std::string key;
    TimerCallback callback;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned calls = 0;
    bool waitingForDelay = false;
  };
  Timer* findTimer(const Node* target, const std::string& key) const;
  void retire(Timer& timer);
  void fire(Timer& timer, double sinceLastCall);

  std::vector<Node*> updates_;  // request order; null entries are removed ones
  std::unordered_map<const Node*, size_t> updateIndex_;
  bool updatesDirty_ = false;

  std::vector<std::unique_ptr<Timer>> timers_;  // schedule order
  std::unordered_map<const Node*, unsigned> timersPerTarget_;
  bool timersDirty_ = false;
};

}  // namespace engine
