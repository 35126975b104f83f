#pragma once
// The exact-fit policy: the 800 x 480 design picture is stretched to fill the whole window, x and
// y scaled independently. Converts window pixels (origin top-left, y down) to design points (y up).

namespace engine {

class ExactFit {
 public:
  static constexpr int DESIGN_WIDTH = 800;
  static constexpr int DESIGN_HEIGHT = 480;

  ExactFit(int windowWidthPx, int windowHeightPx);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // The design point under a window pixel; the pixel's centre is taken.
  void windowToDesign(int px, int py, float& x, float& y) const;

 private:
  float scaleX_;
  float scaleY_;
};

}  // namespace engine
