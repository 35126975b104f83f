#pragma once
// Weak handle for references that may dangle (an AI's target, a "current instance"): it never
// keeps the object alive and reads back null once the object is destroyed.

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) { assign(object); }
  WeakRef(const WeakRef& other) { assignControl(other.control_); }
  WeakRef& operator=(const WeakRef& other) {
    if (this != &other) {
      WeakControl* control = other.control_;
      if (control) control->addHandle();
      reset();
      control_ = control;
    }
    return *this;
  }
  WeakRef& operator=(T* object) {
    reset();
    assign(object);
    return *this;
  }
  ~WeakRef() { reset(); }

  // The object, or null when it has been destroyed (or was never set).
  T* get() const { return control_ ? static_cast<T*>(control_->get()) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    if (control_) control_->dropHandle();
    control_ = nullptr;
  }

 private:
  void assign(T* object) { assignControl(WeakControl::of(object)); }
  void assignControl(WeakControl* control) {
    control_ = control;
    if (control_) control_->addHandle();
  }
  WeakControl* control_ = nullptr;
};

}  // namespace engine
