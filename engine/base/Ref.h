#pragma once
// Intrusive reference count shared by every engine object (nodes, actions, listeners, textures).
// A new object starts with one reference owned by its creator; `autorelease` hands that
// reference to the frame's pool, which drops it when the frame ends.

#include <cstdint>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  // Inline, as every frame retains and releases what each of its callbacks touches.
  void retain() { ++referenceCount_; }
  // Deletes the object when the last reference goes.
  void release() {
    if (referenceCount_ > 1) {
      --referenceCount_;
      return;
    }
    releaseLast();
  }
  // Gives one reference to the current auto-release pool; returns this for chaining.
  Ref* autorelease();
  uint32_t getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  friend class WeakControl;
  // The release of the last reference, or of one too many (logged).
  void releaseLast();
  uint32_t referenceCount_ = 1;
  // Created on the first weak handle; cleared by the destructor so handles see the death.
  class WeakControl* weakControl_ = nullptr;
};

// Shared between an object and its weak handles; outlives the object while handles exist.
class WeakControl {
 public:
  static WeakControl* of(Ref* object);
  Ref* get() const { return object_; }
  void addHandle() { ++handles_; }
  void dropHandle();
  // Called by ~Ref.
  void objectDied();

 private:
  explicit WeakControl(Ref* object) : object_(object) {}
  Ref* object_;  // null once the object is destroyed
  uint32_t handles_ = 0;
};

// Ends a create() factory: the freshly built object auto-released, or deleted and null when its
// initialisation failed.
template <class T>
T* autoreleasedOrNull(T* object, bool initialized) {
  if (!initialized) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
