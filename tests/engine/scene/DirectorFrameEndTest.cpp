#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

namespace {

class DirectorFrameEndTest : public testsupport::HeadlessFixture {};

// Calls asked for during a frame run once, after its drain, in the order asked; outside a frame
// they run at once.
TEST_F(DirectorFrameEndTest, CallsRunOnceWhenTheFrameIsOver) {
  std::vector<std::string> order;
  engine::Node* node = engine::Node::create();
  scene()->addChild(node);
  node->scheduleOnce(
      [&](float) {
        order.push_back(director().isInFrame() ? "timer in frame" : "timer outside");
        director().callAtFrameEnd([&] {
          order.push_back(director().isInFrame() ? "first in frame" : "first after the frame");
          // Asked once the frame is over: nothing is left to wait for.
          director().callAtFrameEnd([&] { order.push_back("nested at once"); });
        });
        director().callAtFrameEnd([&] { order.push_back("second"); });
      },
      0, "ask");
  EXPECT_FALSE(director().isInFrame());
  director().callAtFrameEnd([&] { order.push_back("outside a frame"); });
  step(3);
  EXPECT_EQ(order, (std::vector<std::string>{"outside a frame", "timer in frame", "first after the frame", "nested at once",
                                             "second"}));
}

}  // namespace
