/*
 * Drives a windowed run: each pass polls input, advances the host by the measured time, collects a
 * draw list, paints and presents it, then sleeps off what is left of the frame.
 */
#include "engine/render/sdl/WindowLoop.h"

#include <algorithm>

namespace engine {

WindowLoop::WindowLoop(DesktopWindow& window, SoftwareRenderer& renderer, ShellHost& host,
                       SnapshotWriter::FrameSource source)
    : window_(window), renderer_(renderer), host_(host), source_(std::move(source)) {}

uint64_t WindowLoop::run(uint64_t frameLimit) {
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  uint64_t frames = 0;
  DrawList list;
  // The limit is tested first, so no events are taken from the window once it is reached; a limit
  // of 0 returns 0 at once.
  while (frames < frameLimit && window_.pollEvents(host_)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A stall of 0.5 s is passed on as 0.1 s, and the remaining 0.4 s are dropped because last
    // moves on to now regardless.
    const double dt = std::clamp(static_cast<double>(now - last) / ticksPerSecond, 0.0, MAX_STEP_SECONDS);
    last = now;
    host_.frame(dt);
    ++frames;
    list.clear();
    if (source_) source_(list);
    renderer_.render(list);
    window_.present(renderer_.frame());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    // The cast cuts to whole milliseconds: after 5 ms of work, 11.67 ms remain and 11 are slept.
    if (spent < FRAME_SECONDS) SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - spent) * 1000.0));
  }
  return frames;
}

}  // namespace engine
