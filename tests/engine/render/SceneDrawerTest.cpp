#include <gtest/gtest.h>

#include "engine/base/BlendFunc.h"
#include "engine/render/NodePainters.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

using engine::BlendFunc;
using engine::Color3B;
using engine::Color4B;
using engine::DrawBlend;
using engine::DrawCommand;
using engine::DrawList;
using engine::LayerColor;
using engine::Node;
using engine::NodePainters;
using engine::SceneDrawer;
using engine::Vec2;

namespace {

// Fills told apart by their red channel.
LayerColor* fill(uint8_t id, float w = 10, float h = 10) { return LayerColor::create(Color4B(id, 0, 0, 255), w, h); }

std::vector<int> fillIds(const DrawList& list) {
  std::vector<int> ids;
  for (const DrawCommand& drawn : list.commands()) ids.push_back(drawn.color.r);
  return ids;
}

void expectCorner(const DrawCommand& drawn, float localX, float localY, float x, float y) {
  float outX = 0;
  float outY = 0;
  drawn.transform.apply(localX, localY, outX, outY);
  EXPECT_NEAR(outX, x, 1e-3) << "(" << localX << ", " << localY << ")";
  EXPECT_NEAR(outY, y, 1e-3) << "(" << localX << ", " << localY << ")";
}

class SceneDrawerTest : public testsupport::HeadlessFixture {};

}  // namespace

TEST_F(SceneDrawerTest, DrawsByZThenInsertionWithNegativeZBeneathTheParent) {
  LayerColor* parent = fill(10);
  parent->setCascadeColorEnabled(false);  // keeps the children's ids apart
  scene()->addChild(parent);
  parent->addChild(fill(20), 1);
  parent->addChild(fill(30), -1);
  parent->addChild(fill(40), 0);
  parent->addChild(fill(50), 1);
  parent->addChild(fill(60), -5);
  scene()->addChild(fill(70), -1);
  DrawList list;
  SceneDrawer::collect(scene(), list);
  EXPECT_EQ(fillIds(list), (std::vector<int>{70, 60, 30, 10, 40, 20, 50}));
  parent->setLocalZOrder(-2);
  list.clear();
  SceneDrawer::collect(scene(), list);
  EXPECT_EQ(fillIds(list).front(), 60) << "a reordered subtree moves as a whole";
}

TEST_F(SceneDrawerTest, TransformsFollowPositionAnchorScaleMirrorAndRotation) {
  Node* holder = Node::create();
  holder->setPosition(400, 240);
  holder->setScale(2);
  scene()->addChild(holder);
  LayerColor* box = fill(1, 40, 20);
  box->setIgnoreAnchorPointForPosition(false);
  box->setAnchorPoint(Vec2(0.5f, 0));
  box->setPosition(10, 0);
  holder->addChild(box);
  DrawList list;
  SceneDrawer::collect(scene(), list);
  ASSERT_EQ(list.size(), 1u);
  // Anchor at the bottom middle sits at (10, 0) in the holder, scaled by 2 about the holder.
  expectCorner(list.commands()[0], 0, 0, 400 + 2 * (10 - 20), 240);
  expectCorner(list.commands()[0], 40, 20, 400 + 2 * (10 + 20), 280);

  box->setScaleX(-1);
  list.clear();
  SceneDrawer::collect(scene(), list);
  expectCorner(list.commands()[0], 0, 0, 400 + 2 * (10 + 20), 240);  // mirrored about the anchor

  box->setScaleX(1);
  box->setRotation(90);
  list.clear();
  SceneDrawer::collect(scene(), list);
  // A quarter turn clockwise about the anchor: the box's top-middle points right.
  expectCorner(list.commands()[0], 20, 20, 400 + 2 * (10 + 20), 240);
  EXPECT_FALSE(list.commands()[0].transform.isAxisAligned());
}

TEST_F(SceneDrawerTest, OpacityAndColourCascadeOnlyWhereTheParentCascades) {
  struct Case {
    bool cascadeOpacity, cascadeColor;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    parent->setCascadeOpacityEnabled(c.cascadeOpacity);
    parent->setCascadeColorEnabled(c.cascadeColor);
    Node* middle = Node::create();
    middle->setCascadeOpacityEnabled(true);
    middle->setCascadeColorEnabled(true);
    LayerColor* leaf = LayerColor::create(Color4B(200, 200, 200, 200), 10, 10);
    parent->addChild(middle);
    middle->addChild(leaf);
    scene()->addChild(parent);
    DrawList list;
    SceneDrawer::collect(scene(), list);
    ASSERT_EQ(list.size(), 1u);
    const engine::DrawColor drawn = list.commands()[0].color;
    // The walk agrees with the nodes' own displayed values.
    EXPECT_EQ(drawn.a, leaf->getDisplayedOpacity());
    EXPECT_EQ(drawn.r, leaf->getDisplayedColor().r);
    EXPECT_EQ(drawn.g, leaf->getDisplayedColor().g);
    EXPECT_EQ(drawn.a, c.cascadeOpacity ? 200 * 128 / 255 : 200);
    EXPECT_EQ(drawn.g, c.cascadeColor ? 0 : 200);
    // Drawing a subtree alone keeps what its ancestors pass down.
    list.clear();
    SceneDrawer::collect(leaf, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].color, drawn);
    parent->removeFromParent();
  }
}

TEST_F(SceneDrawerTest, HiddenNodesHideTheirWholeSubtree) {
  LayerColor* parent = fill(1);
  parent->addChild(fill(2));
  scene()->addChild(parent);
  scene()->addChild(fill(3));
  parent->setVisible(false);
  DrawList list;
  SceneDrawer::collect(scene(), list);
  EXPECT_EQ(fillIds(list), std::vector<int>{3});
  // Opacity 0 is not hidden: it is offered and the backend paints nothing for it.
  parent->setVisible(true);
  parent->setOpacity(0);
  list.clear();
  SceneDrawer::collect(scene(), list);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(SceneDrawerTest, AFadeShowsTheOldThenTheNewSceneUnderABlackOverlay) {
  scene()->addChild(fill(1));
  engine::Scene* next = engine::Scene::create();
  next->addChild(fill(2));
  director().replaceScene(next, 0.5f);
  step(6);  // 0.1 s of 0.5 s: the old scene, darkening
  DrawList list;
  SceneDrawer::collectDirector(director(), list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.commands()[0].color.r, 1);
  EXPECT_EQ(list.commands()[1].color, (engine::DrawColor{0, 0, 0, director().getFadeOverlayOpacity()}));
  EXPECT_GT(director().getFadeOverlayOpacity(), 0);
  step(12);  // 0.3 s: the new scene, brightening
  list.clear();
  SceneDrawer::collectDirector(director(), list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.commands()[0].color.r, 2);
  step(30);
  list.clear();
  SceneDrawer::collectDirector(director(), list);
  EXPECT_EQ(fillIds(list), std::vector<int>{2}) << "no overlay once the fade is over";
}

TEST(NodePainters, BlendFactorsMapToWhatTheBackendCanDo) {
  constexpr uint32_t ZERO = 0;
  constexpr uint32_t DST_COLOR = 0x0306;
  struct Case {
    BlendFunc blend;
    DrawBlend expected;
  };
  const Case cases[] = {
      {BlendFunc::alphaNonPremultiplied(), DrawBlend::Alpha},
      {{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA}, DrawBlend::Alpha},
      {BlendFunc::additive(), DrawBlend::Additive},
      {{BlendFunc::SRC_ALPHA, BlendFunc::DST_ALPHA}, DrawBlend::Additive},
      {{BlendFunc::ONE, BlendFunc::ONE}, DrawBlend::Additive},
      {{DST_COLOR, ZERO}, DrawBlend::Multiply},
  };
  for (const Case& c : cases) EXPECT_EQ(NodePainters::blendOf(c.blend), c.expected) << c.blend.src << "/" << c.blend.dst;
}
