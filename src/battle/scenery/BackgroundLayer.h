#pragma once
// The backdrop of a battle room behind the battle world: four planes of the chapter's scenery,
// a stretched sky, a still plane and two planes that follow the camera at 0.4 and 0.8 of its
// speed, each repeated across the room map. The battle scene adds it at z 0, tag 20000.

#include <array>

#include "battle/scenery/SceneryGeometry.h"
#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

class DecorSprite;

class BackgroundLayer : public engine::Layer {
 public:
  static constexpr int SCENE_Z = 0;
  static constexpr int SCENE_TAG = 20000;
  // Planes 1..4 hang at z = plane number, tag 1000 + plane number; the copies of plane p carry
  // the tags 100 * p + 1 + i.
  static constexpr int PLANE_TAG_BASE = 1000;
  static constexpr int COPY_TAG_STEP = 100;

  // Base heights of planes 2, 3 and 4 by chapter, in unscaled points.
  struct PlaneHeights {
    float plane2;
    float plane3;
    float plane4;
  };
  static constexpr std::array<PlaneHeights, 4> PLANE_HEIGHTS = {{{306, 83, 131}, {127, 80, 127}, {0, 0, 160}, {0, 0, 160}}};
  // Camera factors of the moving planes: plane 3 x and y, plane 4 x (its y follows one to one).
  static constexpr float PLANE3_FACTOR_X = 0.4f;
  static constexpr float PLANE3_FACTOR_Y = 0.35f;
  static constexpr float PLANE4_FACTOR_X = 0.8f;
  // Chapter 1 fills the space under plane 2 with the colour of its water.
  static constexpr engine::Color4B WATER_COLOUR{56, 165, 190, 255};
  static constexpr float WATER_HEIGHT = 400;
  // The one chapter whose plane 3 is a single picture.
  static constexpr int SINGLE_PLANE3_CHAPTER = 4;

  static BackgroundLayer* create();

  // Planes 3 and 4 follow these offsets; without a source they stand as at offsets (0, 0).
  void setViewOffsetSource(ViewOffsetSource source) { viewOffsetSource = std::move(source); }

  void bg1stInit();
  void bg2ndInit();
  void bg3rdInit();
  void bg4thInit();
  // Places planes 3 and 4 for the current offsets; nothing outside chapters 1..4.
  void scrollBackground();
  // The sky and plane 2 never move: these do nothing and nothing calls them.
  void bg1stLogic() {}
  void bg2ndLogic() {}
  void bg3rdLogic(const engine::Vec2& viewOffset);
  void bg4thLogic(const engine::Vec2& viewOffset);

  // The plane of number 1..4; null when it was not built.
  DecorSprite* getPlane(int plane) const;
  int getChapter() const { return room.chapter; }

  void update(float dt) override;

 private:
  BackgroundLayer() = default;
  bool init() override;
  const PlaneHeights& heights() const { return PLANE_HEIGHTS[static_cast<size_t>(room.chapter - 1)]; }
  // Adds plane `plane` anchored at its lower-left corner; null (skipped) when its picture is missing.
  DecorSprite* addPlane(int plane);
  // Copies of a plane across the room, the first at x 0 or at one picture's width.
  void addPlaneCopies(DecorSprite* first, int plane, bool fromOrigin);

  SceneryRoom room;
  ViewOffsetSource viewOffsetSource;
};
