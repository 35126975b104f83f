#pragma once
// Fades the target to fully opaque from its opacity at the start.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float durationSeconds);

 private:
  explicit FadeIn(float durationSeconds) : FadeTo(durationSeconds, 255) {}
};

}  // namespace engine
