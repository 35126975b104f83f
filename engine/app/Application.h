#pragma once
// The application object the shell drives: the game derives from it and the shell calls
// `launch` once, then the background/foreground callbacks as the app leaves and returns. One
// exists at a time; `getInstance` reaches it.

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The live application object, or null.
  static Application* getInstance();

  // Sets the drawing-context attributes before the view exists (GLView::setGLContextAttrs).
  virtual void initGLContextAttrs() {}
  // Creates the view and runs the first scene; false aborts the start.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // What the shell calls at start-up: context attributes, then the launch callback.
  bool launch();
};

}  // namespace engine
