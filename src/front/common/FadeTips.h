#pragma once
// The floating message that says why something is locked: the tip picture with a white text at
// the window centre waits, rises while it fades out, and removes itself. The world map and its
// panels show them.

#include <string>

#include "engine/scene/Layer.h"

class FadeTips : public engine::Layer {
 public:
  static constexpr const char* PICTURE = "tips.png";

  // Starts the animation at once: still for `delay` seconds, then a rise of 100 units while
  // fading out over `duration` seconds, then 0.1 s later the tip removes itself. The third
  // argument has no effect. Null when the layer set-up fails; the caller adds the tip.
  static FadeTips* create(const std::string& text, int delay, int unused, int duration);
  ~FadeTips() override;

  // Removes the tip from its parent, stopping its actions.
  void remove();

 private:
  FadeTips() = default;
  bool initWithText(const std::string& text, int delay, int duration);
};
