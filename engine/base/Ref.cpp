/*
 * Ends an object's life at its last release, and keeps its weak control block until both the
 * object and the handles are gone.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Log.h"

namespace engine {

Ref::~Ref() {
  if (weakControl_) weakControl_->objectDied();
}

void Ref::releaseLast() {
  if (referenceCount_ == 0) {
    logError("Ref: release of an object with no references left");
    return;
  }
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

WeakControl* WeakControl::of(Ref* object) {
  if (!object) return nullptr;
  if (!object->weakControl_) object->weakControl_ = new WeakControl(object);
  return object->weakControl_;
}

void WeakControl::dropHandle() {
  // While the object lives, the block stays even at zero handles, because weakControl_ still
  // points to it and WeakControl::of reuses it.
  if (--handles_ == 0 && !object_) delete this;
}

void WeakControl::objectDied() {
  object_ = nullptr;
  if (handles_ == 0) delete this;
}

}  // namespace engine
