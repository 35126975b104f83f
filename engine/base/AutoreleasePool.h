#pragma once
// The frame's auto-release pool: `Ref::autorelease` parks a reference here and the director
// drains it at the end of every frame (tests may drain it by hand). Objects released by the
// drain may auto-release further objects; the drain keeps going until the pool is empty.

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  void addObject(Ref* object);
  // Releases every parked reference, including those parked while draining.
  void drain();
  size_t size() const { return objects_.size(); }
  bool contains(const Ref* object) const;

 private:
  AutoreleasePool() = default;
  // Objects still parked at exit are released so leak checks see a clean end.
  ~AutoreleasePool() { drain(); }
  std::vector<Ref*> objects_;
};

}  // namespace engine
