/*
 * Holds the frame and design sizes and derives from them the per-axis scale that maps window
 * points into design space. The context attributes sit apart from any view, so they can be set
 * before one exists.
 */
#include "engine/app/GLView.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}

}  // namespace

GLView::GLView(const std::string& windowName, const Size& frameSize) : windowName_(windowName), frameSize_(frameSize) {}

GLView* GLView::create(const std::string& windowName) {
  return createWithFrameSize(windowName, Size(DEFAULT_WIDTH, DEFAULT_HEIGHT));
}

GLView* GLView::createWithFrameSize(const std::string& windowName, const Size& frameSize) {
  // Written as a positive test, so a NaN side is refused along with zero and negative ones.
  bool valid = frameSize.width > 0 && frameSize.height > 0;
  if (!valid) logError("GLView: invalid frame size %.0f x %.0f", frameSize.width, frameSize.height);
  return autoreleasedOrNull(new GLView(windowName, frameSize), valid);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  // Both scale getters divide by the design size, so a zero must not be stored; a refused call
  // keeps the previous size and policy.
  if (width <= 0 || height <= 0) {
    logError("GLView: invalid design resolution %.0f x %.0f", width, height);
    return;
  }
  designSize_ = Size(width, height);
  policy_ = policy;
}

float GLView::getScaleX() const { return frameSize_.width / designSize_.width; }

float GLView::getScaleY() const { return frameSize_.height / designSize_.height; }

Vec2 GLView::convertFrameToDesign(const Vec2& framePoint) const {
  // With a 1600 x 960 frame and the 800 x 480 design both scales are 2, so (400, 240) becomes
  // (200, 480 - 120) = (200, 360).
  return {framePoint.x / getScaleX(), designSize_.height - framePoint.y / getScaleY()};
}

}  // namespace engine
