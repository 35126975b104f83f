#pragma once
// What the title's backdrop and the town layer share by day and night: the town map at 0.7 with
// its two walking figures on tile row 35 and the figures' armature files. Each layer keeps its
// own tags; the night effects are NightSceneryLayer's.

#include <array>

#include "engine/base/Size.h"

namespace engine {
class Node;
}  // namespace engine

class GameMap;

class TownScenery {
 public:
  TownScenery() = delete;

  static constexpr float MAP_SCALE = 0.7f;
  // The figures stand on this tile row, counted from the top.
  static constexpr int FIGURE_TILE_ROW = 35;
  static constexpr std::array<const char*, 6> FIGURE_ARMATURE_FILES = {
      "h00_0.ExportJson", "h01_0.ExportJson", "sword_01.ExportJson",
      "staff_01.ExportJson", "hat_01.ExportJson", "hat_02.ExportJson"};

  static void loadFigureArmatures();
  static void unloadFigureArmatures();

  // Pixel size (tiles times tile size) of the current map; zero while there is none.
  static engine::Size currentMapPixelSize();

  // The town map, anchored at its lower-left corner at the layer's origin and scaled, added at
  // z 0 under the tag; null (logged by the map) when it cannot be built.
  static GameMap* addTownMap(engine::Node* layer, int tag);
  // Figures of hero kinds 0 and 1 at random places in the left half of the map, at z with tags
  // firstTag and firstTag + 1.
  static void addFigures(GameMap* map, int mode, int z, int firstTag);
};
