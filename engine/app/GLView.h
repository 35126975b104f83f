#pragma once
// The game's view: window name, frame size in pixels and the design resolution the scene graph
// works in (800 x 480, stretched to fit the frame on each axis independently). Headless runs
// use a view with no window behind it; a drawing backend gives it a real one later.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// Colour, depth and stencil bits and the multisampling asked of the drawing context.
struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;  // 0: no multisampling
};

// Exact fit: the design area fills the frame, x and y scaled independently.
enum class ResolutionPolicy { ExactFit };

class GLView : public Ref {
 public:
  static constexpr float DEFAULT_WIDTH = 800;
  static constexpr float DEFAULT_HEIGHT = 480;

  // A view whose frame is the default design size.
  static GLView* create(const std::string& windowName);
  static GLView* createWithFrameSize(const std::string& windowName, const Size& frameSize);

  // Stored before the view is created; the drawing backend reads them.
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  const std::string& getWindowName() const { return windowName_; }
  void setFrameSize(float width, float height) { frameSize_ = Size(width, height); }
  const Size& getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  float getScaleX() const;
  float getScaleY() const;
  // A window point (pixels, origin top-left, y down) to design space (origin lower-left, y up).
  Vec2 convertFrameToDesign(const Vec2& framePoint) const;

 private:
  GLView(const std::string& windowName, const Size& frameSize);
  std::string windowName_;
  Size frameSize_;
  Size designSize_{DEFAULT_WIDTH, DEFAULT_HEIGHT};
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
