#pragma once
// What the player owns while the game runs: equipment pieces, gem, item and chip stacks, both
// heroes' skills, the world-map stages, the items taken into the coming battle, gold and
// diamonds. Built once per run from the save document and the tables; every add, remove and set
// operation changes the save document in the same call and saves at once. The town builds it,
// the currency bar, the results screen and the menu windows change it, the hero statistics read
// it. Edits that callers make directly on the lists change memory only.

#include <string>

#include "data/Chip.h"
#include "data/Equip.h"
#include "data/Gem.h"
#include "data/GoodsType.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/Skill.h"
#include "data/WorldMap.h"
#include "engine/base/Vector.h"

class GameData {
 public:
  static constexpr int CURRENCY_MAX = 999999999;

  // The one GameData; created on the first call, never destroyed.
  static GameData* getInstance();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // Builds the collections from the save document and the tables, once: later calls find
  // isLoaded set and change nothing. Needs the save read, the tables loaded and both heroes'
  // Property bound to their records (the skill ids come from them). False, with nothing built,
  // when the save document has not been read.
  bool initVector();
  // Empties every list but battleItemList and clears isLoaded, so initVector builds again.
  void clearVector();

  int getCurrentGold() const { return currentGold; }
  int getCurrentDiamond() const { return currentDiamond; }
  // Add delta (negative to spend), keep the result within 0..CURRENCY_MAX, store it in the
  // save and save. No payment is refused: callers test the balance before they charge.
  void setGold(int delta);
  void setDiamond(int delta);

  // The count of the first item stack of the star-up stone (1003), 0 when none is held.
  int getCurrentBadge() const;
  // "name", "iconId" and "grade" of the record of that GoodsType (0..3) and id; the empty text
  // or 0 for another type or an id the table lacks.
  std::string getGoodsName(int goodsType, int id) const;
  std::string getGoodsIconID(int goodsType, int id) const;
  int getGoodsGrade(int goodsType, int id) const;
  // The table record of that GoodsType and id, or null as above.
  static const GoodsBase* getGoodsRecord(int goodsType, int id);
  // The first skill with that id of hero kind 0 or 1; null otherwise.
  Skill* getHeroSkill(int heroKind, int skillId) const;

  // A new piece of that id (next markID, effect rolled) appended to equipList and to the
  // save's "equipVector", then saved. Returns the piece; null, with nothing changed, when
  // "equip.json" has no such id.
  Equip* addEquip(int equipId);
  // Removes the piece (equipId, markID) and its save entry and saves; markID -1 takes the piece
  // of that id with the lowest markID. False, with nothing changed, when no piece matches.
  bool removeEquip(int equipId, int markID);
  // count more of the gem (1), item (2) or chip (3) of that id, capped at the record's "stock";
  // the stack is made when none is held. The save entry follows; saved.
  void addGoods(int goodsType, int id, int count);
  // count fewer, not below 0; the stack stays listed at 0 while its save entry goes. Nothing
  // happens when no stack of that id is held.
  void removeGoods(int goodsType, int id, int count);

  // Owned pieces: the save's entries in save order, then pieces added during the run.
  engine::Vector<Equip*> equipList;
  engine::Vector<Item*> itemList;
  engine::Vector<Gem*> gemList;
  engine::Vector<Chip*> chipList;
  // The twelve skills of hero kind 0 and of kind 1, in the order of the hero record's list.
  engine::Vector<Skill*> hero1SkillList;
  engine::Vector<Skill*> hero2SkillList;
  // One stage per "worldmap.json" row, in table order.
  engine::Vector<WorldMap*> stageList;
  // One mission per "mission.json" row, in table order.
  engine::Vector<Mission*> missionList;
  // Items taken into the coming battle; the pre-battle screen fills and empties it.
  engine::Vector<Item*> battleItemList;

  // Mission shown in the mission window; the town copies it from the save at every build.
  int showMissionId = 0;
  // While set, button handlers log their touch phases; the town clears it.
  bool touchLogOn = false;
  int currentDiamond = 0;
  int currentGold = 0;
  bool isLoaded = false;

 private:
  GameData() = default;
  void readCurrencies();
  // Each returns whether the save document was brought in step with memory (and needs saving).
  bool readEquipment();
  // A piece a hero wears is never listed as free, whatever an older save says of its
  // "isVisible"; the save entry follows.
  bool hideWornPieces();
  bool readGoods();
  // A worn gem whose stack ran out has no save entry (the save keeps no empty stacks): its
  // stack comes back at 0 so that the slot still finds it.
  void keepWornGems();
  void readSkills();
  void readStages();
  void readMissions();
  int changeCurrency(int held, int delta, const char* key);
  // Runs action on the stack list of a GoodsType 1..3; false for any other type.
  template <class Action>
  bool withStacks(int goodsType, Action&& action) {
    switch (goodsType) {
      case GOODS_TYPE_GEM:
        action(gemList);
        return true;
      case GOODS_TYPE_ITEM:
        action(itemList);
        return true;
      case GOODS_TYPE_CHIP:
        action(chipList);
        return true;
      default:
        return false;
    }
  }
};
