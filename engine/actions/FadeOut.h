#pragma once
// Fades the target to fully transparent from its opacity at the start.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float durationSeconds);

 private:
  explicit FadeOut(float durationSeconds) : FadeTo(durationSeconds, 0) {}
};

}  // namespace engine
