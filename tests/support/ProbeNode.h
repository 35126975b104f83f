#pragma once
// A node that writes its lifecycle hooks, updates and destruction into a shared journal, so a
// test can check what happened in which order.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace testsupport {

using Journal = std::vector<std::string>;

class ProbeNode : public engine::Node {
 public:
  static ProbeNode* create(const std::string& name, Journal* journal) {
    auto* node = new ProbeNode(name, journal);
    return engine::autoreleasedOrNull(node, true);
  }
  ~ProbeNode() override { note("destroyed"); }

  void onEnter() override {
    Node::onEnter();
    note("onEnter");
  }
  void onEnterTransitionDidFinish() override {
    Node::onEnterTransitionDidFinish();
    note("didFinish");
  }
  void onExitTransitionDidStart() override {
    Node::onExitTransitionDidStart();
    note("exitStart");
  }
  void onExit() override {
    Node::onExit();
    note("onExit");
  }
  void update(float dt) override {
    note("update");
    if (onUpdate) onUpdate(dt);
  }

  // Runs inside update, after the journal line.
  std::function<void(float)> onUpdate;
  int updates() const { return updates_; }

 private:
  ProbeNode(const std::string& name, Journal* journal) : journal_(journal) { setName(name); }
  void note(const std::string& what) {
    if (what == "update") ++updates_;
    if (journal_) journal_->push_back(getName() + ":" + what);
  }
  Journal* journal_;
  int updates_ = 0;
};

}  // namespace testsupport
