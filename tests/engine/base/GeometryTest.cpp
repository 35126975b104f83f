/*
 * Pins down the edge conventions of the geometry helpers: rectangles are closed on all four sides,
 * angles are in degrees with y passed before x, and an inverse transform brings a point back
 * within rounding.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

using engine::Rect;
using engine::Vec2;

TEST(Geometry, RectContainsItsEdgesAndTouchingRectsIntersect) {
  // The rectangle spans x 10..40 and y 20..60, so (40, 60) is its far corner and still inside.
  Rect r(10, 20, 30, 40);
  struct Case {
    Vec2 point;
    bool inside;
  } cases[] = {{{10, 20}, true}, {{40, 60}, true}, {{25, 60}, true}, {{9.99f, 30}, false}, {{25, 60.01f}, false}};
  for (const Case& c : cases) EXPECT_EQ(r.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
  EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
  EXPECT_FALSE(r.intersectsRect(Rect(40.5f, 20, 5, 5)));
  EXPECT_TRUE(r.intersectsRect(Rect(0, 0, 100, 100)));
  // The union runs from the smaller origin (0, 0) to the larger far corner (40, 60).
  EXPECT_EQ(r.unionWithRect(Rect(0, 0, 5, 5)), Rect(0, 0, 40, 60));
}

TEST(Geometry, Atan2InDegrees) {
  EXPECT_FLOAT_EQ(engine::atan2Degrees(1, 1), 45);
  EXPECT_FLOAT_EQ(engine::atan2Degrees(0, -1), 180);
  EXPECT_FLOAT_EQ(engine::atan2Degrees(-1, 0), -90);
  EXPECT_FLOAT_EQ(Vec2(0, 2).getAngleDegrees(), 90);
}

TEST(Geometry, TransformInverseUndoesIt) {
  engine::AffineTransform t{0.5f, -0.8f, 1.2f, 0.3f, 14, -7};
  Vec2 p(3, 9);
  Vec2 back = t.inverted().apply(t.apply(p));
  EXPECT_NEAR(back.x, p.x, 1e-4);
  EXPECT_NEAR(back.y, p.y, 1e-4);
}
