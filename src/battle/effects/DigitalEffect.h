#pragma once
// A whole number drawn from a digit strip in one of two styles: a damage number that pops, flies
// off to one side and fades (one per hit), and the number of the combo counter, which pops in
// large digits for 0.1 s and then settles into smaller ones. The battle world's effect services
// make, place and remove them.

#include <string>

#include "battle/world/PauseCount.h"
#include "engine/scene/Node.h"

class DigitalEffect : public engine::Node {
 public:
  static constexpr int TYPE_HIT = 0;
  static constexpr int TYPE_COMBO = 1;
  // Digit strips: ten equal cells "0".."9".
  static constexpr const char* HIT_STRIP = "hitdigital.png";
  static constexpr int HIT_CELL_WIDTH = 39;
  static constexpr int HIT_CELL_HEIGHT = 46;
  static constexpr const char* COMBO_POP_STRIP = "combodigital01.png";
  static constexpr int COMBO_POP_CELL_WIDTH = 88;
  static constexpr int COMBO_POP_CELL_HEIGHT = 104;
  static constexpr const char* COMBO_REST_STRIP = "combodigital02.png";
  static constexpr int COMBO_REST_CELL_WIDTH = 41;
  static constexpr int COMBO_REST_CELL_HEIGHT = 49;
  // The combo number's two labels.
  static constexpr int COMBO_POP_TAG = 100;
  static constexpr int COMBO_REST_TAG = 101;
  static constexpr float COMBO_SCALE = 0.65f;
  static constexpr float COMBO_POP_SECONDS = 0.1f;
  static constexpr float COMBO_FADE_SECONDS = 0.2f;
  // The damage number: pop, pause, arc (points, relative to its start) and fade.
  static constexpr float HIT_POP_SCALE = 1.5f;
  static constexpr float HIT_SHRINK_SCALE = 0.75f;
  static constexpr float HIT_STEP_SECONDS = 0.1f;
  static constexpr float HIT_PAUSE_SECONDS = 0.2f;
  static constexpr float HIT_ARC_SECONDS = 0.5f;
  static constexpr float HIT_ARC_DX = 50;
  static constexpr float HIT_ARC_END_DY = 10;
  static constexpr float HIT_ARC_HEIGHT = 150;
  static constexpr float HIT_FADE_DELAY_SECONDS = 0.5f;
  static constexpr float HIT_FADE_SECONDS = 0.5f;

  // Type 1 builds a combo number; any other type an empty node.
  static DigitalEffect* createDigitalEffect(int type, int value);
  // Type 0 builds a damage number flying right (side 0) or left (side 1); any other type an
  // empty node.
  static DigitalEffect* createDigitalEffect(int type, int value, int side);

  void digitalEffectInit(int type, const std::string& text);
  void digitalEffectInit(int type, const std::string& text, int side);
  void hitDigitalInit(const std::string& text, int side);
  void comboDigitalInit(const std::string& text);
  // Shows n on a combo number, with the pop.
  void updateComboDigital(int n);
  void comboDigitalFadeout();
  void comboDigital1stCallback();
  void removeDigitalEffect();

  // The value as the labels write it. The strips have no minus sign: a negative value is drawn
  // as its magnitude.
  static std::string digitText(int value);

  // Pauses nest (see PauseCount): the effect, its armature and its actions stop with the first
  // pause and run again with the resume that ends the last.
  void setPause();
  void setResume();
  int getPauseCount() const { return pauseCount.get(); }

 private:
  DigitalEffect() = default;
  PauseCount pauseCount;
};
