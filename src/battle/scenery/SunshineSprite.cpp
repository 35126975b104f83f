/*
 * Chooses the picture by the current chapter and builds a sprite from it; the chapter is checked
 * before anything is allocated, so a chapter without a picture costs a log line and a null result.
 */
#include "battle/scenery/SunshineSprite.h"

#include "data/Global.h"
#include "engine/platform/Log.h"

const char* SunshineSprite::pictureFor(int chapter) {
  switch (chapter) {
    case 1:
      return "b0113.png";
    case 3:
      return "b0311.png";
    case 4:
      return "b0411.png";
    default:
      return nullptr;
  }
}

SunshineSprite* SunshineSprite::createSunshineSprite() {
  const int chapter = Global::getInstance()->currentSceneID;
  const char* picture = pictureFor(chapter);
  if (picture == nullptr) {
    engine::logWarning("SunshineSprite: chapter %d has no sunshine picture", chapter);
    return nullptr;
  }
  auto* sunshine = new SunshineSprite();
  return engine::autoreleasedOrNull(sunshine, sunshine->initWithFile(picture));
}
