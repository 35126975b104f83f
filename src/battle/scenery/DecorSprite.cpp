/*
 * Loads one scenery picture by its chapter and number, then fits it to the window if it is the
 * sky. A failed load ends creation with null, so callers must check the result.
 */
#include "battle/scenery/DecorSprite.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

DecorSprite* DecorSprite::createDecorSprite(int decorType, int backgroundType, int chapter, int pictureNumber) {
  auto* sprite = new DecorSprite(decorType, backgroundType);
  const bool built = sprite->decorInit(chapter, pictureNumber);
  // The stretch needs the picture's width, so it follows a successful load.
  if (built) sprite->extraInit();
  return engine::autoreleasedOrNull(sprite, built);
}

std::string DecorSprite::pictureFileName(int chapter, int pictureNumber) {
  char name[32];
  // Chapter 2, picture 21 gives "b0221.png".
  std::snprintf(name, sizeof(name), "b%02d%02d.png", chapter, pictureNumber);
  return name;
}

bool DecorSprite::decorInit(int chapter, int pictureNumber) {
  const std::string file = pictureFileName(chapter, pictureNumber);
  if (!initWithFile(file)) {
    engine::logWarning("DecorSprite: no scenery picture %s", file.c_str());
    return false;
  }
  return true;
}

void DecorSprite::extraInit() {
  // Both tests are needed, since the first foreground strip shares the first type but must keep
  // its own width.
  if (decorType != DECOR_TYPE_BACKGROUND || backgroundType != BACKGROUND_TYPE_FIRST) return;
  const float pictureWidth = getContentSize().width;
  if (pictureWidth <= 0) return;
  setScaleX(engine::Director::getInstance().getWinSize().width / pictureWidth);
  setScaleY(1);
}
