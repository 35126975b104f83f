/*
 * Keeps the pointer to the current application object and runs the two launch steps in order.
 */
#include "engine/app/Application.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

Application* instance = nullptr;

}  // namespace

Application::Application() {
  if (instance) logWarning("Application: a second application object replaces the first");
  instance = this;
}

Application::~Application() {
  // An object that was replaced must not clear the pointer to its successor when it dies.
  if (instance == this) instance = nullptr;
}

Application* Application::getInstance() { return instance; }

bool Application::launch() {
  initGLContextAttrs();
  return applicationDidFinishLaunching();
}

}  // namespace engine
