#pragma once
// Changes the target's own colour tint from its value at the start to a fixed one.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float durationSeconds, uint8_t red, uint8_t green, uint8_t blue);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  TintTo(float durationSeconds, const Color3B& color) : ActionInterval(durationSeconds), end_(color) {}
  Color3B end_;
  Color3B start_;
};

}  // namespace engine
