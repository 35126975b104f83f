#pragma once
// The layout of the stage being played: one object, owned by Global and rebound to the chosen
// stage's "dungeons.json" record at every stage entry. The battle reads its rooms, monsters and
// rewards and rolls each room's treasure box with it. Reference counted, never put in a scene.

#include <array>
#include <string>

#include "data/DungeonsBase.h"
#include "engine/base/Ref.h"

class Dungeons : public engine::Ref {
 public:
  Dungeons() = default;

  // Binds the first record of (chapter, stage, difficulty). False when no record has them: the
  // object keeps the record it had and the caller keeps the stage closed.
  bool dungeonsInit(int sceneId, int stageId, int difficulty);

  // The bound record's values; 0 (or empty) before a record is bound.
  int getSceneID() const;
  int getStageID() const;
  int getStageType() const;
  int getDifficulty() const;
  int getMaxRoomCount() const;
  float getZoom() const;
  int getIsHide() const;
  int getRewardGold() const;
  int getRewardExp() const;

  // Per room 0 .. rooms - 1 (0 or empty for a room the stage does not have): its RoomType
  // (0 start, 1 normal, 2 boss, 3 hidden boss), the most monsters alive at once, the number of
  // spawn entries and entry k {monster id, count, level}.
  int getRoomType(int room) const;
  int getMaxEnemyCount(int room) const;
  int getEnemyTypeCount(int room) const;
  const SpawnEntry& getEnemyConfig(int room, int k) const;
  // One of the room's map names, picked with a fresh draw of the random source.
  std::string getRoomMap(int room) const;

  // Rolls the room's box kind 0..3 from the cumulative per-cent thresholds; -1 for no box.
  int getBoxID();
  // The "drop.json" id of the box kind of the last roll, -1 when it gave no box.
  int getDropID() const { return getDropID(boxID_); }
  // The "drop.json" id of box kind 0..3; -1 for any other kind.
  int getDropID(int kind) const;

  const std::array<int, 3>& getBossConfig() const;
  const std::array<int, 3>& getRareBossConfig() const;

 private:
  const DungeonsBase* record_ = nullptr;  // not owned; the loader keeps its records for the run
  int boxID_ = -1;
};
