#pragma once
// Moves the target by an offset. Movements made to the target by others while it runs are kept
// (the offset is added on top), so it combines with other moves and with game code.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float durationSeconds, const Vec2& offset);
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  MoveBy(float durationSeconds, const Vec2& offset) : ActionInterval(durationSeconds), offset_(offset) {}
  // The offset from the start at the progress; curves override it.
  virtual Vec2 offsetAt(float progress) const { return offset_ * progress; }
  Vec2 start_;

 private:
  Vec2 offset_;
  Vec2 previous_;
};

}  // namespace engine
