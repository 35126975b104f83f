/*
 * Holds the save as one RapidJSON document and moves it between memory and disk. initDB() parses
 * the file into a local document, has SaveShape check and clamp it, and only then swaps it in; a
 * missing or unusable file leads to buildNewGame() instead. Edits change the document in place,
 * and upDataDB() either writes at once or leaves one write to the end of the frame. Three flags
 * tie these paths together: whether edits are pending, whether a frame-end write is queued, and
 * whether the file on disk must not be overwritten.
 */
#include "data/DataBase.h"

#include <filesystem>
#include <system_error>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/MissionLoad.h"
#include "data/SaveAccess.h"
#include "data/SaveKeys.h"
#include "data/SaveShape.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

namespace {

using rapidjson::kArrayType;
using rapidjson::kObjectType;
using rapidjson::StringRef;
using rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

// The two-number form that stages, skills and goods stacks share in the save: pair(1001, 5)
// becomes [1001,5].
Value pair(int first, int second, Allocator& allocator) {
  Value entry(kArrayType);
  entry.PushBack(first, allocator).PushBack(second, allocator);
  return entry;
}

Value numbers(std::initializer_list<int> values, Allocator& allocator) {
  Value array(kArrayType);
  for (int value : values) array.PushBack(value, allocator);
  return array;
}

// One "equipVector" entry. "effectDisc" is never read back, so its value differs between the
// new game (empty text) and later additions (0) without effect.
Value equipEntry(bool isVisible, int level, int count, int id, int markID, int effectID, int effectValue,
                 Value effectDisc, Allocator& allocator) {
  Value piece(kObjectType);
  piece.AddMember("isVisible", isVisible, allocator);
  piece.AddMember("equip_lv", level, allocator);
  piece.AddMember("equip_num", count, allocator);
  piece.AddMember("ID", id, allocator);
  piece.AddMember("markID", markID, allocator);
  piece.AddMember("effectID", effectID, allocator);
  piece.AddMember("effectValue", effectValue, allocator);
  piece.AddMember("effectDisc", effectDisc, allocator);
  return piece;
}

Value startingPiece(int id, Allocator& allocator) { return equipEntry(false, 0, 1, id, 0, 0, 0, Value(""), allocator); }

// Gives consecutive ids, each paired with 1: a firstId of 110001 yields [110001,1], [110002,1] and
// so on for SKILLS_PER_HERO entries.
Value startingSkills(int firstId, Allocator& allocator) {
  Value skills(kArrayType);
  for (int i = 0; i < static_cast<int>(SaveKeys::SKILLS_PER_HERO); ++i) skills.PushBack(pair(firstId + i, 1, allocator), allocator);
  return skills;
}

// Only stage 1 of chapter 1 in normal difficulty is open.
Value startingWorldMap(Allocator& allocator) {
  Value worldMap(kObjectType);
  worldMap.AddMember("currentDifficultyMode", 0, allocator);
  worldMap.AddMember("currentSceneID", 1, allocator);
  for (int chapter = 0; chapter < SaveKeys::CHAPTER_COUNT; ++chapter) {
    Value progress(kObjectType);
    for (int difficulty = 0; difficulty < SaveKeys::DIFFICULTY_COUNT; ++difficulty) {
      Value stages(kArrayType);
      for (rapidjson::SizeType stage = 0; stage < SaveKeys::STAGES_PER_CHAPTER; ++stage) {
        // True for one entry in the whole map, which becomes [1,0]; the others become [0,0].
        bool open = chapter == 0 && difficulty == 0 && stage == 0;
        stages.PushBack(pair(open ? 1 : 0, 0, allocator), allocator);
      }
      // StringRef stores a pointer and copies nothing, so the name tables must outlive the
      // document. AddMember moves the array out of stages, which is why a new one is made for each
      // difficulty.
      progress.AddMember(StringRef(difficultyName[static_cast<size_t>(difficulty)]), stages, allocator);
    }
    worldMap.AddMember(StringRef(mapVectorKey[static_cast<size_t>(chapter)]), progress, allocator);
  }
  return worldMap;
}

// A hero wearing its starting weapon (markID 0) in slot 0, at level 1 and star level 1.
Value startingHero(int weaponId, Allocator& allocator) {
  Value hero(kObjectType);
  hero.AddMember("equipIDArray", numbers({weaponId, -1, -1}, allocator), allocator);
  hero.AddMember("equipMarkIDArray", numbers({0, -1, -1}, allocator), allocator);
  hero.AddMember("gemIDArray", numbers({-1, -1, -1}, allocator), allocator);
  hero.AddMember("currentStarLevel", 1, allocator);
  hero.AddMember("currentBadgeLevel", 0, allocator);
  hero.AddMember("currentLevel", 1, allocator);
  hero.AddMember("currentExp", 0, allocator);
  hero.AddMember("currentSkillPoints", 0, allocator);
  return hero;
}

}  // namespace

DataBase* DataBase::getInstance() {
  // Allocated once and not deleted, so the pointer that upDataDB() captures for the frame-end
  // callback stays valid.
  static DataBase* instance = new DataBase();
  return instance;
}

std::string DataBase::savePath() { return engine::FileUtils::getInstance().getWritablePath() + "myDB.json"; }

std::string DataBase::badSavePath() { return savePath() + ".bad"; }

void DataBase::initDB() {
  // The shown mission is a position in the mission table; without the table it is not bounded above.
  MissionLoad* missions = MissionLoad::getInstance();
  initDB(missions->loadJson() ? std::optional<int>(static_cast<int>(missions->size())) : std::nullopt);
}

void DataBase::initDB(std::optional<int> missionCount) {
  // Changes of the running frame not yet written would otherwise be read over.
  if (unsavedChange_) writeDB();
  const std::string path = savePath();
  engine::FileUtils::removeStaleTempFiles(path);
  // Reset only after the pending write above, so that edits of a game running without saving still
  // cannot reach the file left in place. From here on each read decides anew whether the file may
  // be written.
  fileLeftInPlace_ = false;
  std::error_code error;
  // symlink_status looks at the path itself and does not follow it, so a link whose target is
  // missing counts as an existing save and not as a first start.
  bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  std::optional<std::string> content = engine::FileUtils::getInstance().getStringFromFile(path);
  const std::string text = content.value_or("");
  engine::log("load_str = %s", text.c_str());
  if (!exists) {
    // The parse-error line of an empty document, as for an empty file, then what it means here.
    engine::log("GetParseError%u\n", static_cast<unsigned>(rapidjson::kParseErrorDocumentEmpty));
    engine::log("myDB.json: no save yet; a new game begins");
    writeRawData();
    return;
  }

  // Iterative, so that deep nesting in the file cannot exhaust the stack.
  rapidjson::Document parsed;
  parsed.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (parsed.HasParseError()) {
    engine::log("GetParseError%u\n", static_cast<unsigned>(parsed.GetParseError()));
    // An empty file holds nothing worth keeping.
    bool keep = exists && (!content || !text.empty());
    // A file that exists but gave no content is kept as well, since what it holds is unknown. The
    // new game may be written only once the old file has been moved away.
    if (keep && !keepBadFile(path)) return playWithoutSaving();
    writeRawData();
    return;
  }
  // Valid JSON can still lack the expected layout, so this check comes before clampRanges(), which
  // then gets only a document in which no problem was found.
  std::string problem = SaveShape::findProblem(parsed);
  if (!problem.empty()) {
    engine::logError("myDB.json: %s; the save cannot be used", problem.c_str());
    if (!keepBadFile(path)) return playWithoutSaving();
    writeRawData();
    return;
  }
  SaveShape::clampRanges(parsed, missionCount);
  // Exchanges values and allocators together; the previous document is freed with the local one.
  // Value pointers taken before this call must not be used afterwards.
  Swap(parsed);
}

bool DataBase::keepBadFile(const std::string& path) const {
  std::optional<std::string> kept = engine::FileUtils::moveAside(path, badSavePath());
  if (!kept) return false;
  engine::logWarning("myDB.json: the unusable save is kept as %s; starting a new game", kept->c_str());
  return true;
}

// Builds the new game in memory without calling writeDB(), then sets the flag that makes later
// saves skip the file until initDB() runs again.
void DataBase::playWithoutSaving() {
  engine::logError("myDB.json: the unusable save stays in place; this game starts new and is not saved");
  buildNewGame();
  fileLeftInPlace_ = true;
}

bool DataBase::writeRawData() {
  buildNewGame();
  return writeDB();
}

void DataBase::buildNewGame() {
  // Built in a fresh document so that the memory of the old one goes with it.
  rapidjson::Document fresh(kObjectType);
  // Every value below must come from this allocator, because the final Swap() hands it over
  // together with the tree that lives in it.
  Allocator& allocator = fresh.GetAllocator();

  Value gamedata(kObjectType);
  gamedata.AddMember("currentDiamond", 100, allocator);
  gamedata.AddMember("currentGold", 1000, allocator);
  gamedata.AddMember("showMissionId", 0, allocator);
  Value pieces(kArrayType);
  // These ids and their markID 0 match slot 0 of the two heroes built below, so each worn weapon
  // has its piece in the list. Change both places together.
  pieces.PushBack(startingPiece(10001, allocator), allocator).PushBack(startingPiece(11001, allocator), allocator);
  gamedata.AddMember("equipVector", pieces, allocator);
  Value items(kArrayType);
  for (int id : {1001, 1002, 1010}) items.PushBack(pair(id, 5, allocator), allocator);
  gamedata.AddMember("itemVector", items, allocator);
  gamedata.AddMember("gemVector", Value(kArrayType), allocator);
  gamedata.AddMember("chipVector", Value(kArrayType), allocator);
  gamedata.AddMember("hero1stSkillVector", startingSkills(110001, allocator), allocator);
  gamedata.AddMember("hero2ndSkillVector", startingSkills(120001, allocator), allocator);
  gamedata.AddMember("WorldMap", startingWorldMap(allocator), allocator);
  fresh.AddMember("gamedata", gamedata, allocator);

  Value heroes(kObjectType);
  heroes.AddMember("property1", startingHero(10001, allocator), allocator);
  heroes.AddMember("property2", startingHero(11001, allocator), allocator);
  fresh.AddMember("property", heroes, allocator);
  Swap(fresh);
}

std::string DataBase::serialize() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

bool DataBase::writeDB() {
  if (IsNull()) {
    engine::logWarning("myDB.json: nothing to save before the save is read");
    return false;
  }
  // Cleared before the write, so a direct writeDB() during a frame also covers the queued one: the
  // callback finds nothing pending and skips it. A failed write is not repeated by the callback
  // either; the next save writes the whole document again.
  unsavedChange_ = false;
  std::string text = serialize();
  bool written = false;
  if (fileLeftInPlace_) {
    engine::logWarning("myDB.json: not saved, so as not to write over the unusable save left in place");
  } else {
    // writeFileAtomically logs the reason of a failure; the document in memory stays current.
    written = engine::FileUtils::writeFileAtomically(savePath(), text);
  }
  engine::log("%s", text.c_str());
  return written;
}

bool DataBase::upDataDB() {
  engine::Director& director = engine::Director::getInstance();
  // A null document goes straight to writeDB(), which logs it and returns false, so nothing is
  // queued before the save is read.
  if (IsNull() || !director.isInFrame()) return writeDB();
  unsavedChange_ = true;
  // Five edits in one frame queue one callback and cause one write, which holds the state after
  // the last of them.
  if (!writeQueued_) {
    writeQueued_ = true;
    director.callAtFrameEnd([this] {
      // Reset before writing, so that a later edit can queue a callback of its own.
      writeQueued_ = false;
      if (unsavedChange_) writeDB();
    });
  }
  // Means that the write is pending, not that it succeeded; a failure at the end of the frame
  // shows only in the log.
  return true;
}

void DataBase::addEquip(bool isVisible, int equip_lv, int equip_num, int ID, int markID, int effectID, int effectValue,
                        const std::string& /*effectDisc*/) {
  Value* pieces = SaveAccess::gameDataArray("equipVector");
  if (!pieces) {
    engine::logError("myDB.json: equipment %d not added, the save is not read", ID);
    return;
  }
  Allocator& allocator = GetAllocator();
  // PushBack may move the array to a larger block, so references to its entries held across this
  // call become invalid.
  pieces->PushBack(equipEntry(isVisible, equip_lv, equip_num, ID, markID, effectID, effectValue, Value(0), allocator),
                   allocator);
}

void DataBase::addGoods(int goodsType, int id, int count) {
  // Tested apart from the array lookup, so that an unknown type is ignored silently while a save
  // that is not read is logged.
  if (!SaveAccess::goodsKey(goodsType)) return;
  Value* stacks = SaveAccess::goodsArray(goodsType);
  if (!stacks) {
    engine::logError("myDB.json: goods %d not added, the save is not read", id);
    return;
  }
  // Appends without looking for a stack of the same id; adding an id that is already present gives
  // a second entry.
  stacks->PushBack(pair(id, count, GetAllocator()), GetAllocator());
}
