#pragma once
// Moves the target in a straight line from where it is at the start to a fixed position.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float durationSeconds, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  MoveTo(float durationSeconds, const Vec2& position) : ActionInterval(durationSeconds), end_(position) {}
  Vec2 start_;
  Vec2 end_;
};

}  // namespace engine
