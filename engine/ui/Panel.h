#pragma once
// A plain container widget, the root of every layout. With touch enabled (from the file or the
// game) it claims and swallows touches over its area, every finger of them, so nothing beneath
// reacts.

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
 public:
  static Panel* create();

 protected:
  Panel() = default;
  bool init() override;
  bool blocksEveryTouch() const override { return true; }
  Widget* createCloneInstance() const override { return create(); }
};

}  // namespace engine
