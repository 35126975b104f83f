#include "engine/actions/CallFunc.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) { return create(nullptr, std::move(function)); }

CallFunc* CallFunc::create(Ref* object, std::function<void()> function) {
  if (!function) {
    logError("CallFunc: empty closure");
    return nullptr;
  }
  return autoreleasedOrNull(new CallFunc(object, std::move(function)), true);
}

void CallFunc::startWithTarget(Node* target) {
  ActionInstant::startWithTarget(target);
  // Holding our own node would keep it alive through its own action list.
  if (object_.get() == static_cast<Ref*>(target)) object_.reset();
}

void CallFunc::execute() {
  // The closure may stop this very action; the action manager holds it until the call returns.
  function_();
}

}  // namespace engine
