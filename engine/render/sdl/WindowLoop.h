#pragma once
// The frame loop of a windowed run: input from the window, one frame of the host on the real
// clock, the scene painted and shown, then a wait for the next 1/60 s.

#include <cstdint>

#include "engine/render/SnapshotWriter.h"
#include "engine/render/sdl/DesktopWindow.h"
#include "engine/render/sdl/SoftwareRenderer.h"

namespace engine {

class WindowLoop {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60.0;
  // A longer stall (a dragged window, a debugger) is not replayed as one huge step.
  static constexpr double MAX_STEP_SECONDS = 0.1;

  WindowLoop(DesktopWindow& window, SoftwareRenderer& renderer, ShellHost& host, SnapshotWriter::FrameSource source);
  // Runs until the user quits or frameLimit frames have run; returns the frames run.
  uint64_t run(uint64_t frameLimit);

 private:
  DesktopWindow& window_;
  SoftwareRenderer& renderer_;
  ShellHost& host_;
  SnapshotWriter::FrameSource source_;
};

}  // namespace engine
