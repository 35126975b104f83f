#pragma once
// The game's application object: the shell makes one through the native entry and the engine
// calls it to set up the drawing context, to start the game once launching has finished, and
// when the app leaves for the background or comes back.

#include "engine/app/Application.h"

class GameApplication : public engine::Application {
 public:
  static constexpr const char* WINDOW_NAME = "Kivotra";
  static constexpr float DESIGN_WIDTH = 800;
  static constexpr float DESIGN_HEIGHT = 480;
  // Kept in single precision, as the engine is handed it.
  static constexpr float FRAME_INTERVAL_SECONDS = 1.0f / 60;

  GameApplication();
  ~GameApplication() override;

  // How many application objects exist right now.
  static int liveCount();

  // Colour, depth and stencil bits of the drawing context, without multisampling.
  void initGLContextAttrs() override;
  // Sets up the view and the design resolution and runs the title scene; false when the title
  // could not be made.
  bool applicationDidFinishLaunching() override;
  // Only stops the frame loop: music plays on and nothing is saved.
  void applicationDidEnterBackground() override;
  // Only restarts the frame loop.
  void applicationWillEnterForeground() override;

 private:
  // Nothing to register; kept as the launch's fixed step.
  static int registerAllPackages() { return 0; }
};
