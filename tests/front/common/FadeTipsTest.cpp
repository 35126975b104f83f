/*
 * Checks the life of a short on-screen tip by driving frames by hand and reading the scene tree. A
 * tip is put into the fixture's scene, its picture and text are reached as single nested children,
 * and time then moves at 60 frames a second. The cases cover layout, timing, a failed picture load
 * and two tips alive at once.
 */
#include "front/common/FadeTips.h"

#include <gtest/gtest.h>

#include "engine/label/SystemFontLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "front/FrontFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class FadeTipsTest : public fronttest::FrontFixture {
 protected:
  // A null tip is handed back without being added, so the caller has to assert on it before use.
  FadeTips* show(const std::string& text) {
    FadeTips* tip = FadeTips::create(text, 1, 0, 1);
    if (tip) scene()->addChild(tip, 1000);
    return tip;
  }
  // Insists on exactly one child, so an extra node in the tip gives null and fails the caller's
  // assertion.
  static engine::Sprite* pictureOf(FadeTips* tip) {
    return tip->getChildrenCount() == 1 ? dynamic_cast<engine::Sprite*>(tip->getChildren().at(0)) : nullptr;
  }
  static engine::SystemFontLabel* textOf(engine::Sprite* picture) {
    return picture->getChildrenCount() == 1 ? dynamic_cast<engine::SystemFontLabel*>(picture->getChildren().at(0))
                                            : nullptr;
  }
};

TEST_F(FadeTipsTest, TipPictureAtTheWindowCentreCarriesAWhiteTopAlignedText) {
  FadeTips* tip = show("通关本章所有副本后开启");
  ASSERT_NE(tip, nullptr);
  engine::Sprite* picture = pictureOf(tip);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->getTexture(), nullptr);
  EXPECT_EQ(picture->getPosition(), engine::Vec2(400, 240));
  engine::SystemFontLabel* text = textOf(picture);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "通关本章所有副本后开启");
  EXPECT_EQ(text->getFontName(), "Arial-BoldMT");
  EXPECT_FLOAT_EQ(text->getFontSize(), 24);
  EXPECT_EQ(text->getVerticalAlignment(), engine::TextAlignV::Top);
  EXPECT_EQ(text->getHorizontalAlignment(), engine::TextAlignH::Center);
  EXPECT_EQ(text->getColor(), engine::Color3B::white());
  const engine::Size size = picture->getContentSize();
  EXPECT_EQ(text->getPosition(), engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

TEST_F(FadeTipsTest, StaysStillForOneSecondRisesWhileFadingAndIsGoneAfterTwoPointOne) {
  testsupport::LogCapture log;
  FadeTips* tip = show("locked");
  ASSERT_NE(tip, nullptr);
  engine::Sprite* picture = pictureOf(tip);
  ASSERT_NE(picture, nullptr);
  // Frames 1 to 60 are the still second, 61 to 120 the rise of 100 units from 240 to 340, and
  // removal comes on frame 126, or 2.1 s.
  step(60);
  EXPECT_EQ(picture->getPosition(), engine::Vec2(400, 240));
  EXPECT_EQ(picture->getOpacity(), 255);
  step(1);
  EXPECT_GT(picture->getPositionY(), 240);
  step(59);
  EXPECT_FLOAT_EQ(picture->getPositionY(), 340);
  EXPECT_EQ(picture->getOpacity(), 0);
  // The text fades with its picture.
  EXPECT_EQ(textOf(picture)->getDisplayedOpacity(), 0);
  step(5);
  EXPECT_EQ(tip->getParent(), scene());
  step(1);
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
  // The destructor's log line is counted only after draining, as a reference left in the pool
  // could keep the tip alive.
  drainPool();
  EXPECT_EQ(log.count("~FadeTips"), 1u);
}

TEST_F(FadeTipsTest, MissingPictureLeavesTheTextToShowAndGoOnTime) {
  testsupport::TempDir empty;
  // The root has to change before the tip is made, because the picture is looked up during
  // creation.
  engine::FileUtils::getInstance().setAssetRoot(empty.path());
  testsupport::LogCapture log;
  FadeTips* tip = show("locked");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(log.contains("tips.png"));
  engine::Sprite* carrier = pictureOf(tip);
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->getTexture(), nullptr);
  ASSERT_NE(textOf(carrier), nullptr);
  step(126);
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(FadeTipsTest, OverlappingTipsEachLeaveOnTheirOwnClock) {
  show("first");
  step(30);
  show("second");
  // The first tip is now at 30 + 96 = 126 frames and gone, while the second has run 96 and needs
  // 30 more.
  step(96);
  EXPECT_EQ(scene()->getChildrenCount(), 1u);
  step(30);
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
