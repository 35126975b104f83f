#pragma once
// The one live instance of a menu class, behind its share function: recorded by the class's
// create function, forgotten by its destructor only while it still names that instance (under
// a fade the next screen's instance is made before the old one goes). Not owned: the instance
// belongs to the scene it hangs in.

#include "engine/base/Ref.h"

template <class T>
class LiveInstance {
 public:
  LiveInstance() = delete;

  // Ends a create function: the object auto-released and made the live one, or deleted and
  // null when its set-up failed.
  static T* record(T* object, bool initialized) {
    T* made = engine::autoreleasedOrNull(object, initialized);
    if (made != nullptr) current_ = made;
    return made;
  }
  static T* get() { return current_; }
  // Names that object (or none) again: a scene built ahead of its turn, or whose build failed,
  // hands the record back to the instance still in use.
  static void reinstate(T* object) { current_ = object; }
  static void forget(const T* object) {
    if (current_ == object) current_ = nullptr;
  }

 private:
  static inline T* current_ = nullptr;
};
