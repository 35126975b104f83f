// The second monster kind: made only while "e01" is loaded, and its debug drawing outlines its
// three boxes where they stand on screen, following the node's place and scale.

#include <gtest/gtest.h>

#include "enemy/EnemyFixture.h"
#include "enemy/NewEnemy.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Scene.h"

namespace {

class NewEnemyTest : public enemytest::EnemyFixture {};

TEST_F(NewEnemyTest, NeedsItsArmature) {
  // The cache is one shared object, so taking the file out makes create() return null at once.
  // Adding it again is enough for the next call to succeed, and it also leaves the cache filled
  // for tests that run later.
  engine::ArmatureDataCache::getInstance().removeArmatureFile("e01.ExportJson");
  EXPECT_EQ(NewEnemy::create(), nullptr);
  engine::ArmatureDataCache::getInstance().addArmatureFile("e01.ExportJson");
  NewEnemy* enemy = NewEnemy::create();
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->getArmature()->getParent(), enemy);
}

TEST_F(NewEnemyTest, DebugDrawingOutlinesEachBoxOnScreen) {
  NewEnemy* enemy = NewEnemy::create();
  ASSERT_NE(enemy, nullptr);
  scene()->addChild(enemy);
  enemy->setPosition(300, 100);
  enemy->setScale(2);
  engine::DrawList list;
  enemy->debugDraw(list);
  ASSERT_EQ(list.size(), NewEnemy::debugBoxBones.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::DrawCommand& outline = list.commands()[i];
    SCOPED_TRACE(outline.text);
    EXPECT_EQ(outline.kind, engine::DrawCommand::Kind::Outline);
    EXPECT_EQ(outline.text, NewEnemy::debugBoxBones[i]);
    const engine::Rect box = enemy->getArmature()->getBone(NewEnemy::debugBoxBones[i])->getDisplayBox();
    // A box of no width would pass the width check below as 0 == 0, so an empty box has to fail
    // here.
    ASSERT_GT(box.size.width, 0);
    const engine::DrawBounds bounds = outline.transform.boundsOfBox(outline.width, outline.height);
    // The box is given in the node's own space. With the node at 300 and scale 2, a box starting
    // at x = -20 is outlined from 300 + 2 * -20 = 260.
    EXPECT_FLOAT_EQ(bounds.minX, 300 + 2 * box.origin.x);
    EXPECT_FLOAT_EQ(bounds.minY, 100 + 2 * box.origin.y);
    EXPECT_FLOAT_EQ(bounds.maxX - bounds.minX, 2 * box.size.width);
  }
}

}  // namespace
