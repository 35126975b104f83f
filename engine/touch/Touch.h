#pragma once
// One finger on the screen: its id (the first finger is 0) and its locations in design space
// (y up): now, at the previous event, and where it went down.

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);

  int getId() const { return id_; }
  const Vec2& getLocation() const { return location_; }
  const Vec2& getPreviousLocation() const { return previous_; }
  const Vec2& getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // The dispatcher moves the finger.
  void moveTo(const Vec2& location);

 private:
  Touch(int id, const Vec2& location) : id_(id), location_(location), previous_(location), start_(location) {}
  int id_;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace engine
