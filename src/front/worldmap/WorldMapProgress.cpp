/*
 * Answers the map's unlock questions by walking the save from chapter to difficulty to stage.
 * Every reading rule ends in entryInSave, which turns bad numbers and missing or malformed data
 * into null, and entry turns that into a closed stage. Choices are written back through
 * saveChoice.
 */
#include "front/worldmap/WorldMapProgress.h"

#include <algorithm>
#include <cstddef>

#include "data/DataBase.h"
#include "data/SaveAccess.h"
#include "data/SharedConstants.h"
#include "engine/platform/Log.h"

namespace {

rapidjson::Value* worldMapObject() {
  rapidjson::Value* worldMap = SaveAccess::gameDataMember("WorldMap");
  return worldMap != nullptr && worldMap->IsObject() ? worldMap : nullptr;
}

}  // namespace

// Arguments count from 1 and tables from 0: chapter 2, difficulty 3, stage 4 reads
// mapVectorKey[1], difficultyName[2] and element 3. The result points into the save document
// itself, so use it before the document changes.
rapidjson::Value* WorldMapProgress::entryInSave(int chapter, int difficulty, int stage) {
  if (!isChapter(chapter) || !isDifficulty(difficulty) || !isStage(stage)) return nullptr;
  rapidjson::Value* worldMap = worldMapObject();
  if (worldMap == nullptr) return nullptr;
  auto chapterIt = worldMap->FindMember(mapVectorKey[static_cast<size_t>(chapter - 1)]);
  if (chapterIt == worldMap->MemberEnd() || !chapterIt->value.IsObject()) return nullptr;
  auto stagesIt = chapterIt->value.FindMember(difficultyName[static_cast<size_t>(difficulty - 1)]);
  if (stagesIt == chapterIt->value.MemberEnd() || !stagesIt->value.IsArray()) return nullptr;
  rapidjson::Value& stages = stagesIt->value;
  const auto index = static_cast<rapidjson::SizeType>(stage - 1);
  // The pair check is what lets entry call GetInt on both elements without testing them.
  if (index >= stages.Size() || !SaveAccess::isIntPair(stages[index])) return nullptr;
  return &stages[index];
}

WorldMapProgress::StageProgressEntry WorldMapProgress::entry(int chapter, int difficulty, int stage) {
  const rapidjson::Value* pair = entryInSave(chapter, difficulty, stage);
  if (pair == nullptr) return {};
  return {(*pair)[0].GetInt(), (*pair)[1].GetInt()};
}

int WorldMapProgress::ratingKind(int chapter, int difficulty, int stage) {
  const int stars = entry(chapter, difficulty, stage).stars;
  const int shown = std::clamp(stars, 0, MAX_STARS);
  if (shown != stars) {
    engine::logWarning("myDB.json: stage %d-%d at difficulty %d has %d stars; %d are shown", chapter, stage, difficulty,
                       stars, shown);
  }
  // 3 stars give kind 4 (star3) and 0 stars give 7 (star0); a saved 5 is logged and shown as kind
  // 4.
  return 7 - shown;
}

bool WorldMapProgress::canChooseDifficulty(int chapter, int difficulty) {
  // Normal is accepted without looking at the chapter; canPlayStageAt still refuses a bad chapter
  // because its entry reads as closed.
  if (difficulty == NORMAL) return true;
  return isDifficulty(difficulty) && entry(chapter, difficulty, 1).open >= 1;
}

std::string WorldMapProgress::difficultyLockedTip(int difficulty) {
  if (difficulty == NORMAL) return STAGE_LOCKED_TIP;
  if (difficulty == HARD) return HARD_LOCKED_TIP;
  if (difficulty == HELL) return HELL_LOCKED_TIP;
  return "";
}

std::string WorldMapProgress::stageLockedTip(int chapter, int stage, int difficulty) {
  if (canPlayStageAt(chapter, stage, difficulty)) return "";
  // Hard or hell open in the chapter leave the stage itself closed.
  if (difficulty != NORMAL && canChooseDifficulty(chapter, difficulty)) return STAGE_LOCKED_TIP;
  const std::string tip = difficultyLockedTip(difficulty);
  // Locked hard gives the hard tip; a number such as 7 has no tip of its own and falls back to the
  // stage tip.
  return tip.empty() ? STAGE_LOCKED_TIP : tip;
}

bool WorldMapProgress::saveChoice(const char* key, int value) {
  rapidjson::Value* worldMap = worldMapObject();
  if (worldMap == nullptr) {
    engine::logWarning("myDB.json: no gamedata.WorldMap, %s = %d not saved", key, value);
    return false;
  }
  auto member = worldMap->FindMember(key);
  if (member == worldMap->MemberEnd()) {
    // StringRef keeps the pointer and copies nothing, so the key must outlive the document. Both
    // callers pass string literals.
    worldMap->AddMember(rapidjson::StringRef(key), value, DataBase::getInstance()->GetAllocator());
  } else {
    member->value.SetInt(value);
  }
  DataBase::getInstance()->upDataDB();
  return true;
}
