#pragma once
// The stage tables ("worldmap.json", "dungeons.json") name a row by chapter, stage and
// difficulty together; users take the first row that matches all three.

#include "engine/platform/Log.h"

// The first record of the loader with these three values, or null (logged with the table name).
template <class Loader>
auto findStageRecord(const Loader& loader, const char* table, int sceneId, int stageId, int difficulty)
    -> decltype(loader.at(0)) {
  for (const auto& record : loader) {
    if (record->sceneId == sceneId && record->stageId == stageId && record->difficulty == difficulty) return record.get();
  }
  engine::logWarning("%s has no stage %d-%d at difficulty %d", table, sceneId, stageId, difficulty);
  return nullptr;
}
