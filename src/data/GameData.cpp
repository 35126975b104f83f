/*
 * Builds the run's lists of equipment, goods stacks, skills, missions and stages from the save
 * document and the tables, then keeps memory and save in step. initVector does the building once,
 * until clearVector empties the lists again. Later changes to currencies, pieces and stacks alter
 * both the object in memory and its save entry, and then call upDataDB. The goods calls go through
 * withStacks, which picks the list for a goods type, so gems, items and chips share the same
 * template code.
 */
#include "data/GameData.h"

#include <algorithm>
#include <cstdint>

#include "data/ChipLoad.h"
#include "data/DataBase.h"
#include "data/EquipLoad.h"
#include "data/GemLoad.h"
#include "data/Global.h"
#include "data/GoodsType.h"
#include "data/ItemLoad.h"
#include "data/MissionLoad.h"
#include "data/Property.h"
#include "data/RecordLookup.h"
#include "data/SaveAccess.h"
#include "data/SkillLoad.h"
#include "data/WorldMapLoad.h"
#include "engine/platform/Log.h"

namespace {

using rapidjson::SizeType;
using rapidjson::Value;

// The first object of a list (stacks, skills) with that id.
template <class T>
T* findById(const engine::Vector<T*>& list, int id) {
  for (T* object : list) {
    if (object->getID() == id) return object;
  }
  return nullptr;
}

// An id has a meaning only together with its goods type, since each type has its own table. Null
// stands both for an unknown type and for an id that the table lacks.
const GoodsBase* findGoodsRecord(int goodsType, int id) {
  switch (goodsType) {
    case GOODS_TYPE_EQUIP:
      return findRecordById(*EquipLoad::getInstance(), id);
    case GOODS_TYPE_GEM:
      return findRecordById(*GemLoad::getInstance(), id);
    case GOODS_TYPE_ITEM:
      return findRecordById(*ItemLoad::getInstance(), id);
    case GOODS_TYPE_CHIP:
      return findRecordById(*ChipLoad::getInstance(), id);
    default:
      return nullptr;
  }
}

// Sets the count of every entry of that id; false when no entry has it.
bool setEntryCounts(Value& entries, int id, int count) {
  bool found = false;
  for (auto& entry : entries.GetArray()) {
    if (SaveAccess::isIntPair(entry) && entry[0].GetInt() == id) {
      entry[1].SetInt(count);
      found = true;
    }
  }
  return found;
}

void removeEntries(Value& entries, int id) {
  // The index advances only when nothing is erased, because Erase moves the later entries down.
  // With matches at 1 and 2, index 1 is examined twice and both entries go.
  for (SizeType i = 0; i < entries.Size();) {
    const Value& entry = entries[i];
    if (SaveAccess::isIntPair(entry) && entry[0].GetInt() == id) {
      entries.Erase(entries.Begin() + i);
    } else {
      ++i;
    }
  }
}

template <class Stack>
void addToStacks(engine::Vector<Stack*>& list, int goodsType, int id, int count) {
  // Memory changes first, and the save then receives stack->getNum() instead of count. A limit
  // that the stack applies to its number therefore reaches the entry as well.
  DataBase* save = DataBase::getInstance();
  Value* entries = SaveAccess::goodsArray(goodsType);
  Stack* stack = findById(list, id);
  if (!stack) {
    stack = Stack::create(id);
    if (!stack) {
      engine::logWarning("addGoods: the table of goods type %d has no id %d; nothing added", goodsType, id);
      return;
    }
    stack->addNum(count);
    list.pushBack(stack);
    if (entries) save->addGoods(goodsType, id, stack->getNum());
  } else {
    stack->addNum(count);
    // A held stack may have no entry: removeFromStacks erases it when the count runs out, and
    // keepWornGems lists gems without writing one. setEntryCounts then returns false and a new
    // entry is added.
    if (entries && !setEntryCounts(*entries, id, stack->getNum())) save->addGoods(goodsType, id, stack->getNum());
  }
  if (!entries) engine::logWarning("myDB.json: gamedata.%s is not an array; goods %d changed in memory only",
                                   SaveAccess::goodsKey(goodsType), id);
  save->upDataDB();
}

template <class Stack>
void removeFromStacks(engine::Vector<Stack*>& list, int goodsType, int id, int count) {
  Stack* stack = findById(list, id);
  if (!stack) {
    engine::logWarning("removeGoods: no stack of goods type %d id %d is held; nothing removed", goodsType, id);
    return;
  }
  stack->subNum(count);
  if (Value* entries = SaveAccess::goodsArray(goodsType)) {
    if (stack->getNum() > 0) {
      // A stack still held always has its entry, even when something took the entry away.
      if (!setEntryCounts(*entries, id, stack->getNum())) {
        DataBase::getInstance()->addGoods(goodsType, id, stack->getNum());
      }
    } else {
      // Only the save entry goes. The stack object stays in the list, where a later addToStacks
      // finds it and has its entry written again.
      removeEntries(*entries, id);
    }
  } else {
    engine::logWarning("myDB.json: gamedata.%s is not an array; goods %d changed in memory only",
                       SaveAccess::goodsKey(goodsType), id);
  }
  DataBase::getInstance()->upDataDB();
}

// Builds one kind's stacks from its save array. The save is brought in step where memory cannot
// follow it: a count above "stock" is written back capped, and a second entry of an id already
// read is folded into the first. Entries of ids the table lacks stay as they are. Returns
// whether the document changed.
template <class Stack>
bool readStacks(engine::Vector<Stack*>& list, int goodsType) {
  const char* key = SaveAccess::goodsKey(goodsType);
  Value* member = SaveAccess::gameDataMember(key);
  // An absent or null member counts as holding nothing and passes silently; another wrong type is
  // logged.
  if (!member || member->IsNull()) return false;
  if (!member->IsArray()) {
    engine::logWarning("myDB.json: gamedata.%s is not an array; no stacks read from it", key);
    return false;
  }
  bool changed = false;
  for (SizeType i = 0; i < member->Size();) {
    Value& entry = (*member)[i];
    if (!SaveAccess::isIntPair(entry)) {
      engine::logWarning("myDB.json: gamedata.%s[%u] is not [id, count]; skipped", key, i);
      ++i;
      continue;
    }
    // Copied out because the Erase below shifts the array, after which the reference entry shows
    // the following element.
    const int id = entry[0].GetInt();
    const int count = entry[1].GetInt();
    // Folds a repeated id into the stack built earlier. With [5, 3] and later [5, 4], the stack
    // goes from 3 to 7 if it can hold that many, the second entry is erased and the first is set
    // to 7. The index stays, since the next entry has moved into this place.
    if (Stack* held = findById(list, id)) {
      held->addNum(count);
      member->Erase(member->Begin() + i);
      setEntryCounts(*member, id, held->getNum());
      engine::logWarning("myDB.json: gamedata.%s holds id %d twice; the entries are merged into %d", key, id,
                         held->getNum());
      changed = true;
      continue;
    }
    Stack* stack = Stack::create(id);
    if (!stack) {
      engine::logWarning("myDB.json: gamedata.%s[%u] names id %d, which its table lacks; skipped", key, i, id);
      ++i;
      continue;
    }
    stack->addNum(count);
    list.pushBack(stack);
    // A difference means that the stack did not take the whole count. A saved 120 against a limit
    // of 99 leaves 99, so the entry is rewritten to 99 and the change is reported to the caller.
    if (stack->getNum() != count) {
      engine::logWarning("myDB.json: gamedata.%s[%u] holds %d of id %d, more than a stack holds; kept %d", key, i,
                         count, id, stack->getNum());
      entry[1].SetInt(stack->getNum());
      changed = true;
    }
    ++i;
  }
  return changed;
}

void readSkillList(const Property* hero, const char* key, engine::Vector<Skill*>& list) {
  if (!hero || !hero->getRecord()) {
    engine::logError("GameData: the skills of %s are not built, its hero is not bound", key);
    return;
  }
  Value* levels = SaveAccess::gameDataArray(key);
  // The hero's skill positions decide which skills exist; the save supplies only their levels.
  // Without a level array the skills are still built, at the level they are created with.
  for (int i = 0; i < Property::SKILL_COUNT; ++i) {
    const int id = hero->getSkillID(i);
    Skill* skill = Skill::create(id);
    if (!skill) {
      engine::logWarning("skill.json has no skill %d (position %d of hero %d); skipped", id, i, hero->getHeroKind());
      // A skipped skill leaves no gap, so the index in the list can differ from the position on
      // the hero. Look skills up by id, as getHeroSkill does.
      continue;
    }
    if (levels) {
      // The loop runs on after a match, so with several entries for one id the last level stands.
      for (const auto& entry : levels->GetArray()) {
        if (SaveAccess::isIntPair(entry) && entry[0].GetInt() == id) skill->setLv(entry[1].GetInt());
      }
    }
    list.pushBack(skill);
  }
  if (!levels) return;
  // This second pass only reports saved skills that the table lacks; it changes neither list nor
  // save.
  for (SizeType j = 0; j < levels->Size(); ++j) {
    const Value& entry = (*levels)[j];
    if (SaveAccess::isIntPair(entry) && !findRecordById(*SkillLoad::getInstance(), entry[0].GetInt())) {
      engine::logWarning("myDB.json: gamedata.%s[%u] names skill %d, which skill.json lacks; left as it is", key, j,
                         entry[0].GetInt());
    }
  }
}

}  // namespace

GameData* GameData::getInstance() {
  static GameData* instance = new GameData();
  return instance;
}

// The readers append to the lists, so a second build without clearVector would double them; the
// loaded flag prevents that. A false return leaves the flag unset, and a later call can try again.
bool GameData::initVector() {
  if (isLoaded) return true;
  if (!SaveAccess::gameDataMember("currentGold")) {
    engine::logError("GameData: the save document is not read; nothing is built");
    return false;
  }
  readCurrencies();
  const bool levelsRepaired = readEquipment();
  // readGoods stands on the left so that it runs in either case; with the operands swapped, a
  // repaired level would skip reading the stacks. One save then covers both kinds of repair.
  if (readGoods() || levelsRepaired) DataBase::getInstance()->upDataDB();
  // Has to follow readGoods, because it looks for each worn gem in the finished gemList.
  keepWornGems();
  readSkills();
  readMissions();
  readStages();
  isLoaded = true;
  return true;
}

// Limits the amounts in memory without touching the document: a saved -5 is held as 0, as is a
// value that is not an integer.
void GameData::readCurrencies() {
  Value* gold = SaveAccess::gameDataMember("currentGold");
  Value* diamond = SaveAccess::gameDataMember("currentDiamond");
  currentGold = gold && gold->IsInt() ? std::clamp(gold->GetInt(), 0, CURRENCY_MAX) : 0;
  currentDiamond = diamond && diamond->IsInt() ? std::clamp(diamond->GetInt(), 0, CURRENCY_MAX) : 0;
}

bool GameData::readEquipment() {
  Value* pieces = SaveAccess::gameDataMember("equipVector");
  if (!pieces || pieces->IsNull()) return false;
  if (!pieces->IsArray()) {
    engine::logWarning("myDB.json: gamedata.equipVector is not an array; no equipment read");
    return false;
  }
  bool changed = false;
  for (SizeType i = 0; i < pieces->Size(); ++i) {
    // Read before the piece is made, because createEquip may itself rewrite the level in the
    // entry. A saved 12 yields a piece at level 9, and the comparison below reveals the repair.
    int savedLevel = 0;
    SaveAccess::readInt((*pieces)[i], "equip_lv", savedLevel);
    Equip* piece = Equip::createEquip(static_cast<int>(i));
    if (!piece) continue;
    equipList.pushBack(piece);
    changed = changed || piece->getLv() != savedLevel;
  }
  // The call comes first so that it still runs when a level has already been changed.
  return hideWornPieces() || changed;
}

bool GameData::hideWornPieces() {
  bool changed = false;
  const Global* global = Global::getInstance();
  for (const Property* hero : {global->heroProperty1, global->heroProperty2}) {
    for (int slot = 0; hero != nullptr && slot < Property::SLOT_COUNT; ++slot) {
      Equip* worn = hero->getEquip(slot);
      if (worn == nullptr || !worn->getVisible()) continue;
      engine::logWarning("myDB.json: equipment %d/%d is worn but saved as free; it is listed as worn", worn->getID(),
                         worn->getMarkID());
      // Uses setVisible and edits the entry by hand, since updateVisible would save once per
      // piece; initVector saves once for all of them.
      worn->setVisible(false);
      if (Value* entry = SaveAccess::equipEntry(worn->getID(), worn->getMarkID()); entry && entry->HasMember("isVisible")) {
        (*entry)["isVisible"].SetBool(false);
      }
      changed = true;
    }
  }
  return changed;
}

bool GameData::readGoods() {
  bool changed = false;
  // The order of the save's members: items, gems, chips.
  for (int goodsType : {GOODS_TYPE_ITEM, GOODS_TYPE_GEM, GOODS_TYPE_CHIP}) {
    // readStacks is on the left of the || so that each kind is read even after an earlier one
    // reported a change.
    withStacks(goodsType, [&](auto& list) { changed = readStacks(list, goodsType) || changed; });
  }
  return changed;
}

// A gem can sit in a slot while no stack of it is saved, and readGoods then builds nothing for it.
// Such a gem gets a stack in gemList here, with nothing added to its count and no save entry. Id
// -1 is passed over, and two slots with the same gem share one stack, as the second finds the
// first's.
void GameData::keepWornGems() {
  const Global* global = Global::getInstance();
  for (const Property* hero : {global->heroProperty1, global->heroProperty2}) {
    for (int slot = 0; hero != nullptr && slot < Property::SLOT_COUNT; ++slot) {
      const int id = hero->getGemID(slot);
      if (id == -1 || findById(gemList, id) != nullptr) continue;
      Gem* stack = Gem::create(id);
      if (stack == nullptr) {
        engine::logWarning("myDB.json: gem slot %d of hero %d holds gem %d, which gem.json lacks", slot,
                           hero->getHeroKind(), id);
        continue;
      }
      gemList.pushBack(stack);
    }
  }
}

void GameData::readSkills() {
  Global* global = Global::getInstance();
  readSkillList(global->heroProperty1, "hero1stSkillVector", hero1SkillList);
  readSkillList(global->heroProperty2, "hero2ndSkillVector", hero2SkillList);
}

void GameData::readStages() {
  for (const auto& row : *WorldMapLoad::getInstance()) {
    if (WorldMap* stage = WorldMap::create(row->sceneId, row->stageId, row->difficulty)) stageList.pushBack(stage);
  }
}

void GameData::readMissions() {
  for (const auto& row : *MissionLoad::getInstance()) missionList.pushBack(Mission::create(row->missionId));
}

// Resetting the flag lets initVector build afresh. The currencies keep their values until then,
// when readCurrencies overwrites them.
void GameData::clearVector() {
  equipList.clear();
  itemList.clear();
  gemList.clear();
  chipList.clear();
  hero1SkillList.clear();
  hero2SkillList.clear();
  stageList.clear();
  missionList.clear();
  isLoaded = false;
}

int GameData::changeCurrency(int held, int delta, const char* key) {
  // The sum is formed in 64 bits so that it cannot overflow before the clamp. With 100 held, a
  // delta of -150 gives 0, and a gain beyond CURRENCY_MAX stops there.
  const int value = static_cast<int>(std::clamp<int64_t>(int64_t{held} + delta, 0, CURRENCY_MAX));
  Value* member = SaveAccess::gameDataMember(key);
  if (member) {
    member->SetInt(value);
  } else {
    engine::logWarning("myDB.json: gamedata.%s is missing; the amount is kept in memory only", key);
  }
  DataBase::getInstance()->upDataDB();
  return value;
}

// Despite the name, the argument is a change and not a new balance: setGold(-30) with 100 held
// leaves 70.
void GameData::setGold(int delta) { currentGold = changeCurrency(currentGold, delta, "currentGold"); }

void GameData::setDiamond(int delta) { currentDiamond = changeCurrency(currentDiamond, delta, "currentDiamond"); }

// Badges have no field of their own. They are an ordinary item stack, so adding or removing goods
// of that id changes this number.
int GameData::getCurrentBadge() const {
  Item* badge = findById(itemList, BADGE_ITEM_ID);
  return badge ? badge->getNum() : 0;
}

const GoodsBase* GameData::getGoodsRecord(int goodsType, int id) { return findGoodsRecord(goodsType, id); }

// Unknown goods give an empty text here and in getGoodsIconID, and 0 in getGoodsGrade. Equipment
// is accepted too, unlike in addGoods.
std::string GameData::getGoodsName(int goodsType, int id) const {
  const GoodsBase* record = findGoodsRecord(goodsType, id);
  return record ? record->name : std::string();
}

std::string GameData::getGoodsIconID(int goodsType, int id) const {
  const GoodsBase* record = findGoodsRecord(goodsType, id);
  return record ? record->iconId : std::string();
}

int GameData::getGoodsGrade(int goodsType, int id) const {
  const GoodsBase* record = findGoodsRecord(goodsType, id);
  return record ? record->grade : 0;
}

Skill* GameData::getHeroSkill(int heroKind, int skillId) const {
  // Kinds other than 0 and 1 have no list and give null, the same answer as for a skill the hero
  // lacks.
  const engine::Vector<Skill*>* list = heroKind == 0 ? &hero1SkillList : heroKind == 1 ? &hero2SkillList : nullptr;
  if (!list) return nullptr;
  return findById(*list, skillId);
}

Equip* GameData::addEquip(int equipId) {
  Equip* piece = Equip::create(equipId);
  if (!piece) {
    engine::logWarning("addEquip: equip.json has no equipment %d; nothing added", equipId);
    return nullptr;
  }
  // The piece must be listed before another of its id is made, since Equip::create derives the
  // next markID from equipList: with marks 1 and 3 held, the new one gets 4.
  equipList.pushBack(piece);
  DataBase* save = DataBase::getInstance();
  // The rolled effect id and value are written as well, because a restored piece reads them back
  // instead of rolling again.
  save->addEquip(piece->getVisible(), piece->getLv(), piece->getNum(), piece->getID(), piece->getMarkID(),
                 piece->getEffectID(), piece->getEffectValue(), piece->getEffectDisc());
  save->upDataDB();
  return piece;
}

// A markID of 0 or more names one exact piece, while -1 takes the piece with the lowest mark: of
// marks 4, 2 and 7 it removes 2. Values below -1 are refused.
bool GameData::removeEquip(int equipId, int markID) {
  if (markID < -1) return false;
  long found = -1;
  for (size_t i = 0; i < equipList.size(); ++i) {
    const Equip* piece = equipList.at(i);
    if (piece->getID() != equipId) continue;
    if (markID >= 0 && piece->getMarkID() == markID) {
      found = static_cast<long>(i);
      break;
    }
    // The found < 0 test comes first because equipList.at(found) needs a valid index.
    if (markID == -1 && (found < 0 || piece->getMarkID() < equipList.at(static_cast<size_t>(found))->getMarkID())) {
      found = static_cast<long>(i);
    }
  }
  if (found < 0) {
    engine::logWarning("removeEquip: no piece %d with markID %d is held; nothing removed", equipId, markID);
    return false;
  }
  // Kept in a local because the piece may be gone after the erase, while the save entry is still
  // to be found by this mark.
  const int removedMark = equipList.at(static_cast<size_t>(found))->getMarkID();
  equipList.erase(static_cast<size_t>(found));
  if (Value* entry = SaveAccess::equipEntry(equipId, removedMark)) {
    SaveAccess::gameDataArray("equipVector")->Erase(entry);
  }
  DataBase::getInstance()->upDataDB();
  return true;
}

void GameData::addGoods(int goodsType, int id, int count) {
  // The lambda is generic because each kind's list has its own element type. Equipment does not
  // pass through here; addEquip handles it.
  auto add = [&](auto& list) { addToStacks(list, goodsType, id, count); };
  if (!withStacks(goodsType, add)) {
    engine::logWarning("addGoods: goods type %d is not a gem, item or chip; nothing added", goodsType);
  }
}

void GameData::removeGoods(int goodsType, int id, int count) {
  auto remove = [&](auto& list) { removeFromStacks(list, goodsType, id, count); };
  // A type that withStacks does not accept leaves both memory and save unchanged.
  if (!withStacks(goodsType, remove)) {
    engine::logWarning("removeGoods: goods type %d is not a gem, item or chip; nothing removed", goodsType);
  }
}
