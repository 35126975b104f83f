/*
 * Drives the armature timeline directly, without nodes or a scene, by calling advance with chosen
 * time steps. Each advance moves the playhead and returns the events it passed; boxes are then
 * read by bone name or index, either as the animation sets them or as drawn during a blend. The
 * tests check that events do not depend on the step size, that pausing loses no place, and that
 * the pose serial moves when a box does. Some use the shared fighter file, others short armatures
 * written inline so that every frame can be followed by hand.
 */
#include <gtest/gtest.h>

#include "engine/armature/ArmatureReader.h"
#include "engine/armature/ArmatureTimeline.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The file is read on the first call, and the same data is then shared by the timelines of all
// tests that ask for it.
ArmatureDataPtr fighter() {
  static ArmatureDataPtr data =
      (*ArmatureReader::readFile(std::string(KIVOTRA_TESTDATA_DIR) + "/engine/armature/fighter.ExportJson"))[0];
  return data;
}

// Frame events are shown by their own name, movement events by their type, so both kinds can be
// compared in one list.
std::string describe(const ArmatureEvent& event) {
  if (!event.isMovement) return event.name;
  // Indexed by the enum's value, so the order must match MovementEventType.
  static const char* names[] = {"START", "COMPLETE", "LOOP_COMPLETE"};
  return names[static_cast<int>(event.type)];
}

// Advances in steps of dt for `seconds` and lists every delivered event in order.
std::vector<std::string> run(ArmatureTimeline& timeline, float dt, float seconds) {
  std::vector<std::string> seen;
  // Adding a half rounds to the nearest count. Without it, a quotient such as 4/60 by 1/60 that
  // comes out just under 4 would lose a step.
  int steps = static_cast<int>(seconds / dt + 0.5f);
  for (int i = 0; i < steps; ++i) {
    for (const ArmatureEvent& event : timeline.advance(dt).events) seen.push_back(describe(event));
  }
  return seen;
}

}  // namespace

TEST(ArmatureTimeline, EventOrderIsTheSameForEveryStepSize) {
  const std::vector<std::string> attack = {"START", "at1_hit1", "at_shake", "at1_hit2", "at_resume", "COMPLETE"};
  // Two seconds are 120 frames, exactly three loops of 40, so the list ends with the event on
  // frame 0 of the fourth loop.
  const std::vector<std::string> stand = {"START", "first", "late", "LOOP_COMPLETE", "first", "late",
                                          "LOOP_COMPLETE", "first", "late", "LOOP_COMPLETE", "first"};
  // The steps cover 1, 6 and 60 frames. The longest passes the whole attack at once and one and a
  // half loops of the stand.
  for (float dt : {1.0f / 60, 1.0f / 10, 1.0f}) {
    ArmatureTimeline timeline(fighter());
    ASSERT_TRUE(timeline.play("11_attack1"));
    EXPECT_EQ(run(timeline, dt, 2), attack) << "dt " << dt;
    EXPECT_TRUE(timeline.isComplete());
    EXPECT_EQ(timeline.currentFrame(), 23);  // the last pose holds

    // The same timeline goes on after a finished animation, so play must also clear the completed
    // state.
    ASSERT_TRUE(timeline.play("0_stand"));
    EXPECT_EQ(run(timeline, dt, 2), stand) << "dt " << dt;
    EXPECT_FALSE(timeline.isComplete());
  }
}

TEST(ArmatureTimeline, EventsFireOnTheFrameTheyNameAndReportThePlayhead) {
  ArmatureTimeline timeline(fighter());
  timeline.playWithIndex(1);
  // Seven ticks reach frame 7, one short of the first frame event, so only the start may show up.
  for (int tick = 1; tick < 8; ++tick) {
    for (const ArmatureEvent& event : timeline.advance(1.0f / 60).events) EXPECT_TRUE(event.isMovement);
  }
  ArmatureTick tick = timeline.advance(1.0f / 60);
  ASSERT_EQ(tick.events.size(), 2u);
  EXPECT_EQ(tick.events[0].name, "at1_hit1");
  EXPECT_EQ(tick.events[0].bone, "block");
  EXPECT_EQ(tick.events[0].originFrame, 8);
  EXPECT_EQ(tick.events[0].currentFrame, 8);

  ArmatureTimeline longStep(fighter());
  longStep.playWithIndex(1);
  tick = longStep.advance(0.3f);  // frame 18: three events passed in one step
  // The start counts as well: it comes first, followed by the two events of frame 8 and the one of
  // frame 16.
  ASSERT_EQ(tick.events.size(), 4u);
  EXPECT_EQ(tick.events[3].name, "at1_hit2");
  EXPECT_EQ(tick.events[3].originFrame, 16);
  EXPECT_EQ(tick.events[3].currentFrame, 18);
}

TEST(ArmatureTimeline, PlayRestartsAndUnknownNamesKeepTheCurrentAnimation) {
  ArmatureTimeline timeline(fighter());
  timeline.play("11_attack1");
  timeline.advance(0.2f);
  // The serial lets a caller tell a restart of the same animation from one that simply went on,
  // which the name cannot show.
  uint64_t serial = timeline.playSerial();
  ASSERT_TRUE(timeline.play("11_attack1"));
  EXPECT_EQ(timeline.currentFrame(), 0);
  EXPECT_GT(timeline.playSerial(), serial);
  EXPECT_EQ(describe(timeline.advance(1.0f / 60).events.at(0)), "START");

  testsupport::LogCapture logs;
  EXPECT_FALSE(timeline.play("11_ATTACK1"));
  // The fighter has two animations, so 2 is the first index past the end.
  EXPECT_FALSE(timeline.playWithIndex(2));
  EXPECT_FALSE(timeline.playWithIndex(-1));
  EXPECT_TRUE(logs.contains("armature fighter: unknown animation \"11_ATTACK1\""));
  EXPECT_TRUE(logs.contains("armature fighter: no animation at index 2"));
  EXPECT_EQ(timeline.currentAnimationName(), "11_attack1");
}

TEST(ArmatureTimeline, PauseStopsFramesAndEventsWithoutCatchUp) {
  ArmatureTimeline timeline(fighter());
  timeline.play("11_attack1");
  timeline.advance(0.1f);  // frame 6
  timeline.pause();
  // Time that passes while paused is dropped, so the next tick after the resume goes from frame 6
  // to 7.
  EXPECT_TRUE(timeline.advance(5.0f).events.empty());
  EXPECT_EQ(timeline.currentFrame(), 6);
  timeline.resume();
  ArmatureTick tick = timeline.advance(1.0f / 60);
  EXPECT_TRUE(tick.events.empty());
  EXPECT_EQ(timeline.currentFrame(), 7);
}

TEST(ArmatureTimeline, BoneBoxesFollowTheOverridesStepwise) {
  ArmatureTimeline timeline(fighter());
  BoneBox box;
  ASSERT_TRUE(timeline.boneBox("block", box));
  EXPECT_EQ(box, (BoneBox{-20, 0, 40, 90}));
  EXPECT_FALSE(timeline.boneBox("Block", box));

  timeline.play("11_attack1");
  struct Step {
    float advanceSeconds;
    int frame;
    BoneBox hit;
  };
  // Each advance adds to the ones before it: 0, 5, 6, 13 and 14 frames. The last one runs past the
  // end and stays on frame 23.
  const Step steps[] = {
      {0, 0, {}},
      {5.0f / 60, 5, {}},
      {1.0f / 60, 6, {20, 10, 70, 60}},
      {7.0f / 60, 13, {20, 10, 70, 60}},
      {1.0f / 60, 14, {}},
      {1.0f, 23, {}},
  };
  for (const Step& step : steps) {
    timeline.advance(step.advanceSeconds);
    EXPECT_EQ(timeline.currentFrame(), step.frame);
    // The result says that the bone exists, not that it is shown: it is true for a zero box too.
    ASSERT_TRUE(timeline.boneBox("hit1", box));
    EXPECT_EQ(box, step.hit) << "frame " << step.frame;
    ASSERT_TRUE(timeline.boneBox("block", box));
    EXPECT_EQ(box, (BoneBox{-20, 0, 40, 90}));  // no track: the bone's own box
  }
}

TEST(ArmatureTimeline, DrawnBoxesBlendFromThePoseShownAtTheSwitch) {
  // Blended values come from float arithmetic, hence the tolerance; once a blend is over, the box
  // is compared exactly.
  const auto expectNear = [](const BoneBox& actual, const BoneBox& expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << when;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << when;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << when;
  };
  // Positions in the data's bone order, which the calls ending in At expect.
  const size_t HAT = 2, HIT = 1;
  const BoneBox ownHat{10, 30, 60, 12};
  ArmatureTimeline timeline(fighter());
  timeline.play("0_stand");
  expectNear(timeline.drawnBoneBoxAt(HAT), {20, 50, 40, 20}, "the stand has no blend");
  timeline.play("11_attack1");
  timeline.advance(1.0f / 60);
  // Halfway between the stand's {20, 50, 40, 20} and the hat's own {10, 30, 60, 12}.
  expectNear(timeline.drawnBoneBoxAt(HAT), {15, 40, 50, 16}, "halfway into the attack");
  timeline.pause();
  timeline.advance(1.0f);
  expectNear(timeline.drawnBoneBoxAt(HAT), {15, 40, 50, 16}, "paused");
  timeline.resume();
  timeline.play("11_attack1");  // again, from the halfway pose
  timeline.advance(1.0f / 60);
  // The new blend starts from the drawn {15, 40, 50, 16}, not from the stand or the read box, so
  // half the way to {10, 30, 60, 12} gives these values and the picture does not jump.
  expectNear(timeline.drawnBoneBoxAt(HAT), {12.5f, 35, 55, 14}, "halfway from halfway");
  EXPECT_EQ(timeline.boneBoxAt(HAT), ownHat) << "the read box never blends";
  // Frame 7 lies past the two blend frames and inside the hit's frames 6 to 13.
  timeline.advance(6.0f / 60);
  EXPECT_EQ(timeline.drawnBoneBoxAt(HAT), ownHat);
  EXPECT_EQ(timeline.drawnBoneBoxAt(HIT), (BoneBox{20, 10, 70, 60}));
  timeline.play("11_attack1");  // the hit box is not shown at frame 0: it goes at once, not shrinking
  EXPECT_EQ(timeline.drawnBoneBoxAt(HIT), BoneBox());
  timeline.stop();
  EXPECT_EQ(timeline.drawnBoneBoxAt(HAT), ownHat);
}

TEST(ArmatureTimeline, ABlendLongerThanAPlayOnceAnimationStillArrives) {
  std::optional<std::vector<ArmatureDataPtr>> read = ArmatureReader::readText(
      R"({"armatures": [{"name": "puff", "bones": [{"name": "cloud", "box": [0, 0, 10, 10]}],
          "animations": [{"name": "pop", "frames": 2, "blend": 4, "boxes": {"cloud": [[0, 0, 0, 50, 50]]}}]}]})",
      "puff.ExportJson");
  ASSERT_TRUE(read);
  ArmatureTimeline timeline(read->front());
  // Nothing was played before, so the blend starts from the bone's own box, 10 wide.
  timeline.play("pop");
  timeline.advance(2.0f / 60);
  ASSERT_TRUE(timeline.isComplete());
  // The animation ends after 2 frames, but the blend takes 4: half the way from 10 to 50 is 30.
  // Time must keep counting for the blend after the completion.
  EXPECT_NEAR(timeline.drawnBoneBoxAt(0).width, 30, 1e-3);
  timeline.advance(2.0f / 60);
  EXPECT_EQ(timeline.drawnBoneBoxAt(0), (BoneBox{0, 0, 50, 50}));
}

// Found by fuzzing: the cap on one advance was applied after the position had been computed, so
// a huge step overflowed the frame number.
TEST(ArmatureTimeline, AHugeStepReplaysAtMostABoundedNumberOfLoops) {
  ArmatureTimeline timeline(fighter());
  timeline.play("0_stand");
  ArmatureTick tick = timeline.advance(1e30f);
  size_t loops = 0;
  // A frame event has no movement type to compare, so isMovement is tested first; the result adds
  // 0 or 1.
  for (const ArmatureEvent& event : tick.events) loops += event.isMovement && event.type == MovementEventType::LOOP_COMPLETE;
  EXPECT_EQ(loops, 64u);
  EXPECT_GE(timeline.currentFrame(), 0);
  EXPECT_LT(timeline.currentFrame(), 40);
  // An animation that plays once has no loops to replay: the same step simply ends it on its last
  // frame.
  timeline.play("11_attack1");
  timeline.advance(1e30f);
  EXPECT_TRUE(timeline.isComplete());
  EXPECT_EQ(timeline.currentFrame(), 23);
}

// The armature re-shows its bones only when the pose serial moves, so the serial must move with
// every change of a box, and the keys must be found again after the playhead wraps.
TEST(ArmatureTimeline, ThePoseMovesWithEveryBoxChangeAndOnlyThen) {
  std::optional<std::vector<ArmatureDataPtr>> read = ArmatureReader::readText(
      R"({"armatures": [{"name": "lamp", "bones": [{"name": "flame", "box": [0, 0, 4, 4]}, {"name": "base"}],
          "animations": [{"name": "flicker", "frames": 5, "loop": true,
                          "boxes": {"flame": [[1, 0, 0, 8, 8], [3, 0, 0, 16, 16]]}},
                         {"name": "glow", "frames": 3, "blend": 2, "boxes": {"flame": [[0, 0, 0, 2, 2]]}}]}]})",
      "lamp.ExportJson");
  ASSERT_TRUE(read);
  ArmatureTimeline timeline(read->front());
  timeline.play("flicker");
  struct Step {
    int frame;
    float flameWidth;
    bool newPose;
  };
  // The flame is 4 wide by itself, 8 from frame 1 and 16 from frame 3. A step inside a key's span
  // must leave the serial alone, and the wrap to frame 0 must move it.
  const Step steps[] = {
      {1, 8, true},  {2, 8, false}, {3, 16, true}, {4, 16, false},
      {0, 4, true},  // wrapped: before the first key, the bone's own box again
      {1, 8, true},  {2, 8, false},
  };
  for (const Step& step : steps) {
    const uint64_t before = timeline.poseSerial();
    timeline.advance(1.0f / 60);
    ASSERT_EQ(timeline.currentFrame(), step.frame);
    EXPECT_EQ(timeline.boneBoxAt(0).width, step.flameWidth) << "frame " << step.frame;
    EXPECT_EQ(timeline.poseSerial() != before, step.newPose) << "frame " << step.frame;
    // The second bone has neither a box nor a track, so it stays empty whatever the flame does.
    EXPECT_EQ(timeline.boneBoxAt(1), BoneBox());
  }

  uint64_t before = timeline.poseSerial();
  timeline.play("flicker");
  EXPECT_NE(timeline.poseSerial(), before) << "a play is a new pose even on the same frame";
  before = timeline.poseSerial();
  timeline.pause();
  timeline.advance(1.0f);
  EXPECT_EQ(timeline.poseSerial(), before) << "paused";
  timeline.resume();

  // Each blend step draws another box, though the read box stands still.
  timeline.play("glow");
  // The only key is on frame 0, so the read width is 2 at once, while the drawn width goes from 4
  // to 3 and then 2.
  for (int frame = 1; frame <= 2; ++frame) {
    before = timeline.poseSerial();
    timeline.advance(1.0f / 60);
    EXPECT_NE(timeline.poseSerial(), before) << "blend frame " << frame;
  }
  ASSERT_FALSE(timeline.isBlending());
  before = timeline.poseSerial();
  // This third tick completes the animation without leaving frame 2. Neither it nor the next one
  // changes a box, so the serial must stay.
  timeline.advance(1.0f / 60);
  ASSERT_TRUE(timeline.isComplete());
  timeline.advance(1.0f / 60);
  EXPECT_EQ(timeline.poseSerial(), before) << "the last pose holds";
  timeline.stop();
  EXPECT_NE(timeline.poseSerial(), before);
  // Stopping takes the animation's keys away, and the bone is back to its own box.
  EXPECT_EQ(timeline.boneBoxAt(0), (BoneBox{0, 0, 4, 4}));
}

// Between events, keys and the loop's end the playhead only moves; whatever comes next, of the
// current loop or of a newly played animation, is still reached on its own frame.
TEST(ArmatureTimeline, WhatComesNextIsReachedOnItsFrameAfterEveryKindOfChange) {
  std::optional<std::vector<ArmatureDataPtr>> read = ArmatureReader::readText(
      R"({"armatures": [{"name": "torch", "bones": [{"name": "flame", "box": [0, 0, 4, 4]}],
          "animations": [{"name": "burn", "frames": 8, "loop": true,
                          "events": [{"frame": 2, "name": "spark"}, {"frame": 5, "name": "crackle"}],
                          "boxes": {"flame": [[4, 0, 0, 8, 8]]}},
                         {"name": "flare", "frames": 4, "events": [{"frame": 0, "name": "flash"}]}]}]})",
      "torch.ExportJson");
  ASSERT_TRUE(read);
  ArmatureTimeline timeline(read->front());
  timeline.play("burn");
  struct Step {
    int frame;
    std::vector<std::string> events;
    float flameWidth;
  };
  // The first tick brings only the start, since no event stands on frame 0. The rows after the
  // wrap check that events and the key are found again from the beginning of the loop.
  const Step loop[] = {
      {1, {"START"}, 4},  {2, {"spark"}, 4}, {3, {}, 4}, {4, {}, 8}, {5, {"crackle"}, 8}, {6, {}, 8}, {7, {}, 8},
      {0, {"LOOP_COMPLETE"}, 4}, {1, {}, 4}, {2, {"spark"}, 4}, {3, {}, 4},
  };
  for (const Step& step : loop) {
    std::vector<std::string> seen;
    for (const ArmatureEvent& event : timeline.advance(1.0f / 60).events) seen.push_back(describe(event));
    ASSERT_EQ(timeline.currentFrame(), step.frame);
    EXPECT_EQ(seen, step.events) << "frame " << step.frame;
    EXPECT_EQ(timeline.boneBoxAt(0).width, step.flameWidth) << "frame " << step.frame;
  }

  // Played again halfway to the key: the start, the early event and the key come again.
  timeline.play("burn");
  // The loop above stopped on frame 3, just before the key. The replay must begin from frame 0 and
  // reach the key on its fourth tick.
  EXPECT_EQ(run(timeline, 1.0f / 60, 4.0f / 60), (std::vector<std::string>{"START", "spark"}));
  EXPECT_EQ(timeline.boneBoxAt(0).width, 8);

  // Another animation whose event stands on its first frame, after a pause in the quiet part.
  timeline.play("burn");
  // Three ticks leave the playhead on frame 3, with the spark passed and the key on frame 4 still
  // ahead.
  run(timeline, 1.0f / 60, 3.0f / 60);
  timeline.pause();
  timeline.advance(1.0f / 60);
  timeline.resume();
  // The paused tick does not count, so this one reaches frame 4: a new box but no event.
  EXPECT_EQ(run(timeline, 1.0f / 60, 1.0f / 60), (std::vector<std::string>{}));
  EXPECT_EQ(timeline.boneBoxAt(0).width, 8) << "the key of frame 4";
  timeline.play("flare");
  // The event on frame 0 comes in the first tick, right after the start. Four frames are done
  // after four ticks, and the fifth adds nothing.
  EXPECT_EQ(run(timeline, 1.0f / 60, 5.0f / 60), (std::vector<std::string>{"START", "flash", "COMPLETE"}));
  EXPECT_TRUE(timeline.isComplete());
}
