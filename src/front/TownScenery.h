#pragma once
// What the title's backdrop and the town layer share: the town map at 0.7 with its two walking
// figures on tile row 35, the figures' armature files, and the night effects (a star decoration
// played every 10 s, a firefly at most every 500 ms). Each layer keeps its own tags and time of
// its last firefly.

#include <array>
#include <cstdint>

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
  // The star decorations in the night decor tree of the town map.
  static constexpr std::array<int, 3> STAR_TAGS = {10027, 10028, 10029};
  static constexpr float STAR_INTERVAL_SECONDS = 10;
  static constexpr int FIREFLY_Z = 15;

  static void loadFigureArmatures();
  static void unloadFigureArmatures();
  // The stars' and fireflies' armature file, loaded only at night.
  static void loadNightArmatures();
  static void unloadNightArmatures();

  // Pixel size (tiles times tile size) of the current map; zero while there is none.
  static engine::Size currentMapPixelSize();

  // The town map, anchored at its lower-left corner at the layer's origin and scaled, added at
  // z 0 under the tag; null (logged by the map) when it cannot be built.
  static GameMap* addTownMap(engine::Node* layer, int tag);
  // Figures of hero kinds 0 and 1 at random places in the left half of the map, at z with tags
  // firstTag and firstTag + 1.
  static void addFigures(GameMap* map, int mode, int z, int firstTag);

  // One of the three star decorations, drawn at random, is shown and plays its first animation.
  static void showRandomStar(engine::Node* map);
  // True when no firefly was made yet (time 0) or 500 ms have passed since the last one.
  static bool isFireflyDue(int32_t lastFireflyTime);
  // Adds a firefly at FIREFLY_Z and records the time it was made.
  static void addFirefly(engine::Node* layer, int32_t& lastFireflyTime);
};
