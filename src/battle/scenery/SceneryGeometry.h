#pragma once
// What the scenery and the weather read of the room: the width of the current room map and the
// battle scene's camera offsets, and how many copies repeat a picture across the room.

#include <functional>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The camera offsets (viewOffsetX, viewOffsetY) in screen points: 0 at the room's left and
// bottom ends, falling as the camera moves right or up. The battle scene hands one to the
// layers that scroll with the camera.
using ViewOffsetSource = std::function<engine::Vec2()>;

// Width in points of Global::gameMap (tiles times tile width); 0 while there is no map.
float roomMapWidth();

// What a scenery layer is built for, read once from Global and the current map: the chapter
// (Global::currentSceneID), the map zoom and the room map's width in points.
struct SceneryRoom {
  static constexpr int FIRST_CHAPTER = 1;
  static constexpr int LAST_CHAPTER = 4;

  static SceneryRoom current();
  // Only chapters 1..4 have scenery.
  bool hasScenery() const { return chapter >= FIRST_CHAPTER && chapter <= LAST_CHAPTER; }

  int chapter = 0;
  float zoom = 1;
  float roomWidth = 0;
};

// Copies of a picture `copyWidth` wide repeated over a room `roomWidth` wide: every i = 0, 1, ...
// with i < roomWidth / copyWidth, the quotient not rounded. A picture without width would
// repeat forever: it gets no copies, and a log line names `what`.
int sceneryCopyCount(float roomWidth, float copyWidth, const char* what);

// Hangs `count` copies made by `makeCopy` on `first` (z 0, tags firstTag + i), at
// x = spacing * (i + 1) for i = 0 .. count - 1, or at spacing * i when
// `fromOrigin` (the first copy then lies on the first picture). A copy that cannot be made is
// skipped.
void addSceneryCopies(engine::Node* first, int count, float spacing, bool fromOrigin, int firstTag,
                      const std::function<engine::Node*()>& makeCopy);

// The per-frame step of a sideways drift: (-speed, 0) for direction 0 (left), (+speed, 0)
// otherwise, times the frame time dt.
engine::Vec2 sidewaysStep(int direction, float speedPxPerSec, float dt);
