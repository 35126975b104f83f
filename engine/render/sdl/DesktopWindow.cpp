/*
 * Shows finished frames in a desktop window and turns its mouse and key events into calls on the
 * shell host. The left button plays a single finger: fingerDown_ ties each press to its moves and
 * its release, so the host gets them in that order. open starts SDL's video system and the
 * destructor stops it, so each window that opens holds one start.
 */
#include "engine/render/sdl/DesktopWindow.h"

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/render/ExactFit.h"

namespace engine {

namespace {
constexpr int TOUCH_ID = 0;

bool environmentSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set.
  return value && *value;
}
}  // namespace

bool DesktopWindow::displayPresent() { return environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY"); }

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, int widthPx, int heightPx) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logWarning("no window: the video system did not start (%s)", SDL_GetError());
    return nullptr;
  }
  WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                       heightPx, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
  if (!window) {
    logWarning("no window: %s", SDL_GetError());
    // No object exists yet whose destructor would do this, so the start above is balanced here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(window)));
}

DesktopWindow::~DesktopWindow() {
  // Released by hand because members are destroyed only after this body, when the video system
  // would already have been stopped.
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::toDesign(int x, int y, float& designX, float& designY) const {
  int width = 0;
  int height = 0;
  // Asked for at each event, because the user can resize the window.
  SDL_GetWindowSize(window_.get(), &width, &height);
  ExactFit(width, height).windowToDesign(x, y, designX, designY);
}

bool DesktopWindow::pollEvents(ShellHost& host) {
  SDL_Event event;
  // In the loop below handle comes before running in the condition, so events already queued
  // behind a quit are still delivered, and running stays false once it is.
  bool running = true;
  while (SDL_PollEvent(&event)) running = handle(event, host) && running;
  return running;
}

bool DesktopWindow::handle(const SDL_Event& event, ShellHost& host) {
  float x = 0;
  float y = 0;
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN:
      // Holding a key down sends repeats; skipping them gives the host one call per press.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_q) return false;
      if (event.key.keysym.sym == SDLK_b) host.enterBackground();
      if (event.key.keysym.sym == SDLK_f) host.enterForeground();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A second press while the finger is down is dropped, so the host never gets two downs
      // without an up between them.
      if (event.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      fingerDown_ = true;
      toDesign(event.button.x, event.button.y, x, y);
      host.touchDown(TOUCH_ID, x, y);
      break;
    case SDL_MOUSEMOTION:
      // Moving the mouse with no button held is not a touch.
      if (!fingerDown_) break;
      toDesign(event.motion.x, event.motion.y, x, y);
      host.touchMove(TOUCH_ID, x, y);
      break;
    case SDL_MOUSEBUTTONUP:
      // A release whose press was not taken is dropped as well.
      if (event.button.button != SDL_BUTTON_LEFT || !fingerDown_) break;
      fingerDown_ = false;
      toDesign(event.button.x, event.button.y, x, y);
      host.touchUp(TOUCH_ID, x, y);
      break;
    default: break;
  }
  return true;
}

void DesktopWindow::present(SDL_Surface* frame) {
  // Fetched every time: a resize replaces the window's surface.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface || !frame) return;
  // With no rectangles the whole frame is stretched over the whole window, whatever its
  // proportions: 800 x 480 in a 1600 x 480 window is doubled in width only.
  SDL_BlitScaled(frame, nullptr, surface, nullptr);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace engine
