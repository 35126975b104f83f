#include "engine/shell/HeadlessRunner.h"

namespace engine {

HeadlessRunner::HeadlessRunner(ShellHost& host, std::shared_ptr<ManualClock> clock, std::vector<ScriptEvent> events)
    : host_(host), clock_(std::move(clock)), events_(std::move(events)) {}

void HeadlessRunner::dispatch(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::Down: host_.touchDown(event.touchId, event.x, event.y); break;
    case ScriptEvent::Kind::Move: host_.touchMove(event.touchId, event.x, event.y); break;
    case ScriptEvent::Kind::Up: host_.touchUp(event.touchId, event.x, event.y); break;
    case ScriptEvent::Kind::Tap:
      host_.touchDown(0, event.x, event.y);
      pendingUps_.push_back({event.frame + 1, event.x, event.y});
      break;
    case ScriptEvent::Kind::Background: host_.enterBackground(); break;
    case ScriptEvent::Kind::Foreground: host_.enterForeground(); break;
    case ScriptEvent::Kind::Shot: host_.shot(event.name); break;
    case ScriptEvent::Kind::Quit: quit_ = true; break;
  }
}

uint64_t HeadlessRunner::run(uint64_t frameLimit) {
  uint64_t frame = 0;
  const uint64_t startMicros = clock_->nowMicros();
  for (; frame < frameLimit && !quit_; ++frame) {
    for (auto it = pendingUps_.begin(); it != pendingUps_.end();) {
      if (it->frame <= frame) {
        host_.touchUp(0, it->x, it->y);
        it = pendingUps_.erase(it);
      } else {
        ++it;
      }
    }
    while (nextEvent_ < events_.size() && events_[nextEvent_].frame <= frame && !quit_) {
      dispatch(events_[nextEvent_++]);
    }
    if (quit_) break;
    // Set from the frame count, not accumulated, so rounding never drifts.
    clock_->setMicros(startMicros + (frame + 1) * 1000000 / 60);
    host_.frame(FRAME_SECONDS);
  }
  return frame;
}

}  // namespace engine
