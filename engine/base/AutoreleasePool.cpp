/*
 * Holds parked references in a vector and releases them batch by batch until no new ones arrive.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
  std::vector<Ref*> batch;
  while (!objects_.empty()) {
    // Swapping first keeps the loop valid: a release may run a destructor that calls addObject,
    // which then grows objects_ and not the batch being walked.
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
    batch.clear();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
