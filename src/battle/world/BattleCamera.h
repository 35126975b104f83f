#pragma once
// The battle camera as pure steps over the two view offsets of a room: following the lead hero
// with a look-ahead, and the pans to the boss or the exit and back. The battle world calls one
// step a frame by the room-flow state; the steps know nothing of nodes, so tests drive them over
// tables of cases.
//
// Offsets are screen pixels: where the map's left and bottom edges lie on the screen, 0 at the
// map's left and bottom ends, negative once the view has moved right or up. A step s is taken
// off the offset; steps are per frame, not scaled by the frame time.

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

struct CameraView {
  float offsetX = 0;
  float offsetY = 0;
  // The map's bounding box as scaled by the zoom, and the window; the view stays within
  // [-(map - window), 0] on each axis.
  engine::Size map;
  engine::Size window;
  float zoom = 1;
};

// What the camera needs of the lead hero: its map position, its facing (0 left, 1 right) and
// whether it is being knocked back (hero states 8 and 9), when the follow step mirrors its tests.
struct CameraSubject {
  engine::Vec2 mapPosition;
  int facing = 1;
  bool knockedBack = false;
};

class BattleCamera {
 public:
  BattleCamera() = delete;

  // Look point 200 px ahead of the hero in its facing; closes half the remaining distance a
  // frame, at most 12 x zoom while that half exceeds 80 x zoom, else at most 8 x zoom.
  // Vertically at most 6 x zoom while the half exceeds 40 x zoom, else 3 x zoom.
  static constexpr float LOOK_AHEAD = 200;
  static constexpr float FAST_STEP = 12;
  static constexpr float SLOW_STEP = 8;
  static constexpr float FAST_THRESHOLD = 80;
  static constexpr float VERTICAL_FAST_STEP = 6;
  static constexpr float VERTICAL_SLOW_STEP = 3;
  static constexpr float VERTICAL_FAST_THRESHOLD = 40;
  // Pans move at most 24 x zoom a frame on each axis.
  static constexpr float PAN_STEP = 24;

  static void followHero(CameraView& view, const CameraSubject& hero);
  // Pan to a target (the boss or the exit door): horizontally only toward the side on which the
  // target lies from the hero, and only while the target is off that side of the centre.
  static void panToTarget(CameraView& view, const engine::Vec2& targetMapPosition, const engine::Vec2& heroMapPosition);
  // Pan back from the exit door to the hero, with the look-ahead away from the door.
  static void panBackToHero(CameraView& view, const engine::Vec2& heroMapPosition, const engine::Vec2& doorMapPosition);
  // Vertical part of the pans, toward a map height.
  static void panVertically(CameraView& view, float targetMapY);

 private:
  // The view moves left (a negative step, offset toward 0) or right (offset toward -(W - w)).
  static void moveLeft(CameraView& view, float step);
  static void moveRight(CameraView& view, float step);
};
