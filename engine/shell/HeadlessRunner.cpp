/*
 * Plays a parsed script against a ShellHost, one simulated frame at a time, and watches the log
 * for the texts the script waits on. Within a frame the order is fixed: tap releases that are due,
 * then script events, then the clock, then the host's own frame. Log lines written during these
 * steps reach noteLogLine through the sink that run installs, which is how a watch learns that its
 * text has come.
 */
#include "engine/shell/HeadlessRunner.h"

#include "engine/platform/Log.h"

namespace engine {

HeadlessRunner::HeadlessRunner(ShellHost& host, std::shared_ptr<ManualClock> clock, std::vector<ScriptEvent> events)
    : host_(host), clock_(std::move(clock)), events_(std::move(events)) {}

void HeadlessRunner::dispatch(const ScriptEvent& event, uint64_t frame) {
  switch (event.kind) {
    case ScriptEvent::Kind::Down:
      host_.touchDown(event.touchId, event.x, event.y);
      fingersDown_[event.touchId] = {event.x, event.y};
      break;
    case ScriptEvent::Kind::Move:
      host_.touchMove(event.touchId, event.x, event.y);
      if (auto finger = fingersDown_.find(event.touchId); finger != fingersDown_.end()) finger->second = {event.x, event.y};
      break;
    case ScriptEvent::Kind::Up:
      host_.touchUp(event.touchId, event.x, event.y);
      fingersDown_.erase(event.touchId);
      break;
    case ScriptEvent::Kind::Tap:
      host_.touchDown(0, event.x, event.y);
      // The release comes from run at the start of the next frame: a tap at frame 5 is down for
      // one host frame and lifted at frame 6. Taps stay out of fingersDown_, so leaving a block
      // does not lift them a second time.
      pendingUps_.push_back({frame + 1, event.x, event.y});
      break;
    case ScriptEvent::Kind::Background: host_.enterBackground(); break;
    case ScriptEvent::Kind::Foreground: host_.enterForeground(); break;
    case ScriptEvent::Kind::Shot: host_.shot(event.name); break;
    case ScriptEvent::Kind::Quit: quit_ = true; break;
    case ScriptEvent::Kind::Wait:
    case ScriptEvent::Kind::Until:
    case ScriptEvent::Kind::End: break;  // played by playDueEvents
  }
}

void HeadlessRunner::startWatch(size_t eventIndex, uint64_t frame) {
  watch_ = Watch{eventIndex, frame, false};
  for (const std::string& line : linesThisFrame_) noteLogLine(line);
}

void HeadlessRunner::noteLogLine(const std::string& text) {
  if (watch_ && !watch_->seen && text.find(events_[watch_->eventIndex].name) != std::string::npos) watch_->seen = true;
}

bool HeadlessRunner::playDueEvents(uint64_t frame) {
  // With a watch started at frame 10 and a limit of 5, frames 10 to 14 run and frame 15 fails; a
  // text logged during frame 14 still counts.
  if (watch_ && !watch_->seen && frame - watch_->sinceFrame >= events_[watch_->eventIndex].limitFrames) {
    const ScriptEvent& waiting = events_[watch_->eventIndex];
    failure_ = "line " + std::to_string(waiting.line) + ": \"" + waiting.name + "\" was not logged within " +
               std::to_string(waiting.limitFrames) + " frames";
    return false;
  }
  while (nextEvent_ < events_.size() && !quit_) {
    // A block whose text has come is left at once; what follows it counts from this frame.
    if (watch_ && watch_->seen && events_[watch_->eventIndex].kind == ScriptEvent::Kind::Until) {
      // Its lines' fingers are lifted where they are, as the lines after it expect none down.
      for (const auto& [id, point] : fingersDown_) host_.touchUp(id, point.x, point.y);
      fingersDown_.clear();
      const size_t end = events_[watch_->eventIndex].partner;
      // For a block written from 10 to 20 and left at frame 13 the shift is -7, so a line written
      // for 25 plays at 18.
      shift_ = static_cast<int64_t>(frame) - static_cast<int64_t>(events_[end].frame);
      nextEvent_ = end + 1;
      watch_.reset();
      continue;
    }
    const ScriptEvent& event = events_[nextEvent_];
    if (static_cast<int64_t>(event.frame) + shift_ > static_cast<int64_t>(frame)) break;
    switch (event.kind) {
      case ScriptEvent::Kind::Wait:
        if (!watch_) startWatch(nextEvent_, frame);
        if (!watch_->seen) return true;
        shift_ = static_cast<int64_t>(frame) - static_cast<int64_t>(event.frame);
        watch_.reset();
        ++nextEvent_;
        break;
      case ScriptEvent::Kind::Until:
        startWatch(nextEvent_, frame);
        ++nextEvent_;
        break;
      case ScriptEvent::Kind::End:
        // Another round of the block, as long again as the first.
        shift_ += static_cast<int64_t>(event.frame - events_[event.partner].frame);
        // Replay starts after the until line, so the watch and its limit run on across rounds
        // instead of starting anew.
        nextEvent_ = event.partner + 1;
        break;
      default:
        dispatch(event, frame);
        ++nextEvent_;
        break;
    }
  }
  return true;
}

uint64_t HeadlessRunner::run(uint64_t frameLimit) {
  // Declared ahead of the call because the lambda holds it by reference, and setLogSink hands back
  // the earlier sink only as its result. The earlier sink must be restored before run returns,
  // since the lambda refers to this local.
  LogSink previous;
  previous = setLogSink([this, &previous](LogLevel level, const std::string& text) {
    if (previous) previous(level, text);
    linesThisFrame_.push_back(text);
    noteLogLine(text);
  });
  uint64_t frame = 0;
  const uint64_t startMicros = clock_->nowMicros();
  for (; frame < frameLimit && !quit_; ++frame) {
    linesThisFrame_.clear();
    for (auto it = pendingUps_.begin(); it != pendingUps_.end();) {
      if (it->frame <= frame) {
        host_.touchUp(0, it->x, it->y);
        it = pendingUps_.erase(it);
      } else {
        ++it;
      }
    }
    if (!playDueEvents(frame)) {
      logError("script %s", failure_.c_str());
      break;
    }
    // Quit leaves before the host's frame, so a quit at frame 100 returns 100, for frames 0 to 99.
    if (quit_) break;
    // Set from the frame count, not accumulated, so rounding never drifts.
    clock_->setMicros(startMicros + (frame + 1) * 1000000 / 60);
    host_.frame(FRAME_SECONDS);
  }
  linesThisFrame_.clear();
  setLogSink(previous);
  return frame;
}

}  // namespace engine
