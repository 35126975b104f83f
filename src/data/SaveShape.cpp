/*
 * Checks the layout of a parsed save document and then pulls its numbers into range. The check
 * passes one LayoutCheck through a function per section; each stops at its first misfit and hands
 * false back up, leaving the path and reason in problem. The clamping indexes members without
 * looking whether they exist, so it may run only after findProblem has returned an empty string.
 * It changes the document in place.
 */
#include "data/SaveShape.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "data/GameData.h"
#include "data/Property.h"
#include "data/SaveKeys.h"
#include "engine/platform/Log.h"

namespace {

using rapidjson::SizeType;
using rapidjson::Value;

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// The root has an empty path, so its members get no leading dot: "gamedata" from the root, then
// "gamedata.WorldMap" below it.
std::string child(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string element(const std::string& path, SizeType index) { return path + "[" + std::to_string(index) + "]"; }

// Values with a range may hold any whole number (it is clamped); the others must fit an int.
enum class Number { Exact, Ranged };

// 5000000000 passes as Ranged, because clamping will bring it down, but fails as Exact. A fraction
// such as 1.5 fails both.
bool isNumber(const Value& value, Number kind) {
  return kind == Number::Exact ? value.IsInt() : (value.IsInt64() || value.IsUint64());
}

// Walks the document member by member and stops at the first one that does not fit.
class LayoutCheck {
 public:
  // Stays empty as long as everything fits, which is how findProblem reports success.
  std::string problem;

  // Records the first problem; always false, so that callers can return it.
  bool failed(const std::string& path, const std::string& what) {
    problem = path + " " + what;
    return false;
  }

  // The parent must already be known to be an object, since the member search requires one. A null
  // answer means the problem has been recorded, so callers only need to return.
  const Value* object(const Value& parent, const char* key, const std::string& path) {
    const Value* value = member(parent, key, path);
    if (value && !value->IsObject()) {
      failed(child(path, key), "is not an object");
      return nullptr;
    }
    return value;
  }

  bool number(const Value& parent, const char* key, const std::string& path, Number kind) {
    const Value* value = member(parent, key, path);
    if (!value) return false;
    // The failure is recorded only when the test on the left is false, and failed then supplies
    // the false result.
    return isNumber(*value, kind) || failed(child(path, key), "is not an integer");
  }

  bool boolean(const Value& parent, const char* key, const std::string& path) {
    const Value* value = member(parent, key, path);
    if (!value) return false;
    return value->IsBool() || failed(child(path, key), "is not true or false");
  }

  // An array, of exactly `size` elements when size is given.
  const Value* array(const Value& parent, const char* key, const std::string& path, std::optional<SizeType> size) {
    const Value* value = member(parent, key, path);
    if (!value) return nullptr;
    if (!value->IsArray()) {
      failed(child(path, key), "is not an array");
      return nullptr;
    }
    if (size && value->Size() != *size) {
      failed(child(path, key), "does not hold " + std::to_string(*size) + " entries");
      return nullptr;
    }
    return value;
  }

  // The exact size is checked first, so the loop can index up to size without going past the end.
  bool numbers(const Value& parent, const char* key, const std::string& path, SizeType size) {
    const Value* values = array(parent, key, path, size);
    if (!values) return false;
    for (SizeType i = 0; i < size; ++i) {
      if (!(*values)[i].IsInt()) return failed(element(child(path, key), i), "is not an integer");
    }
    return true;
  }

  // An array of [a, b] pairs of integers.
  bool pairs(const Value& parent, const char* key, const std::string& path, std::optional<SizeType> size, Number first) {
    const Value* entries = array(parent, key, path, size);
    if (!entries) return false;
    for (SizeType i = 0; i < entries->Size(); ++i) {
      const Value& entry = (*entries)[i];
      std::string at = element(child(path, key), i);
      if (!entry.IsArray() || entry.Size() != 2) return failed(at, "is not a pair");
      // The caller chooses how strict the first value is; the second is always one that
      // clampRanges limits later.
      if (!isNumber(entry[0], first) || !isNumber(entry[1], Number::Ranged)) return failed(at, "does not hold two integers");
    }
    return true;
  }

 private:
  // The single place that looks members up, so a missing one is reported in the same way for each
  // kind of value.
  const Value* member(const Value& object, const char* key, const std::string& path) {
    auto it = object.FindMember(key);
    if (it != object.MemberEnd()) return &it->value;
    failed(child(path, key), "is missing");
    return nullptr;
  }
};

// The inventory may have any length, including none. Ids, levels and effects have no range to fall
// back on and must fit an int, while equip_num may be larger because it is clamped.
bool checkEquipment(LayoutCheck& check, const Value& gamedata) {
  const Value* pieces = check.array(gamedata, "equipVector", "gamedata", std::nullopt);
  if (!pieces) return false;
  for (SizeType i = 0; i < pieces->Size(); ++i) {
    const Value& piece = (*pieces)[i];
    std::string path = element("gamedata.equipVector", i);
    if (!piece.IsObject()) return check.failed(path, "is not an object");
    if (!check.boolean(piece, "isVisible", path)) return false;
    for (const char* key : {"equip_lv", "ID", "markID", "effectID", "effectValue"}) {
      if (!check.number(piece, key, path, Number::Exact)) return false;
    }
    if (!check.number(piece, "equip_num", path, Number::Ranged)) return false;
  }
  return true;
}

bool checkWorldMap(LayoutCheck& check, const Value& gamedata) {
  const Value* worldMap = check.object(gamedata, "WorldMap", "gamedata");
  if (!worldMap) return false;
  const std::string path = "gamedata.WorldMap";
  if (!check.number(*worldMap, "currentDifficultyMode", path, Number::Ranged)) return false;
  if (!check.number(*worldMap, "currentSceneID", path, Number::Ranged)) return false;
  for (const char* chapterKey : mapVectorKey) {
    const Value* chapter = check.object(*worldMap, chapterKey, path);
    if (!chapter) return false;
    // Each chapter holds one array per difficulty, and each array exactly five pairs, one per
    // stage.
    for (const char* difficultyKey : difficultyName) {
      if (!check.pairs(*chapter, difficultyKey, child(path, chapterKey), SaveKeys::STAGES_PER_CHAPTER, Number::Ranged)) {
        return false;
      }
    }
  }
  return true;
}

bool checkGamedata(LayoutCheck& check, const Value& root) {
  const Value* gamedata = check.object(root, "gamedata", "");
  if (!gamedata) return false;
  for (const char* key : {"currentDiamond", "currentGold", "showMissionId"}) {
    if (!check.number(*gamedata, key, "gamedata", Number::Ranged)) return false;
  }
  if (!checkEquipment(check, *gamedata)) return false;
  // Goods arrays grow and shrink with the inventory, so their length is free; the skill arrays
  // below must hold exactly 12 pairs.
  for (const char* key : SaveKeys::GOODS) {
    if (!check.pairs(*gamedata, key, "gamedata", std::nullopt, Number::Exact)) return false;
  }
  for (const char* key : SaveKeys::SKILLS) {
    if (!check.pairs(*gamedata, key, "gamedata", SaveKeys::SKILLS_PER_HERO, Number::Exact)) return false;
  }
  return checkWorldMap(check, *gamedata);
}

bool checkHeroes(LayoutCheck& check, const Value& root) {
  const Value* heroes = check.object(root, "property", "");
  if (!heroes) return false;
  for (const char* heroKey : SaveKeys::HERO) {
    const Value* hero = check.object(*heroes, heroKey, "property");
    if (!hero) return false;
    std::string path = child("property", heroKey);
    for (const char* key : SaveKeys::HERO_SLOTS) {
      if (!check.numbers(*hero, key, path, SaveKeys::SLOTS_PER_HERO)) return false;
    }
    if (!check.number(*hero, "currentExp", path, Number::Exact)) return false;
    for (const char* key : {"currentStarLevel", "currentBadgeLevel", "currentLevel", "currentSkillPoints"}) {
      if (!check.number(*hero, key, path, Number::Ranged)) return false;
    }
  }
  return true;
}

// Walked with a stack of its own, since the depth is what is in doubt.
bool nestedDeeperThan(const Value& root, int maxDepth) {
  // The root counts as level 1 and plain values count too: {"a":[1]} has three levels. A depth
  // equal to maxDepth still passes.
  std::vector<std::pair<const Value*, int>> pending{{&root, 1}};
  while (!pending.empty()) {
    // The pair is copied out before pop_back, because the entry is gone afterwards and the loops
    // below may reallocate the vector.
    auto [value, depth] = pending.back();
    pending.pop_back();
    if (depth > maxDepth) return true;
    if (value->IsArray()) {
      for (const Value& element : value->GetArray()) pending.emplace_back(&element, depth + 1);
    } else if (value->IsObject()) {
      for (const auto& member : value->GetObject()) pending.emplace_back(&member.value, depth + 1);
    }
  }
  return false;
}

// Sets one value into [lo, hi] and logs what it was.
void clamp(Value& value, int64_t lo, int64_t hi, const std::string& path) {
  // The value must be a whole number. One that does not fit int64_t can then only be a huge
  // unsigned number, and is treated as the largest int64_t so that it ends at the upper bound.
  int64_t held = value.IsInt64() ? value.GetInt64() : std::numeric_limits<int64_t>::max();
  int64_t kept = std::clamp(held, lo, hi);
  // A value already in range and stored as an int is left alone and not logged.
  if (held == kept && value.IsInt()) return;
  engine::logWarning("myDB.json: %s = %lld is out of range, read as %lld", path.c_str(), static_cast<long long>(held),
                     static_cast<long long>(kept));
  // Both bounds must fit an int, since the result is stored as one.
  value.SetInt(static_cast<int>(kept));
}

// Indexing with a key requires the member to exist, which the layout check has established.
void clampMember(Value& object, const char* key, int64_t lo, int64_t hi, const std::string& path) {
  clamp(object[key], lo, hi, child(path, key));
}

void clampPairs(Value& pairs, int64_t lo0, int64_t hi0, int64_t lo1, int64_t hi1, const std::string& path) {
  for (SizeType i = 0; i < pairs.Size(); ++i) {
    // A lower bound above the upper one means that the first value has no range. It must be
    // skipped, because std::clamp is undefined for such bounds.
    if (lo0 <= hi0) clamp(pairs[i][0], lo0, hi0, element(path, i) + "[0]");
    clamp(pairs[i][1], lo1, hi1, element(path, i) + "[1]");
  }
}

}  // namespace

std::string SaveShape::findProblem(const Value& root) {
  if (!root.IsObject()) return "the document is not an object";
  // Runs before the layout check so that nesting inside unknown members, which that check never
  // visits, is found as well.
  if (nestedDeeperThan(root, MAX_DEPTH)) return "the document is nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
  LayoutCheck check;
  // The heroes are checked only when gamedata fits; otherwise a second failure would overwrite the
  // first problem.
  if (checkGamedata(check, root)) checkHeroes(check, root);
  return check.problem;
}

void SaveShape::clampRanges(Value& root, std::optional<int> missionCount) {
  Value& gamedata = root["gamedata"];
  clampMember(gamedata, "currentDiamond", 0, GameData::CURRENCY_MAX, "gamedata");
  clampMember(gamedata, "currentGold", 0, GameData::CURRENCY_MAX, "gamedata");
  // Without the mission table only a negative position is known to be wrong.
  int lastMission = missionCount ? std::max(*missionCount - 1, 0) : INT_MAX_VALUE;
  // A table of 40 missions allows positions 0 to 39. An empty table still allows 0, which keeps
  // the upper bound from falling below the lower one.
  clampMember(gamedata, "showMissionId", 0, lastMission, "gamedata");

  Value& pieces = gamedata["equipVector"];
  for (SizeType i = 0; i < pieces.Size(); ++i) {
    clampMember(pieces[i], "equip_num", 0, INT_MAX_VALUE, element("gamedata.equipVector", i));
  }
  // Pairs whose first value has no range pass an empty range for it.
  for (const char* key : SaveKeys::GOODS) clampPairs(gamedata[key], 1, 0, 0, INT_MAX_VALUE, child("gamedata", key));
  // Skill levels start at 1, whereas a goods count may be 0.
  for (const char* key : SaveKeys::SKILLS) clampPairs(gamedata[key], 1, 0, 1, INT_MAX_VALUE, child("gamedata", key));

  Value& worldMap = gamedata["WorldMap"];
  const std::string mapPath = "gamedata.WorldMap";
  // 0 means no difficulty chosen yet; the chapter and difficulty pick save keys, so they must stay in range.
  clampMember(worldMap, "currentDifficultyMode", 0, SaveKeys::DIFFICULTY_COUNT, mapPath);
  // Chapters are counted from 1, so a saved 0 becomes 1.
  clampMember(worldMap, "currentSceneID", 1, SaveKeys::CHAPTER_COUNT, mapPath);
  for (const char* chapterKey : mapVectorKey) {
    for (const char* difficultyKey : difficultyName) {
      // The first value of a stage is held to 0 or 1 and the second to 0 to 3.
      clampPairs(worldMap[chapterKey][difficultyKey], 0, 1, 0, 3, child(child(mapPath, chapterKey), difficultyKey));
    }
  }

  for (const char* heroKey : SaveKeys::HERO) {
    Value& hero = root["property"][heroKey];
    std::string path = child("property", heroKey);
    // The star level multiplies the growth in the attribute sums, so a 0 would wipe out everything
    // gained by levelling.
    clampMember(hero, "currentStarLevel", 1, 5, path);
    // Badge levels are upgrades bought after star 5; each one adds to every attribute.
    clampMember(hero, "currentBadgeLevel", 0, INT_MAX_VALUE, path);
    // Must come before the experience, whose upper bound is computed from this level. An unclamped
    // level of 0 would make that bound -1, below the lower bound of 0.
    clampMember(hero, "currentLevel", 1, Property::MAX_LEVEL, path);
    // A full bar would make every count of level-ups from it loop; the saved level is in range now.
    clampMember(hero, "currentExp", 0, int64_t{Property::EXP_PER_LEVEL} * hero["currentLevel"].GetInt() - 1, path);
    clampMember(hero, "currentSkillPoints", 0, 999, path);
  }
}
