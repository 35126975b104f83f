#pragma once
// A node that runs a hook each time it enters a running scene, so a test can act from inside a
// scene change.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace testsupport {

class EnterHookNode : public engine::Node {
 public:
  static EnterHookNode* create(std::function<void()> hook) {
    auto* node = new EnterHookNode(std::move(hook));
    return engine::autoreleasedOrNull(node, true);
  }
  void onEnter() override {
    Node::onEnter();
    hook_();
  }

 private:
  explicit EnterHookNode(std::function<void()> hook) : hook_(std::move(hook)) {}
  std::function<void()> hook_;
};

}  // namespace testsupport
