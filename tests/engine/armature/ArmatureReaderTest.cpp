/*
 * Checks how armature files become data: one test compares the parsed fighter file field by field,
 * one feeds broken texts to the reader and expects a message naming the place, and one asks for a
 * file that does not exist. A successful read gives a list of armatures, and a failed one gives an
 * empty result and a log message. The texts go through readText, which needs no file on disk.
 */
#include <gtest/gtest.h>

#include "engine/armature/ArmatureReader.h"
#include "engine/content/RefusalCases.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
const std::string FIXTURE = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/armature/fighter.ExportJson";
}

TEST(ArmatureReader, ReadsEveryPartOfTheFile) {
  auto armatures = ArmatureReader::readFile(FIXTURE);
  ASSERT_TRUE(armatures);
  ASSERT_EQ(armatures->size(), 2u);
  // This and the references below point into data held by the result above, so they are valid only
  // while it lives.
  const ArmatureData& fighter = *(*armatures)[0];
  EXPECT_EQ(fighter.name, "fighter");
  EXPECT_EQ(fighter.fps, 60);
  ASSERT_EQ(fighter.bones.size(), 3u);
  EXPECT_EQ(fighter.bones[0].box, (BoneBox{-20, 0, 40, 90}));
  // A display of -1 means that no skin is selected, as for a bone that has only a box.
  EXPECT_EQ(fighter.bones[0].display, -1);
  // A zero box stands for nothing shown; animations give this bone its box through a track.
  EXPECT_TRUE(fighter.bones[1].box.isZero());
  EXPECT_EQ(fighter.bones[2].displays, (std::vector<std::string>{"w10001.png", "w10002.png"}));
  EXPECT_EQ(fighter.bones[2].display, 0);

  const AnimationData& stand = fighter.animations[0];
  EXPECT_TRUE(stand.loop);
  EXPECT_EQ(stand.blendFrames, 0);
  ASSERT_EQ(stand.events.size(), 2u);
  EXPECT_EQ(stand.events[0].name, "first");  // sorted into timeline order

  const AnimationData& attack = fighter.animations[1];
  EXPECT_EQ(attack.frames, 24);
  EXPECT_FALSE(attack.loop);
  EXPECT_EQ(attack.blendFrames, 2);
  ASSERT_EQ(attack.events.size(), 4u);
  EXPECT_EQ(attack.events[1].name, "at_shake");
  // An empty bone name marks an event of the whole armature, not of one bone.
  EXPECT_EQ(attack.events[1].bone, "");
  const BoneBoxTrack* track = attack.findTrack("hit1");
  ASSERT_NE(track, nullptr);
  // Two keys describe the whole hit: one brings the box at frame 6, and a later one takes it away
  // again.
  ASSERT_EQ(track->keys.size(), 2u);
  EXPECT_EQ(track->keys[0].frame, 6);
  EXPECT_EQ(track->keys[0].box, (BoneBox{20, 10, 70, 60}));
  // The lookup gives the animation's index, or -1 when no name matches exactly, including case.
  EXPECT_EQ(fighter.findAnimation("11_attack1"), 1);
  EXPECT_EQ(fighter.findAnimation("11_Attack1"), -1);

  EXPECT_EQ((*armatures)[1]->name, "spark");
  EXPECT_FALSE((*armatures)[1]->animations[0].loop);
}

TEST(ArmatureReader, RefusesBadFilesWithTheirPlace) {
  // Each pair holds a text and a piece of the message expected for it, mostly with the path to the
  // bad value. The ranges are tested at their edges: with 10 frames the last valid one is 9, so an
  // event on frame 10 is refused. Box keys must ascend strictly, so two keys on frame 5 are
  // refused as well. A box frame is read as a general number, so fractions and values beyond int
  // need their own cases.
  const std::vector<testsupport::RefusalCase> cases = {
      {"{\"armatures\": [", "malformed JSON"},
      {"[]", "expected an object"},
      {"{}", "armatures: missing"},
      {"{\"armatures\": []}", "no armatures"},
      {"{\"armatures\": [{\"name\": 5}]}", "armatures[0].name: expected a string"},
      {"{\"fps\": 0, \"armatures\": [{\"name\": \"a\"}]}", "fps: expected a positive rate"},
      {"{\"armatures\": [{\"name\": \"a\", \"bones\": [{\"name\": \"b\", \"box\": [0, 0, -1, 5]}]}]}",
       "bones[0].box: expected [x, y, w, h]"},
      {"{\"armatures\": [{\"name\": \"a\", \"bones\": [{\"name\": \"b\", \"box\": [0, 0, 1]}]}]}", "bones[0].box"},
      {"{\"armatures\": [{\"name\": \"a\", \"bones\": [{\"name\": \"b\"}, {\"name\": \"b\"}]}]}", "duplicate bone"},
      {"{\"armatures\": [{\"name\": \"a\", \"animations\": [{\"name\": \"x\", \"frames\": 0}]}]}",
       "animations[0].frames: expected at least 1 frame"},
      {"{\"armatures\": [{\"name\": \"a\", \"animations\": [{\"name\": \"x\", \"frames\": \"10\"}]}]}",
       "expected an integer"},
      {"{\"armatures\": [{\"name\": \"a\", \"animations\": [{\"name\": \"x\", \"frames\": 10, \"loop\": 1}]}]}",
       "loop: expected true or false"},
      {"{\"armatures\": [{\"name\": \"a\", \"animations\": [{\"name\": \"x\", \"frames\": 10,"
       " \"events\": [{\"frame\": 10, \"name\": \"e\"}]}]}]}",
       "animations[0].events[0].frame: frame 10 outside 0..9"},
      {"{\"armatures\": [{\"name\": \"a\", \"animations\": [{\"name\": \"x\", \"frames\": 10,"
       " \"events\": [{\"frame\": 1, \"bone\": \"nope\", \"name\": \"e\"}]}]}]}",
       "unknown bone \"nope\""},
      {"{\"armatures\": [{\"name\": \"a\", \"bones\": [{\"name\": \"b\"}], \"animations\": [{\"name\": \"x\","
       " \"frames\": 10, \"boxes\": {\"b\": [[5, 0, 0, 1, 1], [5, 0, 0, 2, 2]]}}]}]}",
       "box frames must ascend"},
      {"{\"armatures\": [{\"name\": \"a\", \"bones\": [{\"name\": \"b\"}], \"animations\": [{\"name\": \"x\","
       " \"frames\": 10, \"boxes\": {\"b\": [[12, 0, 0, 1, 1]]}}]}]}",
       "box frame must be a whole number in 0..9"},
      // Found by fuzzing: a frame number too large for int was converted before the range check.
      {"{\"armatures\": [{\"name\": \"a\", \"bones\": [{\"name\": \"b\"}], \"animations\": [{\"name\": \"x\","
       " \"frames\": 10, \"boxes\": {\"b\": [[6e33, 0, 0, 1, 1]]}}]}]}",
       "box frame must be a whole number in 0..9"},
      {"{\"armatures\": [{\"name\": \"a\", \"bones\": [{\"name\": \"b\"}], \"animations\": [{\"name\": \"x\","
       " \"frames\": 10, \"boxes\": {\"b\": [[2.5, 0, 0, 1, 1]]}}]}]}",
       "box frame must be a whole number in 0..9"},
      {"{\"armatures\": [{\"name\": \"a\", \"animations\": [{\"name\": \"x\", \"frames\": 10,"
       " \"boxes\": {\"ghost\": []}}]}]}",
       "boxes.ghost: unknown bone"},
      {"{\"armatures\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}", "duplicate armature"},
  };
  // The reader function is passed in, so the table runs through a shared helper, with the given
  // name standing in for a file's.
  testsupport::expectRefusals(cases, "bad.ExportJson", ArmatureReader::readText);

}

TEST(ArmatureReader, MissingFileIsNamed) {
  // The capture must exist before the read, or the message would be missed.
  testsupport::LogCapture logs;
  EXPECT_FALSE(ArmatureReader::readFile("/no/such/ghost.ExportJson"));
  EXPECT_TRUE(logs.contains("/no/such/ghost.ExportJson: file not found"));
}
