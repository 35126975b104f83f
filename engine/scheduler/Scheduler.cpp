#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Frame times are floats: 30 frames of 1/60 s may sum to a hair under 0.5 s, and that must
// still count as half a second.
constexpr double TIME_EPSILON = 1e-6;

}  // namespace

void Scheduler::scheduleUpdate(Node* target) {
  if (!target || updateIndex_.count(target)) return;
  updateIndex_[target] = updates_.size();
  updates_.push_back(Update{target, frame_ + 1});
}

void Scheduler::unscheduleUpdate(Node* target) {
  auto it = updateIndex_.find(target);
  if (it == updateIndex_.end()) return;
  updates_[it->second].target = nullptr;
  updateIndex_.erase(it);
  updatesDirty_ = true;
}

bool Scheduler::isUpdateScheduled(const Node* target) const { return updateIndex_.count(target) > 0; }

Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) const {
  auto count = timersPerTarget_.find(target);
  if (count == timersPerTarget_.end()) return nullptr;
  for (const auto& timer : timers_) {
    if (timer->target == target && timer->key == key) return timer.get();
  }
  return nullptr;
}

void Scheduler::schedule(Node* target, TimerCallback callback, const std::string& key, float intervalSeconds,
                         unsigned repeat, float delaySeconds) {
  if (!target || !callback) return;
  // The old timer may be the one running now: it is retired, not destroyed, until the purge.
  if (Timer* old = findTimer(target, key)) retire(*old);
  auto timer = std::make_unique<Timer>();
  timer->target = target;
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = std::max(0.0f, intervalSeconds);
  timer->delay = std::max(0.0f, delaySeconds);
  timer->repeat = repeat;
  timer->waitingForDelay = timer->delay > 0;
  timer->firstFrame = frame_ + 1;
  timers_.push_back(std::move(timer));
  ++timersPerTarget_[target];
}

void Scheduler::retire(Timer& timer) {
  if (!timer.target) return;
  auto count = timersPerTarget_.find(timer.target);
  if (count != timersPerTarget_.end() && --count->second == 0) timersPerTarget_.erase(count);
  timer.target = nullptr;
  timersDirty_ = true;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  if (Timer* timer = findTimer(target, key)) retire(*timer);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllTimersForTarget(Node* target) {
  if (!timersPerTarget_.count(target)) return;
  for (auto& timer : timers_) {
    if (timer->target == target) retire(*timer);
  }
}

void Scheduler::unscheduleAllForTarget(Node* target) {
  unscheduleUpdate(target);
  unscheduleAllTimersForTarget(target);
}

void Scheduler::runUpdates(float dt) {
  // The vector may grow (or be cleared) during the loop, so it is indexed afresh each time.
  for (size_t i = 0; i < updates_.size(); ++i) {
    Node* target = updates_[i].target;
    if (!target || updates_[i].firstFrame > frame_ || !target->isActive()) continue;
    RefPtr<Node> keepAlive(target);
    target->update(dt);
  }
}

void Scheduler::fire(Timer& timer, double sinceLastCall) {
  ++timer.calls;
  // Held in a local so that a callback replacing or retiring its own timer stays callable.
  RefPtr<Node> keepAlive(timer.target);
  timer.callback(static_cast<float>(sinceLastCall));
  if (timer.target && timer.repeat != REPEAT_FOREVER && timer.calls > timer.repeat) retire(timer);
}

void Scheduler::runTimers(float dt) {
  firingTimers_ = true;
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = *timers_[i];
    if (!timer.target || timer.firstFrame > frame_ || !timer.target->isActive()) continue;
    timer.elapsed += dt;
    double due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (timer.elapsed + TIME_EPSILON < due) continue;
    double sinceLastCall = timer.elapsed;
    timer.elapsed = std::max(0.0, timer.elapsed - due);
    timer.waitingForDelay = false;
    // One call per frame at most: after a frame longer than an interval, the missed calls are
    // dropped and the next one comes a whole interval later.
    if (timer.elapsed + TIME_EPSILON >= timer.interval) timer.elapsed = 0;
    fire(timer, sinceLastCall);
  }
  firingTimers_ = false;
}

void Scheduler::purgeRemoved() {
  if (updatesDirty_) {
    // Only the entries behind the first removed one move, so only they are indexed again.
    const auto removed = [](const Update& u) { return !u.target; };
    const auto first = std::find_if(updates_.begin(), updates_.end(), removed);
    const size_t from = static_cast<size_t>(first - updates_.begin());
    updates_.erase(std::remove_if(first, updates_.end(), removed), updates_.end());
    for (size_t i = from; i < updates_.size(); ++i) updateIndex_[updates_[i].target] = i;
    updatesDirty_ = false;
  }
  if (!cleared_.empty()) {
    std::vector<std::unique_ptr<Timer>> dead = std::move(cleared_);
    cleared_.clear();
  }
  if (timersDirty_) {
    // Destroying a callback may release captured nodes whose destructors call back in here;
    // the dead ones are moved out first so the list is consistent while they die.
    std::vector<std::unique_ptr<Timer>> dead;
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return t->target; });
    std::move(split, timers_.end(), std::back_inserter(dead));
    timers_.erase(split, timers_.end());
    timersDirty_ = false;
  }
}

void Scheduler::clear() {
  std::vector<std::unique_ptr<Timer>> dead;
  dead.swap(timers_);
  for (auto& timer : dead) timer->target = nullptr;
  // A timer that called this (a director reset) is still running: its entry and callback must
  // outlive the call, so the dropped timers wait for the purge.
  if (firingTimers_) std::move(dead.begin(), dead.end(), std::back_inserter(cleared_));
  updates_.clear();
  updateIndex_.clear();
  timersPerTarget_.clear();
  updatesDirty_ = timersDirty_ = false;
}

}  // namespace engine
