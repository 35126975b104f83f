#pragma once
// Changes the target's own opacity from its value at the start to a fixed one (0..255).

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float durationSeconds, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  FadeTo(float durationSeconds, uint8_t opacity) : ActionInterval(durationSeconds), end_(opacity) {}

 private:
  uint8_t end_;
  uint8_t start_ = 255;
};

}  // namespace engine
