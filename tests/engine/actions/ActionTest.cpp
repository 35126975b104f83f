/*
 * Runs actions on nodes in a headless scene and checks positions, scales, angles and colours after
 * an exact number of frames, at 60 frames a second. An action is handed to a node with runAction
 * and then advances by itself with each step(), so a duration of 0.5 s means 30 steps. Call-backs
 * write into a shared journal, which shows in which frame and in what order things happened. The
 * later tests cover lifetime: call-backs that stop, restart or destroy what is running them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/ProbeNode.h"

using namespace engine;
using testsupport::Journal;

namespace {

class ActionTest : public testsupport::HeadlessFixture {
 protected:
  Node* addNode(Node* parent = nullptr) {
    Node* node = Node::create();
    (parent ? parent : scene())->addChild(node);
    return node;
  }
  // A call-back that notes the frame it ran in.
  CallFunc* mark(const std::string& what) {
    // The number is the fixture's frame count, not the action's own: a call-back due 5 frames into
    // an action that began after frame 10 notes 15.
    return CallFunc::create([this, what] { marks.push_back(what + "@" + std::to_string(framesStepped())); });
  }
  Journal marks;
};

}  // namespace

TEST_F(ActionTest, IntervalActionsReachTheirEndOnTheirLastFrame) {
  Node* node = addNode();
  node->setPosition(10, 10);
  node->runAction(MoveBy::create(0.5f, Vec2(30, -60)));
  step(15);
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
  // Frame 29 is one short of the end and must not have arrived yet. Frame 30 then lands on the
  // target without a rounding error, which is why the positions are compared exactly.
  step(14);
  EXPECT_NE(node->getPosition(), Vec2(40, -50));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  step();
  EXPECT_EQ(node->getPosition(), Vec2(40, -50));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EveryKindEndsOnItsTargetValue) {
  Node* node = addNode();
  node->setPosition(100, 100);
  node->setScale(2);
  node->setRotation(350);
  node->setOpacity(200);
  // The actions started here run side by side, as they change different properties. The relative
  // curve ends 20 to the right of (0, 50), and the absolute one then leads from there to (7, 9).
  node->runAction(Sequence::create(MoveTo::create(0.2f, Vec2(0, 50)),
                                   BezierBy::create(0.2f, {Vec2(0, 40), Vec2(20, 40), Vec2(20, 0)}),
                                   BezierTo::create(0.2f, {Vec2(0, 0), Vec2(5, 5), Vec2(7, 9)})));
  // The second step multiplies what the first one left: 3 and 4 become 1.5 and 2.
  node->runAction(Sequence::create(ScaleTo::create(0.1f, 3, 4), ScaleBy::create(0.1f, 0.5f)));
  node->runAction(RotateTo::create(0.3f, 10));  // the short way: +20 degrees, not -340
  node->runAction(Sequence::create(FadeTo::create(0.1f, 100), FadeOut::create(0.1f), FadeIn::create(0.1f)));
  node->runAction(TintTo::create(0.1f, 10, 20, 30));
  step(6);
  // Six of 18 frames are a third of the way, so a third of the 20 degrees.
  EXPECT_NEAR(node->getRotation(), 350 + 20.0f / 3, 1e-2);
  step(30);
  EXPECT_EQ(node->getPosition(), Vec2(7, 9));
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 2);
  // The angle is left as it adds up, 350 + 20, and is not brought back to 10.
  EXPECT_FLOAT_EQ(node->getRotation(), 370);
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
  // A relative turn is taken in full, not by the short way: 370 - 400 = -30.
  node->runAction(RotateBy::create(0.1f, -400));
  step(6);
  EXPECT_FLOAT_EQ(node->getRotation(), -30);
}

TEST_F(ActionTest, BezierPassesNearItsControlPoints) {
  Node* node = addNode();
  node->runAction(BezierBy::create(1, {Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}));
  // Halfway, the two inner control points weigh 3/8 each and the end points 1/8 each. That gives x
  // = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75, so the curve does not reach the control points'
  // height of 100.
  step(30);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-2);
  EXPECT_NEAR(node->getPositionY(), 75, 1e-2);
}

TEST_F(ActionTest, SequenceCallBackRunsInTheTickItsStepCompletes) {
  Node* node = addNode();
  // The delay of 0 costs no frame, so "b" follows "a" within frame 30. The move then takes 15
  // frames, and "c" comes in the tick that ends it, not in the one after.
  node->runAction(Sequence::create(DelayTime::create(0.5f), mark("a"), DelayTime::create(0), mark("b"),
                                   MoveBy::create(0.25f, Vec2(1, 0)), mark("c")));
  step(45);
  EXPECT_EQ(marks, (Journal{"a@30", "b@30", "c@45"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroLengthActionsCompleteOnTheirFirstTick) {
  Node* node = addNode();
  node->runAction(MoveTo::create(0, Vec2(5, 5)));
  node->runAction(Sequence::create(DelayTime::create(0), mark("instant")));
  EXPECT_EQ(node->getPosition(), Vec2(0, 0)) << "nothing moves before the first tick";
  step();
  EXPECT_EQ(node->getPosition(), Vec2(5, 5));
  EXPECT_EQ(marks, (Journal{"instant@1"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AbsoluteStepsCaptureTheirStartWhenTheyStart) {
  Node* node = addNode();
  node->runAction(Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.1f, Vec2(100, 0))));
  // The delay lasts 6 frames, so the node is moved while the MoveTo is still waiting. Frame 9 is
  // the middle of the move, 50 + 50 / 2 = 75. A start captured when the sequence began would give
  // 50.
  step(3);
  node->setPosition(50, 0);  // moved by the game before the MoveTo starts
  step(6);
  EXPECT_NEAR(node->getPositionX(), 75, 1e-3) << "halfway from where it was when the step began";
}

TEST_F(ActionTest, GroupsCarryTheTimeLeftOverByOneStepIntoTheNext) {
  // Steps shorter than a frame: what a frame leaves after one step's end drives the next one.
  auto chain = [] {
    // A hundred moves of 0.01 s last one second, which is 60 frames. Without the carried time each
    // move would use up a frame of its own and the chain would need 100.
    Vector<FiniteTimeAction*> moves;
    for (int i = 0; i < 100; ++i) moves.pushBack(MoveBy::create(0.01f, Vec2(1, 0)));
    return Sequence::create(moves);
  };
  // A frame is 16.67 ms. After a 10 ms delay, 6.67 ms are left for a move at 600 units a second,
  // which gives 4; after six frames 90 ms have gone into it, which gives 54. The repeats move one
  // unit per 10 ms: one frame makes 1 and 2/3, but three frames make 5.
  struct Case {
    const char* name;
    std::function<Action*()> build;
    int frames;
    float expectedX;
  } cases[] = {
      {"sequence, first frame", [] { return Sequence::create(DelayTime::create(0.01f), MoveBy::create(0.1f, Vec2(60, 0))); },
       1, 4},
      {"sequence, sixth frame", [] { return Sequence::create(DelayTime::create(0.01f), MoveBy::create(0.1f, Vec2(60, 0))); },
       6, 54},
      {"repeat", [] { return Repeat::create(MoveBy::create(0.01f, Vec2(1, 0)), 3); }, 1, 1.0f + 2.0f / 3},
      {"repeat forever", [] { return RepeatForever::create(MoveBy::create(0.01f, Vec2(1, 0))); }, 3, 5},
      {"a hundred short steps, no drift", chain, 60, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = addNode();
    node->runAction(c.build());
    step(c.frames);
    EXPECT_NEAR(node->getPositionX(), c.expectedX, 1e-3);
    node->removeFromParent();
  }
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestAction) {
  Node* node = addNode();
  Spawn* spawn = Spawn::create(MoveBy::create(0.25f, Vec2(10, 0)), RotateBy::create(0.5f, 90));
  EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
  node->runAction(Sequence::create(spawn, mark("after")));
  // The move is done at frame 15, but the turn needs 30. The sequence waits for the whole group,
  // so nothing may be noted yet.
  step(15);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  EXPECT_TRUE(marks.empty());
  step(15);
  EXPECT_EQ(marks, (Journal{"after@30"}));
  EXPECT_FLOAT_EQ(node->getRotation(), 90);
}

TEST_F(ActionTest, RepeatRunsItsCountAndRepeatForeverUntilStopped) {
  Node* node = addNode();
  Repeat* repeat = Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), mark("r")), 3);
  // Call-backs take no time, so three rounds of 0.1 s make 0.3 s and "r" comes at frames 6, 12 and
  // 18.
  EXPECT_FLOAT_EQ(repeat->getDuration(), 0.3f);
  node->runAction(repeat);
  Action* forever = node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), mark("f"))));
  Node* other = addNode();
  // The repeated action has no length, so there is always time left over to start it again. It has
  // to run once per tick, or the first frame would never end.
  other->runAction(RepeatForever::create(CallFunc::create([&] { marks.push_back("each tick"); })));
  step(60);
  EXPECT_FLOAT_EQ(node->getPositionX(), 3);
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "r@6"), 1);
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "r@18"), 1);
  EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](auto& m) { return m[0] == 'r'; }), 3);
  // A round takes 15 frames, so in 60 frames it ends at 15, 30, 45 and 60.
  EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](auto& m) { return m[0] == 'f'; }), 4);
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "each tick"), 60);
  node->stopAction(forever);
  step(60);
  EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](auto& m) { return m[0] == 'f'; }), 4);
  testsupport::LogCapture log;
  // A repeat count of 0 is refused with null and a log line.
  EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
  EXPECT_TRUE(log.contains("Repeat"));
}

TEST_F(ActionTest, EasedActionsStartSlowAndEndExactly) {
  Node* a = addNode();
  Node* b = addNode();
  a->runAction(EaseIn::create(MoveBy::create(1, Vec2(100, 0)), 2));
  b->runAction(EaseSineIn::create(MoveBy::create(1, Vec2(100, 0))));
  step(30);
  // At half time a rate of 2 gives 0.5 squared, so 25 of the 100. The sine curve below gives 1 -
  // cos(45 degrees), about 29.3.
  EXPECT_NEAR(a->getPositionX(), 25, 0.1);
  EXPECT_NEAR(b->getPositionX(), 100 * (1 - std::cos(3.14159265f / 4)), 0.1);
  step(30);
  EXPECT_FLOAT_EQ(a->getPositionX(), 100);
  EXPECT_FLOAT_EQ(b->getPositionX(), 100);
}

TEST_F(ActionTest, EaseInRefusesARateThatIsNotPositive) {
  // A negative rate raised progress 0 to infinity: the eased node jumped to an infinite place.
  testsupport::LogCapture log;
  for (float rate : {0.0f, -2.0f, std::nanf(""), INFINITY}) {
    EXPECT_EQ(EaseIn::create(MoveBy::create(1, Vec2(100, 0)), rate), nullptr) << rate;
  }
  // One line for each of the four rates, so zero, negative, not-a-number and infinite are all
  // refused with a message.
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_TRUE(log.contains("EaseIn"));
}

TEST_F(ActionTest, TagsQueryAndStopAndStopAllTouchesOnlyItsNode) {
  Node* node = addNode();
  Node* other = addNode();
  Action* tagged = MoveBy::create(1, Vec2(1, 0));
  tagged->setTag(5);
  node->runAction(tagged);
  node->runAction(RotateBy::create(1, 10));
  other->runAction(RotateBy::create(1, 10));
  EXPECT_EQ(node->getActionByTag(5), tagged);
  EXPECT_EQ(other->getActionByTag(5), nullptr);
  // The tag picks out the move alone. The turn has no such tag and keeps running, which leaves one
  // action.
  node->stopActionByTag(5);
  EXPECT_EQ(node->getActionByTag(5), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
  // The other node's turn finishes as if nothing had happened. The first node stays at 0 because
  // its turn was stopped before any frame ran.
  step(60);
  EXPECT_FLOAT_EQ(other->getRotation(), 10);
  EXPECT_FLOAT_EQ(node->getRotation(), 0);
}

TEST_F(ActionTest, PausedNodeHoldsItsActionsButNotItsChildrens) {
  Node* parent = addNode();
  Node* child = addNode(parent);
  parent->runAction(MoveBy::create(1, Vec2(60, 0)));
  child->runAction(MoveBy::create(1, Vec2(60, 0)));
  // Pausing applies to this node alone, so the child's move goes on at 60 units a second.
  parent->pause();
  step(30);
  EXPECT_FLOAT_EQ(parent->getPositionX(), 0);
  EXPECT_NEAR(child->getPositionX(), 30, 1e-3);
  parent->resume();
  // The parent takes up its move where it was held. The paused half second is not made up for, so
  // it stands at 30 and not at 60.
  step(30);
  EXPECT_NEAR(parent->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTest, CallBackMayRemoveItsNodeOrAncestorOrStopItsOwnActions) {
  Node* grand = addNode();
  Node* parent = addNode(grand);
  // Weak references see the nodes go without keeping them alive, so they can be tested after the
  // removal.
  WeakRef<Node> node = addNode(parent);
  WeakRef<Node> sibling = addNode(grand);
  node.get()->runAction(Sequence::create(CallFunc::create([&] {
    // The call-back stops the sequence that is calling it and then removes the grandparent, which
    // takes along its own node and a sibling whose action is still due. The engine has to keep all
    // of them until the call returns.
    node.get()->stopAllActions();
    grand->removeFromParent();
  }), MoveBy::create(1, Vec2(100, 0))));
  sibling.get()->runAction(MoveBy::create(1, Vec2(100, 0)));
  step();
  EXPECT_FALSE(node) << "destroyed at the end of the frame, after the call-back returned";
  EXPECT_FALSE(sibling);
  // More frames after the removal, so that an action left behind for a destroyed node would be
  // stepped here.
  step(5);
}

TEST_F(ActionTest, CallBackThatRestartsItsOwnGroupStartsItOverFromItsFirstStep) {
  // The group's step used to carry on after the call-back had stopped and rerun it, stepping
  // the new run from the old one's place: the restarted first move was skipped.
  struct Case {
    const char* name;
    std::function<FiniteTimeAction*(CallFunc*)> build;
    Vec2 expected;
  } cases[] = {
      {"sequence", [](CallFunc* call) { return Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), call, MoveBy::create(0.1f, Vec2(0, 5))); },
       Vec2(30, 5)},
      {"repeat", [](CallFunc* call) { return Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), call), 2); },
       Vec2(40, 0)},
      {"spawn", [](CallFunc* call) { return Spawn::create(MoveBy::create(0.1f, Vec2(10, 0)), Sequence::create(DelayTime::create(0.05f), call)); },
       Vec2(20, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = addNode();
    // The test holds the group itself. Stopping it gives up the running reference, and without
    // this one the group could be destroyed between stopAction and runAction, in the middle of its
    // own call-back.
    RefPtr<FiniteTimeAction> group;
    int calls = 0;
    group = c.build(CallFunc::create([&] {
      // The first two calls restart the group, and later ones let it run to its end, so every
      // group is begun three times.
      if (++calls > 2) return;
      node->stopAction(group.get());
      node->runAction(group.get());
    }));
    node->runAction(group.get());
    step(60);
    // The sequence adds 10 in each of three runs and the 5 upwards in the last. The repeat adds 10
    // in each cut-off run and 20 in the full one, whose second round makes the fourth call. The
    // spawn is cut off at half its move twice, 5 + 5, and then adds the full 10.
    EXPECT_EQ(calls, c.name == std::string("repeat") ? 4 : 3);
    EXPECT_NEAR(node->getPositionX(), c.expected.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), c.expected.y, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    group.reset();
  }
}

TEST_F(ActionTest, CallBackRetainsWhatItCallsAndActionsDieWithTheirNode) {
  WeakRef<Node> held = Node::create();
  Node* runner = addNode();
  WeakRef<Action> action = runner->runAction(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create(held.get(), [&] { marks.push_back("called"); })));
  // A freshly created node is held by the pool. Once that is drained, the waiting call-back is
  // what keeps it alive.
  drainPool();
  EXPECT_TRUE(held) << "kept alive by the waiting call-back";
  // The runner goes before the half second is over. Its action must go with it, release the held
  // node and never make the call.
  runner->removeFromParent();
  step();
  EXPECT_FALSE(action);
  EXPECT_FALSE(held);
  EXPECT_TRUE(marks.empty());
}

TEST_F(ActionTest, RunningOneActionTwiceIsRefused) {
  testsupport::LogCapture log;
  Action* move = MoveBy::create(1, Vec2(1, 0));
  Node* a = addNode();
  Node* b = addNode();
  EXPECT_EQ(a->runAction(move), move);
  // The action keeps the progress of a single run, so a second node is turned away with null and
  // the first keeps its move.
  EXPECT_EQ(b->runAction(move), nullptr);
  EXPECT_EQ(b->runAction(nullptr), nullptr);
  // A missing step makes the whole sequence null instead of being left out.
  EXPECT_EQ(Sequence::create({MoveBy::create(1, Vec2()), nullptr}), nullptr);
  EXPECT_TRUE(log.contains("already running"));
}
