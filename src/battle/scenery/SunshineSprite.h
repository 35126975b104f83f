#pragma once
// The chapter's sunshine picture under the weather: "b0113.png" in chapter 1, "b0311.png" in
// chapter 3, "b0411.png" in chapter 4; chapter 2 has none. It stays for the whole room.

#include "engine/scene/Sprite.h"

class SunshineSprite : public engine::Sprite {
 public:
  // The picture of a chapter; null for a chapter without sunshine.
  static const char* pictureFor(int chapter);
  // For Global::currentSceneID; null when the chapter has no sunshine or its picture is missing.
  static SunshineSprite* createSunshineSprite();

 private:
  SunshineSprite() = default;
};
