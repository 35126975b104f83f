#pragma once
// Headless world-map tests: a new-game save in a fresh writable folder, the committed tables
// loaded and both heroes bound as a town entry leaves them, helpers to open stages in the save,
// to enter the map and to tap widgets where they are shown; the stage state in Global and the
// collections are put back afterwards.

#include <string>

#include <rapidjson/document.h>

#include "FrontFixture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "front/worldmap/WorldMapScene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fronttest {

// Puts back what a world-map visit leaves in Global and the battle-item selection: no chapter,
// stage or difficulty chosen, hero kind 0 in the lead, no room.
void resetWorldMapState();

class WorldMapFixture : public FrontFixture {
 protected:
  // After a chapter zoom the map takes taps and every flag of an open chapter is placed.
  static constexpr double ZOOM_SECONDS = 2.8;
  static constexpr double FLAGS_PLACED_SECONDS = 3.2;

  void SetUp() override;
  void TearDown() override;

  // Writes [open, stars] for (chapter, difficulty, stage) into the save document.
  void setProgress(int chapter, int difficulty, int stage, int open, int stars);
  // The save's "gamedata"."WorldMap" object, and the same read back from the file on disk.
  const rapidjson::Value& savedWorldMap();
  rapidjson::Document savedFile() const;

  // Replaces the running scene with the map and steps until its zoom has ended.
  WorldMapScene* enterPlain();
  WorldMapScene* enterJump(int difficulty, int chapter, int stage);
  WorldMapScene* enter(WorldMapScene* scene);

  // Taps the widget at the centre of its shown rectangle; the second also lets its release
  // animation and what follows it run.
  void tapWidget(engine::Node* widget);
  void tapAndSettle(engine::Node* widget);
  // A floating tip hangs on the node; the text of the last one added, empty when there is none.
  static bool hasTip(engine::Node* parent);
  static std::string tipText(engine::Node* parent);
  // Taps the flag of stage 1..5 of the shown chapter and waits for the stage panel to settle.
  void tapFlag(WorldMapScene* map, int stage);
  // The tap area of stage 1..5 on the chapter picture, or null.
  engine::Widget* flagButton(WorldMapScene* map, int stage) const;
  // The number of flags, ratings and tap areas placed, and the ratings' kinds in placing order.
  int placedTapAreas(WorldMapScene* map) const;
  std::string placedKinds(WorldMapScene* map) const;

  // Adds count of item id to the bag through GameData.
  void holdItem(int id, int count);
  int heldCount(int id) const;

  testsupport::TempDir writable_;
  testsupport::LogCapture logs_;
};

}  // namespace fronttest
