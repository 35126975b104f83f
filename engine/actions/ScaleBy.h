#pragma once
// Multiplies the target's scale at the start by a factor (uniform or per axis).

#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float durationSeconds, float factor);
  static ScaleBy* create(float durationSeconds, float factorX, float factorY);
  void startWithTarget(Node* target) override;

 private:
  ScaleBy(float durationSeconds, float factorX, float factorY)
      : ScaleTo(durationSeconds, factorX, factorY), factorX_(factorX), factorY_(factorY) {}
  float factorX_, factorY_;
};

}  // namespace engine
