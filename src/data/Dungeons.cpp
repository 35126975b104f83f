/*
 * Answers the battle's questions about one stage from a record that dungeonsInit() binds. Getters
 * check the record, and where they take one the index, and fall back to zeros, empty text or -1.
 * The only state besides the record is the box kind of the last roll: getBoxID() sets it, and
 * getDropID() without an argument reads it, so the roll has to come first.
 */
#include "data/Dungeons.h"

#include "data/DungeonsLoad.h"
#include "data/SharedHelpers.h"
#include "data/StageRecordLookup.h"
#include "engine/platform/Platform.h"

namespace {

// Kept for the whole run because getters return references to these when there is nothing to show.
const SpawnEntry NO_SPAWN{};
const std::array<int, 3> NO_BOSS{};

// The value of a per-room list, 0 for a room it does not hold.
template <class List>
int roomValue(const List& values, int room) {
  return room >= 0 && static_cast<size_t>(room) < values.size() ? values[static_cast<size_t>(room)] : 0;
}

}  // namespace

bool Dungeons::dungeonsInit(int sceneId, int stageId, int difficulty) {
  const DungeonsBase* record = findStageRecord(*DungeonsLoad::getInstance(), "dungeons.json", sceneId, stageId, difficulty);
  // Returning before the assignment is what keeps the earlier record bound after a failed lookup.
  if (!record) return false;
  record_ = record;
  return true;
}

int Dungeons::getSceneID() const { return record_ ? record_->sceneId : 0; }
int Dungeons::getStageID() const { return record_ ? record_->stageId : 0; }
int Dungeons::getStageType() const { return record_ ? record_->stageType : 0; }
int Dungeons::getDifficulty() const { return record_ ? record_->difficulty : 0; }
int Dungeons::getMaxRoomCount() const { return record_ ? record_->room : 0; }
float Dungeons::getZoom() const { return record_ ? record_->zoom : 0.0f; }
int Dungeons::getIsHide() const { return record_ ? record_->isHide : 0; }
int Dungeons::getRewardGold() const { return record_ ? record_->rewardGold : 0; }
int Dungeons::getRewardExp() const { return record_ ? record_->rewardExp : 0; }

int Dungeons::getRoomType(int room) const { return record_ ? roomValue(record_->roomTypeArray, room) : 0; }
int Dungeons::getMaxEnemyCount(int room) const { return record_ ? roomValue(record_->maxEnemyCountArray, room) : 0; }
int Dungeons::getEnemyTypeCount(int room) const { return record_ ? roomValue(record_->enemyTypeCount, room) : 0; }

const SpawnEntry& Dungeons::getEnemyConfig(int room, int k) const {
  if (!record_ || room < 0 || static_cast<size_t>(room) >= record_->enemyConfigArray.size()) return NO_SPAWN;
  const auto& entries = record_->enemyConfigArray[static_cast<size_t>(room)];
  return k >= 0 && static_cast<size_t>(k) < entries.size() ? entries[static_cast<size_t>(k)] : NO_SPAWN;
}

std::string Dungeons::getRoomMap(int room) const {
  if (!record_ || room < 0 || static_cast<size_t>(room) >= record_->roomMapArray.size()) return {};
  const auto& names = record_->roomMapArray[static_cast<size_t>(room)];
  // Also keeps the remainder below from dividing by zero.
  if (names.empty()) return {};
  // Each call draws again, so two calls for one room can name different maps; a caller that needs
  // the same map twice must keep the result.
  return names[engine::Platform::nextRandom() % names.size()];
}

int Dungeons::getBoxID() {
  // Cleared first, so that a roll without a box, or without a record, does not leave the previous
  // room's kind for getDropID().
  boxID_ = -1;
  // Units digit first.
  int units = getRandom(0, 9);
  int tens = getRandom(0, 9);
  int roll = units + 10 * tens;
  if (!record_) return boxID_;
  for (int kind = 0; kind < 4; ++kind) {
    // With thresholds 10, 30, 40 and 50, a roll of 25 fails the first and gives kind 1, while 50
    // or more gives no box. A kind whose threshold equals the one before it cannot be chosen.
    if (roll < record_->isBoxProbability[static_cast<size_t>(kind)]) {
      boxID_ = kind;
      break;
    }
  }
  return boxID_;
}

int Dungeons::getDropID(int kind) const {
  if (!record_ || kind < 0 || kind > 3) return -1;
  return record_->dropID[static_cast<size_t>(kind)];
}

const std::array<int, 3>& Dungeons::getBossConfig() const { return record_ ? record_->bossConfig : NO_BOSS; }
const std::array<int, 3>& Dungeons::getRareBossConfig() const { return record_ ? record_->rareBossConfig : NO_BOSS; }
