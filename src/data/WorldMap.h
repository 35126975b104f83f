#pragma once
// One stage of the world map, bound to its "worldmap.json" row: GameData makes one per row and
// the world map scene places the stage's flag and reads its name, type and rewards from it.

#include <string>

#include "data/WorldMapBase.h"
#include "engine/base/Ref.h"

class WorldMap : public engine::Ref {
 public:
  // An auto-released stage bound to the first row of (chapter, stage, difficulty); null when no
  // row has them.
  static WorldMap* create(int sceneId, int stageId, int difficulty);
  // False when no row has them; a stage bound before keeps its row.
  bool init(int sceneId, int stageId, int difficulty);

  int getSceneID() const { return record_->sceneId; }
  int getStageID() const { return record_->stageId; }
  int getStageType() const { return record_->stageType; }
  int getDifficulty() const { return record_->difficulty; }
  int getLevel() const { return record_->level; }
  int getCapacity() const { return record_->capacity; }
  int getType() const { return record_->type; }
  // The flag's point on the chapter picture.
  int getX() const { return record_->scaleX; }
  int getY() const { return record_->scaleY; }
  std::string getName() const { return record_->name; }
  // The unparsed reward text.
  std::string getReward() const { return record_->reward; }
  int getRewardCount() const { return record_->rewardCount; }
  // Element j (0 GoodsType, 1 goods id) of reward pair i; 0 outside the pairs.
  int getRewardArray(int i, int j) const;

  void setStarLevel(int level) { starLevel_ = level; }
  int getStarLevel() const { return starLevel_; }

 private:
  WorldMap() = default;
  int starLevel_ = 0;
  const WorldMapBase* record_ = nullptr;  // not owned; never null once init succeeded
};
