/*
 * Moves the view by changing only the two offsets of a CameraView. Each step projects a map point
 * to the screen as position * zoom + offset, measures its distance from the window's centre, takes
 * half of it up to a limit, and subtracts that from the offset. Because the step is halved, the
 * view slows down as it gets near. The offsets are then held within the map's ends.
 */
#include "battle/world/BattleCamera.h"

#include <algorithm>
#include <cmath>

namespace {

// The offset at which the map's right edge meets the window's: a map 2000 wide in a window 960
// wide gives -1040.
float rightLimit(const CameraView& view) { return -(view.map.width - view.window.width); }
float topLimit(const CameraView& view) { return -(view.map.height - view.window.height); }

// Half the distance from the centre, limited to `fast` while it exceeds `threshold`, else to
// `slow` (all positive; the sign of the distance is kept).
float limitedHalf(float distance, float fast, float slow, float threshold) {
  // The threshold is compared with the half, not the whole distance. With limits 12 and 8 and
  // threshold 80, a distance of 200 has half 100 and moves 12, a distance of 100 moves 8, and a
  // distance of 10 moves 5.
  const float half = distance / 2;
  const float magnitude = std::abs(half);
  const float limit = magnitude > threshold ? fast : slow;
  return std::clamp(half, -limit, limit);
}

}  // namespace

// The step is negative here, so subtracting it raises the offset, and 0 is the map's left end.
void BattleCamera::moveLeft(CameraView& view, float step) { view.offsetX = std::min(view.offsetX - step, 0.0f); }

void BattleCamera::moveRight(CameraView& view, float step) {
  view.offsetX = std::max(view.offsetX - step, rightLimit(view));
}

void BattleCamera::followHero(CameraView& view, const CameraSubject& hero) {
  const float z = view.zoom;
  const float centreX = view.window.width / 2;
  const float screenX = hero.mapPosition.x * z + view.offsetX;
  const bool facingLeft = hero.facing == 0;
  const float look = facingLeft ? screenX - LOOK_AHEAD : screenX + LOOK_AHEAD;
  const float step = limitedHalf(look - centreX, FAST_STEP * z, SLOW_STEP * z, FAST_THRESHOLD * z);
  // A knocked-back hero is pushed against its facing: the camera follows the push, not the look.
  const bool towardLeft = facingLeft != hero.knockedBack;
  // The view never turns back against the chosen direction. For a hero facing right at screen x
  // 400 in a window 960 wide, the look point is 600, the distance 120 and the half 60, so at zoom
  // 1 the offset falls by 8.
  if (towardLeft && look < centreX) {
    moveLeft(view, step);
  } else if (!towardLeft && look > centreX) {
    moveRight(view, step);
  }

  const float centreY = view.window.height / 2;
  float screenY = hero.mapPosition.y * z + view.offsetY;
  if (screenY < centreY) {
    const float down = limitedHalf(screenY - centreY, VERTICAL_FAST_STEP * z, VERTICAL_SLOW_STEP * z,
                                   VERTICAL_FAST_THRESHOLD * z);
    view.offsetY = std::min(view.offsetY - down, 0.0f);
  }
  // Measured again because the block above may have changed offsetY.
  screenY = hero.mapPosition.y * z + view.offsetY;
  if (screenY > centreY) {
    const float up = limitedHalf(screenY - centreY, VERTICAL_FAST_STEP * z, VERTICAL_SLOW_STEP * z,
                                 VERTICAL_FAST_THRESHOLD * z);
    view.offsetY = std::max(view.offsetY - up, topLimit(view));
  }
}

void BattleCamera::panVertically(CameraView& view, float targetMapY) {
  const float z = view.zoom;
  const float centreY = view.window.height / 2;
  const float limit = PAN_STEP * z;
  float screenY = targetMapY * z + view.offsetY;
  if (screenY < centreY) {
    // The distance is negative below the centre, so max with -limit bounds its size: at zoom 1,
    // 100 below moves 24 and 30 below moves 15.
    view.offsetY = std::min(view.offsetY - std::max((screenY - centreY) / 2, -limit), 0.0f);
  }
  screenY = targetMapY * z + view.offsetY;
  if (screenY > centreY) {
    view.offsetY = std::max(view.offsetY - std::min((screenY - centreY) / 2, limit), topLimit(view));
  }
}

void BattleCamera::panToTarget(CameraView& view, const engine::Vec2& target, const engine::Vec2& hero) {
  const float z = view.zoom;
  const float centreX = view.window.width / 2;
  const float limit = PAN_STEP * z;
  const float screenX = target.x * z + view.offsetX;
  // With the target straight above or below the hero neither branch applies, and only the vertical
  // pan runs.
  if (target.x < hero.x && screenX < centreX) {
    moveLeft(view, std::max((screenX - centreX) / 2, -limit));
  } else if (target.x > hero.x && screenX > centreX) {
    moveRight(view, std::min((screenX - centreX) / 2, limit));
  }
  panVertically(view, target.y);
}

void BattleCamera::panBackToHero(CameraView& view, const engine::Vec2& hero, const engine::Vec2& door) {
  const float z = view.zoom;
  const float centreX = view.window.width / 2;
  const float limit = PAN_STEP * z;
  const float screenX = hero.x * z + view.offsetX;
  // Stops with the hero 200 px right of the centre, which is where followHero also settles for a
  // hero facing left, toward the door.
  if (door.x < hero.x && screenX - LOOK_AHEAD > centreX) {
    moveRight(view, std::min((screenX - LOOK_AHEAD - centreX) / 2, limit));
  } else if (door.x > hero.x && screenX + LOOK_AHEAD < centreX) {
    moveLeft(view, std::max((screenX + LOOK_AHEAD - centreX) / 2, -limit));
  }
  panVertically(view, hero.y);
}
