#pragma once
// The town layer: the town map with the two figures in the outfits the player's heroes wear, the
// night effects and the town music. It fades in from black and then hangs the menus on the
// window host. The hero window re-dresses a figure through shareHomeCityLayer().

#include "front/town/NightSceneryLayer.h"

class HomeCityLayer : public NightSceneryLayer {
 public:
  static constexpr int COVER_TAG = 3;
  static constexpr int MAP_TAG = 4;
  // Figures of hero kinds 0 and 1 hang on the map under FIRST_FIGURE_TAG + kind.
  static constexpr int FIRST_FIGURE_TAG = 1000;
  static constexpr int FIGURE_Z = 0;
  static constexpr float FADE_IN_SECONDS = 0.5f;
  static constexpr const char* MUSIC_FILE = "01.mp3";
  static constexpr const char* BUTTON_SOUND_FILE = "80.mp3";

  // Becomes the live town layer; null when the set-up fails (the town map cannot be built).
  static HomeCityLayer* createHomeCityLayer();
  // The live town layer, or null outside the town.
  static HomeCityLayer* shareHomeCityLayer();
  ~HomeCityLayer() override;

  // The figure of that hero kind shows the hat and weapon the hero wears now.
  void updateNpcHeroEquip(int heroKind);
  void setView();
  // Hangs the menus and the touch trail on the window host, each once.
  void showLayer();

 private:
  HomeCityLayer() : NightSceneryLayer(MAP_TAG) {}
  bool init() override;
};
