#pragma once
// Scales the target from its scale at the start to a fixed x and y scale.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float durationSeconds, float scale);
  static ScaleTo* create(float durationSeconds, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  ScaleTo(float durationSeconds, float scaleX, float scaleY)
      : ActionInterval(durationSeconds), endX_(scaleX), endY_(scaleY) {}
  float startX_ = 1, startY_ = 1;
  float endX_, endY_;
};

}  // namespace engine
