#include "data/WorldMap.h"

#include "data/StageRecordLookup.h"
#include "data/WorldMapLoad.h"

WorldMap* WorldMap::create(int sceneId, int stageId, int difficulty) {
  auto* stage = new WorldMap();
  return engine::autoreleasedOrNull(stage, stage->init(sceneId, stageId, difficulty));
}

// A failed binding keeps the row the stage had, so that a live stage never loses it.
bool WorldMap::init(int sceneId, int stageId, int difficulty) {
  const WorldMapBase* record = findStageRecord(*WorldMapLoad::getInstance(), "worldmap.json", sceneId, stageId, difficulty);
  if (record) record_ = record;
  return record != nullptr;
}

int WorldMap::getRewardArray(int i, int j) const {
  if (i < 0 || static_cast<size_t>(i) >= record_->rewardArray.size() || j < 0 || j > 1) return 0;
  return record_->rewardArray[static_cast<size_t>(i)][static_cast<size_t>(j)];
}
