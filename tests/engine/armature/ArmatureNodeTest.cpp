/*
 * Runs armature nodes through a headless frame loop and checks what their users see: events handed
 * to callbacks, bone boxes, skins, blending and bounds. The fixture writes small pictures to a
 * temporary folder, points the asset root there and loads the fighter file into the shared cache.
 * Tests then hang a fighter under a holder node, play an animation by name, and either step the
 * loop or call update for one long step. Handlers append to a list, and its exact order is
 * compared. File lookup, picture info and armature data are shared by the whole process, so the
 * fixture sets them up and clears them again.
 */
#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureInfoCache.h"

using namespace engine;

namespace {

const std::string FIXTURE = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/armature/fighter.ExportJson";

// The destructor body runs before the members are destroyed, so the temporary folder still exists
// while the caches are emptied.
class ArmatureNodeTest : public testsupport::HeadlessFixture {
 protected:
  ArmatureNodeTest() {
    // The picture sizes matter: the skin tests divide a bone's box by them to get the expected
    // scale.
    dir_.write("w10001.png", testsupport::pngHeader(30, 6));
    dir_.write("w10002.png", testsupport::pngHeader(60, 24));
    dir_.write("w10003.png", testsupport::pngHeader(8, 8));
    // The root is changed and the caches are emptied before the load, so no picture size or
    // armature left by an earlier test is picked up.
    FileUtils::getInstance().setAssetRoot(dir_.path());
    TextureInfoCache::getInstance().clear();
    ArmatureDataCache::getInstance().removeAll();
    ArmatureDataCache::getInstance().addArmatureFile(FIXTURE);
  }
  ~ArmatureNodeTest() override {
    ArmatureDataCache::getInstance().removeAll();
    TextureInfoCache::getInstance().clear();
    // The temporary folder goes away with the fixture, so the shared root must point back to the
    // regular assets for later tests.
    FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  }

  // A fighter in the scene under a holder node, with both callbacks writing to `seen`.
  Armature* addFighter() {
    // The holder is kept in a member so that a test can take the armature out of the scene by
    // removing its parent.
    holder_ = Node::create();
    scene()->addChild(holder_);
    Armature* armature = Armature::create("fighter");
    holder_->addChild(armature);
    // The strings are indexed by the enum's value, so they must stay in the order of
    // MovementEventType.
    armature->getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string& name) {
      static const char* names[] = {"start", "complete", "loop"};
      seen.push_back(std::string(names[static_cast<int>(type)]) + " " + name);
    });
    // An entry reads like "at1_hit1@8/8 block": the frame the event is set on, the playhead's
    // frame, then the bone. An event of the whole armature comes with a null bone, so the pointer
    // is tested before its name is read.
    armature->getAnimation()->setFrameEventCallFunc([this](Bone* bone, const std::string& name, int origin, int current) {
      seen.push_back(name + "@" + std::to_string(origin) + "/" + std::to_string(current) + (bone ? " " + bone->getName() : ""));
    });
    return armature;
  }

  testsupport::TempDir dir_;
  Node* holder_ = nullptr;
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(ArmatureNodeTest, CreatesByNameWithBonesInDataOrder) {
  Armature* armature = Armature::create("fighter");
  ASSERT_NE(armature, nullptr);
  ASSERT_EQ(armature->getBones().size(), 3u);
  // The bone named "0" stands at index 2: the name is a label from the data, not a position.
  EXPECT_EQ(armature->getBones().at(2)->getName(), "0");
  EXPECT_EQ(armature->getBone("block")->getDisplayBox(), Rect(-20, 0, 40, 90));
  EXPECT_EQ(armature->getBone("Block"), nullptr);
  EXPECT_TRUE(armature->isCascadeOpacityEnabled());
  // The lookup remembers its latest bone: asked for each name in turn, again and again, or for a
  // name close to the remembered one, it still answers for the name asked.
  for (int round = 0; round < 2; ++round) {
    for (Bone* bone : armature->getBones()) {
      EXPECT_EQ(armature->getBone(bone->getName()), bone);
      EXPECT_EQ(armature->getBone(bone->getName()), bone);
    }
  }
  ASSERT_NE(armature->getBone("block"), nullptr);
  EXPECT_EQ(armature->getBone("bloc"), nullptr);
  EXPECT_EQ(armature->getBone("blocks"), nullptr);
  // Armatures made from the same data own separate bones, so the twin's lookup must answer with a
  // child of the twin.
  Armature* twin = Armature::create("fighter");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->getBone("block")->getParent(), twin);

  testsupport::LogCapture logs;
  EXPECT_EQ(Armature::create("nobody"), nullptr);
  EXPECT_TRUE(logs.contains("no loaded armature named \"nobody\""));
}

TEST_F(ArmatureNodeTest, DeliversEventsInOrderThroughTheFrameLoop) {
  Armature* armature = addFighter();
  armature->getAnimation()->play("11_attack1");
  stepSeconds(1);
  // The attack's 24 frames end well inside the second stepped. Two events share frame 8, and the
  // list pins their order too.
  const std::vector<std::string> expected = {"start 11_attack1", "at1_hit1@8/8 block", "at_shake@8/8",
                                             "at1_hit2@16/16 hit1", "at_resume@23/23", "complete 11_attack1"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 23);  // holds the last pose

  seen.clear();
  // The stand loops over 40 frames, so wraps fall on steps 40 and 80, and the event of frame 0
  // follows each "loop".
  armature->getAnimation()->play("0_stand");
  step(81);  // frames 0..80: two wraps
  // The first step after a play already moves the playhead to frame 1; a wrap lands on frame 0.
  EXPECT_EQ(seen, (std::vector<std::string>{"start 0_stand", "first@0/1 block", "late@30/30 block", "loop 0_stand",
                                            "first@0/0 block", "late@30/30 block", "loop 0_stand", "first@0/0 block"}));
}

TEST_F(ArmatureNodeTest, HandlersSeeTheBoxesOfTheEventFrame) {
  Armature* armature = addFighter();
  Rect atHit;
  armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
    if (name == "at1_hit1") atHit = armature->getBone("hit1")->getDisplayBox();
  });
  armature->getAnimation()->play("11_attack1");
  step(9);
  EXPECT_EQ(atHit, Rect(20, 10, 70, 60));
  // Nine steps and six more put the playhead on frame 15, past the key that takes the box away.
  step(6);
  EXPECT_EQ(armature->getBone("hit1")->getDisplayBox(), Rect());  // zero box from frame 14
}

TEST_F(ArmatureNodeTest, SwitchingInAHandlerKeepsGatheredEventsButDropsTheOldComplete) {
  Armature* armature = addFighter();
  armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
    seen.push_back(name);
    // The switch happens in the first of four gathered events. The other three still arrive, but
    // the attack's "complete" does not, and the stand's "start" waits for the next step.
    if (name == "at1_hit1") armature->getAnimation()->play("0_stand");
  });
  armature->getAnimation()->play("11_attack1");
  armature->update(1.0f);  // one long step passes every event and the end
  EXPECT_EQ(seen, (std::vector<std::string>{"start 11_attack1", "at1_hit1", "at_shake", "at1_hit2", "at_resume"}));
  EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "0_stand");
  seen.clear();
  step();
  EXPECT_EQ(seen, (std::vector<std::string>{"start 0_stand", "first"}));
}

TEST_F(ArmatureNodeTest, EventsGatheredBeforeTheOwnerWasRemovedAreStillDelivered) {
  Armature* armature = addFighter();
  armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
    seen.push_back(name);
    // This drops the scene's hold on the armature in the middle of its own update, so the armature
    // must stay alive until the gathered events are delivered.
    if (name == "at1_hit1") holder_->removeFromParent();
  });
  armature->getAnimation()->play("11_attack1");
  armature->update(1.0f);  // one long step passes every event and the end
  EXPECT_EQ(seen, (std::vector<std::string>{"start 11_attack1", "at1_hit1", "at_shake", "at1_hit2", "at_resume",
                                            "complete 11_attack1"}));
  step(3);  // the holder and the armature go with the frame's pool
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ArmatureNodeTest, SizeAndBoundingBoxAreTheUnionOfTheBoneBoxes) {
  Armature* armature = addFighter();
  // "block" [-20, 0, 40, 90] and the hat "0" [10, 30, 60, 12]; "hit1" shows nothing yet.
  EXPECT_EQ(armature->getContentSize(), Size(90, 90));
  EXPECT_EQ(armature->getBoundingBox(), Rect(-20, 0, 90, 90));
  armature->setPosition(100, 50);
  // The union spans x from -20 to 70. Scaled by -1 it spans -70 to 20, and the position of 100
  // moves that to 30 to 120.
  armature->setScaleX(-1);
  EXPECT_EQ(armature->getBoundingBox(), Rect(30, 50, 90, 90)) << "mirrored about the feet";
  armature->setScaleX(1);

  float widthAtHit = 0;
  armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
    if (name == "at1_hit1") widthAtHit = armature->getContentSize().width;
  });
  armature->getAnimation()->play("11_attack1");
  step(9);  // "hit1" [20, 10, 70, 60] shows from frame 6 to 13
  // The union runs from the left edge of "block" at -20 to the right edge of "hit1" at 90, hence
  // 110.
  EXPECT_EQ(widthAtHit, 110);
  EXPECT_EQ(armature->getBoundingBox(), Rect(80, 50, 110, 90));
  armature->getAnimation()->play("0_stand");  // the stand's hat is [20, 50, 40, 20]
  EXPECT_EQ(armature->getBoundingBox(), Rect(80, 50, 80, 90)) << "follows the switch at once";

  Armature* spark = Armature::create("spark");  // no bones: nothing shows
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->getContentSize(), Size());
}

TEST_F(ArmatureNodeTest, DrawingBlendsIntoTheNewAnimationWhileTheReadBoxesSwitchAtOnce) {
  Armature* armature = addFighter();
  Bone* hat = armature->getBone("0");
  armature->getAnimation()->play("0_stand");  // no blend: drawn at once
  EXPECT_EQ(hat->getPosition(), Vec2(20, 50));
  EXPECT_EQ(hat->getContentSize(), Size(40, 20));
  step();
  // Two blend frames from the stand's hat [20, 50, 40, 20] to the attack's, the hat's own [10, 30, 60, 12].
  armature->getAnimation()->play("11_attack1");
  EXPECT_EQ(hat->getDisplayBox(), Rect(10, 30, 60, 12));
  EXPECT_EQ(armature->getContentSize(), Size(90, 90));
  // The node is still drawn at the stand's pose, because the blend has not taken a step yet.
  EXPECT_EQ(hat->getPosition(), Vec2(20, 50));
  step();
  // One of two blend frames is done, so each value is the mean of both boxes: x (20 + 10) / 2, y
  // (50 + 30) / 2, width (40 + 60) / 2, height (20 + 12) / 2. The picture is scaled to this drawn
  // box, not to the read one.
  EXPECT_NEAR(hat->getPositionX(), 15, 1e-3);
  EXPECT_NEAR(hat->getPositionY(), 40, 1e-3);
  EXPECT_NEAR(hat->getContentSize().width, 50, 1e-3);
  EXPECT_NEAR(hat->getContentSize().height, 16, 1e-3);
  ASSERT_NE(hat->getSkinSprite(), nullptr);  // "w10001.png" is 30 x 6
  EXPECT_NEAR(hat->getSkinSprite()->getScaleX(), 50.0f / 30, 1e-3);
  EXPECT_EQ(hat->getDisplayBox(), Rect(10, 30, 60, 12));
  step();
  EXPECT_EQ(hat->getPosition(), Vec2(10, 30));
  EXPECT_EQ(hat->getContentSize(), Size(60, 12));
}

TEST_F(ArmatureNodeTest, RebindingInsideAHandlerIsSafe) {
  Armature* armature = addFighter();
  int second = 0;
  armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string&, int, int) {
    // This replaces the handler that is running at that moment, so the running one must stay alive
    // until it returns.
    armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string&, int, int) { ++second; });
  });
  armature->getAnimation()->play("11_attack1");
  armature->update(1.0f);
  EXPECT_EQ(second, 3);  // the first event rebinds; the other three go to the new handler
}

TEST_F(ArmatureNodeTest, PauseStopsTheAnimationButNotTheNodesActions) {
  Armature* armature = addFighter();
  armature->getAnimation()->play("11_attack1");
  step(4);
  armature->getAnimation()->pause();
  // The move belongs to the node, so it finishes within the second stepped although the animation
  // stands still.
  armature->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
  seen.clear();
  stepSeconds(1);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 4);
  EXPECT_FLOAT_EQ(armature->getPositionX(), 30);
  armature->getAnimation()->resume();
  step();
  // The paused second is not made up: the playhead goes from 4 to 5.
  EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 5);
}

TEST_F(ArmatureNodeTest, SkinsByIndexAndCascade) {
  Armature* armature = addFighter();
  Bone* hat = armature->getBone("0");
  EXPECT_EQ(hat->getDisplayImage(), "w10001.png");
  hat->changeDisplayWithIndex(1, false);
  EXPECT_EQ(hat->getDisplayImage(), "w10002.png");
  // A negative index selects no skin, and the display image then reads as an empty string.
  hat->changeDisplayWithIndex(-1, true);
  EXPECT_EQ(hat->getDisplayImage(), "");
  hat->changeDisplayWithIndex(7, true);  // past the skins: nothing, no crash
  EXPECT_EQ(hat->getDisplayImage(), "");
  // An index past the two existing skins adds to the end of the list, while an existing one, such
  // as 0 below, is overwritten.
  hat->addDisplay("w10003.png", 7);  // appended as display 2
  hat->changeDisplayWithIndex(2, true);
  EXPECT_EQ(hat->getDisplayImage(), "w10003.png");
  hat->addDisplay("w10009.png", 0);  // replaces display 0
  EXPECT_EQ(hat->getDisplays().front(), "w10009.png");

  armature->setOpacity(128);
  armature->setColor(Color3B(255, 150, 150));
  // The bone was given no opacity or colour here; it shows the armature's through the cascade.
  EXPECT_EQ(hat->getDisplayedOpacity(), 128);
  EXPECT_EQ(hat->getDisplayedColor(), Color3B(255, 150, 150));
  armature->setBlendFunc({BlendFunc::SRC_ALPHA, BlendFunc::DST_ALPHA});
  EXPECT_EQ(armature->getBlendFunc().dst, BlendFunc::DST_ALPHA);
}

TEST_F(ArmatureNodeTest, UnloadLeavesLiveArmaturesWorking) {
  Armature* armature = addFighter();
  // The live armature holds on to its data, so the unload only stops new ones from being created
  // by name.
  ArmatureDataCache::getInstance().removeArmatureFile(FIXTURE);
  {
    testsupport::LogCapture logs;
    EXPECT_EQ(Armature::create("fighter"), nullptr);
  }
  armature->getAnimation()->play("11_attack1");
  stepSeconds(1);
  EXPECT_EQ(seen.back(), "complete 11_attack1");
}

TEST_F(ArmatureNodeTest, SkinPictureIsStretchedOverTheBoxWithTheBlend) {
  Armature* armature = addFighter();
  Bone* hat = armature->getBone("0");  // box [10, 30, 60, 12]
  ASSERT_NE(hat->getSkinSprite(), nullptr);
  EXPECT_EQ(hat->getPosition(), Vec2(10, 30));
  // The box is 60 x 12 and the picture 30 x 6, so both factors are 2. The next skin, 60 x 24,
  // needs 1 and 0.5.
  EXPECT_FLOAT_EQ(hat->getSkinSprite()->getScaleX(), 2);
  EXPECT_FLOAT_EQ(hat->getSkinSprite()->getScaleY(), 2);
  hat->changeDisplayWithIndex(1, false);
  EXPECT_EQ(hat->getSkinSprite()->getTexture()->getName(), "w10002.png");
  EXPECT_FLOAT_EQ(hat->getSkinSprite()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(hat->getSkinSprite()->getScaleY(), 0.5f);
  // The blend function is set on the armature and must reach the sprite of the skin being shown.
  armature->setBlendFunc(BlendFunc::additive());
  EXPECT_EQ(hat->getSkinSprite()->getBlendFunc(), BlendFunc::additive());
  hat->changeDisplayWithIndex(-1, false);
  EXPECT_EQ(hat->getSkinSprite(), nullptr);
  EXPECT_EQ(armature->getBone("block")->getSkinSprite(), nullptr);  // a box without skins shows nothing
  {
    // The capture spans the display change and the steps after it, so a report repeated per frame
    // would raise the count above one.
    testsupport::LogCapture logs;
    hat->addDisplay("missing.png", 0);
    hat->changeDisplayWithIndex(0, true);
    EXPECT_EQ(hat->getSkinSprite(), nullptr);
    step(3);  // a missing picture is reported once, not every frame
    EXPECT_EQ(logs.count("missing.png"), 1u);
  }
}
