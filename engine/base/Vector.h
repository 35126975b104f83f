#pragma once
// Retaining list of engine objects: holds one reference per element, in order. Used wherever a
// class owns a list of nodes, actions or other Ref objects (`Vector<Node*>`).

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class Vector {
  static_assert(std::is_pointer_v<T>, "Vector holds pointers to Ref objects");

 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  Vector() = default;
  Vector(const Vector& other) : items_(other.items_) { retainAll(); }
  Vector(Vector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  Vector& operator=(const Vector& other) {
    if (this != &other) {
      Vector copy(other);
      swap(copy);
    }
    return *this;
  }
  Vector& operator=(Vector&& other) noexcept {
    Vector moved(std::move(other));
    swap(moved);
    return *this;
  }
  ~Vector() { clear(); }

  void swap(Vector& other) noexcept { items_.swap(other.items_); }
  void reserve(size_t n) { items_.reserve(n); }

  // Null objects are ignored.
  void pushBack(T object) {
    if (!object) return;
    object->retain();
    items_.push_back(object);
  }
  // Inserts before `index`; an index past the end appends.
  void insert(size_t index, T object) {
    if (!object) return;
    object->retain();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), object);
  }
  // Out-of-range indexes are ignored.
  void erase(size_t index) {
    if (index >= items_.size()) return;
    T object = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
  }
  // Removes the first occurrence; returns whether it was there.
  bool eraseObject(const std::remove_pointer_t<T>* object) {
    auto it = std::find(items_.begin(), items_.end(), object);
    if (it == items_.end()) return false;
    erase(static_cast<size_t>(it - items_.begin()));
    return true;
  }
  // Releases after emptying, so destructors that look at this vector see it empty.
  void clear() {
    std::vector<T> old;
    old.swap(items_);
    for (T object : old) object->release();
  }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  T front() const { return items_.empty() ? nullptr : items_.front(); }
  T back() const { return items_.empty() ? nullptr : items_.back(); }
  bool contains(const std::remove_pointer_t<T>* object) const {
    return std::find(items_.begin(), items_.end(), object) != items_.end();
  }
  // Index of the first occurrence, or -1.
  long getIndex(const std::remove_pointer_t<T>* object) const {
    auto it = std::find(items_.begin(), items_.end(), object);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
  }

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  void retainAll() {
    for (T object : items_) object->retain();
  }
  std::vector<T> items_;
};

}  // namespace engine
