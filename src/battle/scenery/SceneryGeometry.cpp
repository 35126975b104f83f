/*
 * Turns the global room state into the numbers scenery layers are built from, and lays repeated
 * pictures side by side. A layer takes the copy count first and then passes it to
 * addSceneryCopies.
 */
#include "battle/scenery/SceneryGeometry.h"

#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "front/common/GameMap.h"

float roomMapWidth() {
  const GameMap* map = Global::getInstance()->gameMap;
  if (map == nullptr) return 0;
  return map->getMapSize().width * map->getTileSize().width;
}

SceneryRoom SceneryRoom::current() {
  const Global* global = Global::getInstance();
  return SceneryRoom{global->currentSceneID, global->mapZoom, roomMapWidth()};
}

int sceneryCopyCount(float roomWidth, float copyWidth, const char* what) {
  // Negated so that a NaN width is caught together with zero and negative ones.
  if (!(copyWidth > 0)) {
    engine::logWarning("Scenery: %s has no width (%g), so it is shown once and not repeated", what,
                       static_cast<double>(copyWidth));
    return 0;
  }
  // Rounds the quotient up: 1000 / 400 = 2.5 gives 3, 800 / 400 gives 2, and a room of width 0
  // gives none.
  int count = 0;
  while (static_cast<float>(count) < roomWidth / copyWidth) ++count;
  return count;
}

void addSceneryCopies(engine::Node* first, int count, float spacing, bool fromOrigin, int firstTag,
                      const std::function<engine::Node*()>& makeCopy) {
  const int shift = fromOrigin ? 0 : 1;
  for (int i = 0; i < count; ++i) {
    engine::Node* copy = makeCopy();
    // Position and tag come from i, so a skipped copy leaves a gap and the later ones keep their
    // places.
    if (copy == nullptr) continue;
    copy->setPosition(spacing * static_cast<float>(i + shift), 0);
    first->addChild(copy, 0, firstTag + i);
  }
}

engine::Vec2 sidewaysStep(int direction, float speedPxPerSec, float dt) {
  return getStepVelocity(engine::Vec2(direction == 0 ? -speedPxPerSec : speedPxPerSec, 0), dt);
}
