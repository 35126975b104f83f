#pragma once
// One picture of the battle scenery: a background plane or a foreground strip, or one of the
// copies that repeat it across the room. Its picture "bCCNN.png" is named by chapter and
// picture number (planes 1..4, strips 21 and 22). Made by BackgroundLayer and ForegroundLayer.

#include <cstdint>
#include <string>

#include "engine/scene/Sprite.h"

class DecorSprite : public engine::Sprite {
 public:
  static constexpr int32_t DECOR_TYPE_BACKGROUND = 1;
  static constexpr int32_t DECOR_TYPE_FOREGROUND = 2;
  // The sky plane and the first foreground strip; every other plane and strip is 2.
  static constexpr int32_t BACKGROUND_TYPE_FIRST = 1;
  static constexpr int32_t BACKGROUND_TYPE_OTHER = 2;

  // Null (logged) when the picture cannot be loaded.
  static DecorSprite* createDecorSprite(int decorType, int backgroundType, int chapter, int pictureNumber);
  // "b%02d%02d.png" of chapter and picture number.
  static std::string pictureFileName(int chapter, int pictureNumber);

  bool decorInit(int chapter, int pictureNumber);
  // The sky is stretched across the window: x scale = window width / picture width, y scale 1.
  void extraInit();

  virtual int32_t getDecorType() const { return decorType; }
  virtual void setDecorType(int32_t type) { decorType = type; }
  virtual int32_t getBackgroundType() const { return backgroundType; }
  virtual void setBackgroundType(int32_t type) { backgroundType = type; }

 private:
  DecorSprite(int32_t decorTypeValue, int32_t backgroundTypeValue)
      : decorType(decorTypeValue), backgroundType(backgroundTypeValue) {}

  int32_t decorType;
  int32_t backgroundType;
};
