#pragma once
// Calls a closure once, at the moment it is reached. The closure may capture data (capture a
// RefPtr to keep an object alive) and act on any object; the create form with an object retains
// that object for as long as the action lives, except when the object is the node running the
// action, which outlives its actions anyway.

#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  // Null when the closure is empty.
  static CallFunc* create(std::function<void()> function);
  static CallFunc* create(Ref* object, std::function<void()> function);
  void startWithTarget(Node* target) override;

 protected:
  void execute() override;

 private:
  CallFunc(Ref* object, std::function<void()> function) : object_(object), function_(std::move(function)) {}
  RefPtr<Ref> object_;
  std::function<void()> function_;
};

}  // namespace engine
