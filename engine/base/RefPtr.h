/*
 * Each constructor from a pointer or another RefPtr retains, a move takes over the reference, and
 * reset() gives it back. The assignments build a temporary and swap, so the old object is released
 * by the temporary's destructor.
 */
#pragma once
// Retaining pointer for engine-internal ownership: holds one reference for as long as it points
// at the object.

#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  // Adds its own reference beside the creator's: a newly built object held here has a count of 2
  // until the creator's is released.
  RefPtr(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  template <class U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(const RefPtr& other) {
    RefPtr(other).swap(*this);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    RefPtr(std::move(other)).swap(*this);
    return *this;
  }
  RefPtr& operator=(T* object) {
    // The new object is retained before the old one is released, so assigning the pointer already
    // held cannot destroy it.
    RefPtr(object).swap(*this);
    return *this;
  }

  void reset() {
    T* old = object_;
    // Cleared before the release, so a destructor that reaches back to this pointer finds null.
    object_ = nullptr;
    if (old) old->release();
  }
  void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const RefPtr& other) const { return object_ == other.object_; }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
