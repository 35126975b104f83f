#pragma once
// Runs the per-frame updates and member timers of nodes. The director calls `beginFrame`, then
// `runUpdates` and `runTimers`, and `purgeRemoved` after them: entries removed while a frame runs
// are only marked, so a callback may unschedule itself or anything else without pulling the list
// from under the loop, and a `clear` from inside a timer keeps the dropped timers alive until the
// purge. Inactive nodes (not running, or paused) are skipped and their timers do not advance.
//
// An update or timer asked for during frame N (from an action's call-back, an update, a timer, an
// armature handler or a scene's onEnter) starts counting at frame N + 1, wherever in frame N it
// was asked for; one asked for between frames starts with the next frame.

#include <climits>
#include <cstdint>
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

  // Idempotent (a second request keeps the first one's place and start).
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

  // Starts a frame: entries asked for until now take part in it.
  void beginFrame() { ++frame_; }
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
    uint64_t firstFrame = 0;  // the first frame that advances it
  };
  Timer* findTimer(const Node* target, const std::string& key) const;
  void retire(Timer& timer);
  void fire(Timer& timer, double sinceLastCall);

  struct Update {
    Node* target = nullptr;  // null once unscheduled
    uint64_t firstFrame = 0;
  };

  uint64_t frame_ = 0;  // the frame running now, or the last one run

  std::vector<Update> updates_;  // request order
  std::unordered_map<const Node*, size_t> updateIndex_;
  bool updatesDirty_ = false;

  std::vector<std::unique_ptr<Timer>> timers_;  // schedule order
  std::unordered_map<const Node*, unsigned> timersPerTarget_;
  bool timersDirty_ = false;
  bool firingTimers_ = false;
  // Timers dropped by a clear while a callback may still be running in them.
  std::vector<std::unique_ptr<Timer>> cleared_;
};

}  // namespace engine
