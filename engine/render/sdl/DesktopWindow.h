#pragma once
// The desktop window of the runner: shows each painted frame stretched to the window (exact
// fit) and turns the user's input into the shell's events. The mouse is the one touch (id 0),
// held left button = finger down; B sends the application to the background, F brings it back,
// Escape or Q (or closing the window) quits.

#include <memory>
#include <string>

#include "engine/render/sdl/SdlHandles.h"
#include "engine/shell/HeadlessRunner.h"

namespace engine {

class DesktopWindow {
 public:
  // Whether a display server is named in the environment (X11 or Wayland).
  static bool displayPresent();
  // Null (and one log line) when no window can be opened.
  static std::unique_ptr<DesktopWindow> open(const std::string& title, int widthPx, int heightPx);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Delivers the pending input to host; false once the user asked to quit.
  bool pollEvents(ShellHost& host);
  // Shows a design-size frame stretched over the whole window.
  void present(SDL_Surface* frame);

 private:
  explicit DesktopWindow(WindowHandle window) : window_(std::move(window)) {}
  // Window points to design points, y up, by the current window size.
  void toDesign(int x, int y, float& designX, float& designY) const;
  bool handle(const SDL_Event& event, ShellHost& host);

  WindowHandle window_;
  bool fingerDown_ = false;
};

}  // namespace engine
