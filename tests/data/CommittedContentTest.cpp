/*
 * Checks the committed data tables and stage maps against each other, so that an edit to one that
 * breaks another fails here. The fixture loads the tables once for the suite, and each test then
 * walks the loader singletons without changing them. References by id go through findById and
 * goodsExists, while questions of which stage drops what go through an index built from stages,
 * monsters, boss and drop tables. The last two tests leave the tables for the map files, the final
 * one reading tile keys to see that the rooms of each stage can be played on its maps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/results/GameWinLayer.h"
#include "data/BossLoad.h"
#include "data/BraceScanner.h"
#include "data/ChipLoad.h"
#include "data/DataTestSupport.h"
#include "data/DropLoad.h"
#include "data/DungeonsLoad.h"
#include "data/EnemyLoad.h"
#include "data/EquipLoad.h"
#include "data/GoodsType.h"
#include "data/GemLoad.h"
#include "data/HeroLoad.h"
#include "data/ItemLoad.h"
#include "data/MissionLoad.h"
#include "data/SharedConstants.h"
#include "data/SkillLoad.h"
#include "data/WeaponEffectLoad.h"
#include "data/WorldMapLoad.h"
#include "engine/base/RefPtr.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXTiledMap.h"
#include "support/LogCapture.h"

namespace {

using Stage = std::tuple<int, int, int>;  // difficulty, chapter, stage, as goods sources name them
using Goods = std::pair<int, int>;        // GoodsType, id
// The entries of a drop table the results screen grants as won goods.
constexpr size_t GOODS_ENTRIES = GameWinLayer::WON_GOODS_ENTRIES;

// Scans the table from the front and returns the first record with the id, or null. The record
// still belongs to the loader, so the pointer must not be used after the loader is cleared.
template <class Loader>
const auto* findById(int id) {
  for (const auto& record : *Loader::getInstance()) {
    if (record->id == id) return record.get();
  }
  // The cast gives both returns the same type; a bare nullptr would leave the return type
  // undeducible.
  return static_cast<decltype(Loader::getInstance()->at(0))>(nullptr);
}

// The goods type picks the table to search, since an id means something only within its type. An
// unknown type counts as goods that do not exist.
bool goodsExists(int goodsType, int id) {
  switch (goodsType) {
    case 0: return findById<EquipLoad>(id) != nullptr;
    case 1: return findById<GemLoad>(id) != nullptr;
    case 2: return findById<ItemLoad>(id) != nullptr;
    case 3: return findById<ChipLoad>(id) != nullptr;
    default: return false;
  }
}

// Blank lines and lines starting with '#' are skipped. A list that cannot be opened comes back
// empty, which the room test reports, as no map name is then known.
std::vector<std::string> stageMapNames() {
  std::vector<std::string> names;
  std::ifstream in(std::string(KIVOTRA_SOURCE_DIR) + "/tools/stage_maps.txt");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return names;
}

// The committed tables, loaded once for the suite the way the town loads them.
class CommittedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The loaders are singletons, so records left by earlier tests must go before the committed
    // ones are read.
    datatest::clearAllLoaders();
    scope_ = new datatest::AssetRootScope(KIVOTRA_ASSETS_DIR);
    testsupport::LogCapture logs;
    // The &= runs each loader even after one has failed, so the captured log covers all of them.
    for (const datatest::LoaderCase& loader : datatest::allLoaders()) loaded_ &= loader.load();
    loadLog_ = logs.lines();
  }
  static void TearDownTestSuite() {
    datatest::clearAllLoaders();
    delete scope_;
    scope_ = nullptr;
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a table that did not load
    // shows up as that and not as a string of missing records.
    ASSERT_TRUE(loaded_);
    // Any line logged while loading fails the suite too, even when each loader reported success.
    ASSERT_TRUE(loadLog_.empty()) << loadLog_.front();
  }

  // The drop tables a stage can yield from: its box kinds, its monsters and, with a boss room,
  // the boss.
  static std::set<int> stageDropTables(const DungeonsBase& stage) {
    std::set<int> tables(stage.dropID.begin(), stage.dropID.end());
    for (int room = 0; room < stage.room; ++room) {
      // Room types 2 and 3 are both boss rooms, and either adds the table of the first boss
      // record. The set keeps a table once however many rooms lead to it.
      if (stage.roomTypeArray[room] >= 2) tables.insert(BossLoad::getInstance()->at(0)->drop);
      for (const SpawnEntry& entry : stage.enemyConfigArray[room]) {
        // An unknown monster is passed over here; StageRoomsSpawnExistingMonstersAndBoxesCanYield
        // reports it.
        if (const EnemyBase* enemy = findById<EnemyLoad>(entry[0])) tables.insert(enemy->drop);
      }
    }
    return tables;
  }

  // Turns the drop data round, from stage to goods into goods to stages. If stage 2 of chapter 1
  // at difficulty 3 can drop item 1001, the entry for {2, 1001} holds {3, 1, 2}.
  static std::map<Goods, std::set<Stage>> stagesYieldingGoods() {
    std::map<Goods, std::set<Stage>> yields;
    for (const auto& stage : *DungeonsLoad::getInstance()) {
      for (int dropId : stageDropTables(*stage)) {
        if (const DropBase* drop = findById<DropLoad>(dropId)) {
          // Only the first entries of a table are ever granted as goods.
          for (size_t i = 0; i < drop->dropArray.size() && i < GOODS_ENTRIES; ++i) {
            const DropConfig& config = drop->dropArray[i];
            // The order difficulty, chapter, stage has to match the order in the goods rows'
            // sources, or the lookups in expectSourcesYield miss.
            yields[{config[0], config[1]}].insert({stage->difficulty, stage->sceneId, stage->stageId});
          }
        }
      }
    }
    return yields;
  }

  // Static because googletest builds a new fixture object for each test, while the tables are
  // loaded once for all of them.
  static inline datatest::AssetRootScope* scope_ = nullptr;
  static inline bool loaded_ = true;
  static inline std::vector<std::string> loadLog_;
};

template <class Loader>
void expectUniqueIds(const char* table) {
  std::set<int> ids;
  // The insertion reports false for an id already seen, and the loop goes on, so each repeat is
  // named.
  for (const auto& record : *Loader::getInstance()) EXPECT_TRUE(ids.insert(record->id).second) << table << " id " << record->id;
}

TEST_F(CommittedContent, IdsAreUniqueWithinEachTable) {
  expectUniqueIds<HeroLoad>("hero");
  expectUniqueIds<EnemyLoad>("enemy");
  expectUniqueIds<BossLoad>("enemyboss");
  expectUniqueIds<SkillLoad>("skill");
  expectUniqueIds<EquipLoad>("equip");
  expectUniqueIds<GemLoad>("gem");
  expectUniqueIds<ItemLoad>("item");
  expectUniqueIds<ChipLoad>("chip");
  expectUniqueIds<DropLoad>("drop");
  // Missions are keyed by missionId, and layouts and map flags by difficulty, chapter and stage
  // together, so these three tables cannot use expectUniqueIds.
  std::set<int> missions;
  for (const auto& m : *MissionLoad::getInstance()) EXPECT_TRUE(missions.insert(m->missionId).second);
  std::set<Stage> stages;
  for (const auto& d : *DungeonsLoad::getInstance()) {
    EXPECT_TRUE(stages.insert({d->difficulty, d->sceneId, d->stageId}).second);
  }
  std::set<Stage> flags;
  for (const auto& w : *WorldMapLoad::getInstance()) EXPECT_TRUE(flags.insert({w->difficulty, w->sceneId, w->stageId}).second);
}

TEST_F(CommittedContent, HeroesNameTheirTwelveSkills) {
  for (int kind = 0; kind < 2; ++kind) {
    const HeroBase* hero = findById<HeroLoad>(kind);
    ASSERT_NE(hero, nullptr) << kind;
    // Hero 0 owns skills 110001 to 110012 and hero 1 owns 120001 to 120012, listed in rising
    // order.
    int first = kind == 0 ? 110001 : 120001;
    for (int n = 0; n < 12; ++n) {
      EXPECT_EQ(hero->skillIDArray[n], first + n);
      const SkillBase* skill = findById<SkillLoad>(first + n);
      ASSERT_NE(skill, nullptr) << first + n;
      EXPECT_GE(skill->maxLevel, 1);
      // The skill book fills "#" in every description and "$" only for these skills.
      static const std::set<int> withSecondNumber = {110004, 110006, 110007, 110008, 110011, 120010};
      EXPECT_NE(skill->disc.find('#'), std::string::npos) << skill->id;
      // Comparing the two truth values catches both a listed skill without its "$" and an unlisted
      // one that has it.
      EXPECT_EQ(skill->disc.find('$') != std::string::npos, withSecondNumber.count(skill->id) == 1) << skill->id;
    }
  }
}

TEST_F(CommittedContent, TenMonsterKindsInThreeGradesAndTheBoss) {
  for (int id = 0; id < 30; ++id) {
    const EnemyBase* enemy = findById<EnemyLoad>(id);
    ASSERT_NE(enemy, nullptr) << id;
    // The last digit of the id is the kind and the tens are the grade: monster 27 is kind 7, so it
    // must be a flyer of type 1 that uses "e07", as do 7 and 17.
    int kind = id % 10;
    bool flyer = kind == 0 || kind == 5 || kind == 7;
    EXPECT_EQ(enemy->type, flyer ? 1 : 0) << id;
    EXPECT_EQ(enemy->jason, "e0" + std::to_string(kind)) << id;
    EXPECT_GT(enemy->initHp, 0) << id;
    EXPECT_NE(findById<DropLoad>(enemy->drop), nullptr) << id;
  }
  const BossBase* boss = findById<BossLoad>(0);
  ASSERT_NE(boss, nullptr);
  EXPECT_NE(findById<DropLoad>(boss->drop), nullptr);
}

TEST_F(CommittedContent, DropTablesRiseAndNameExistingGoods) {
  for (const auto& drop : *DropLoad::getInstance()) {
    // Starts again for each table, and the rise is strict: 200, 500, 1000 passes, while 200, 200
    // fails, as does a first value of 0.
    int previous = 0;
    ASSERT_GT(drop->dropCount, 0) << drop->id;
    for (const DropConfig& config : drop->dropArray) {
      EXPECT_GT(config[2], previous) << drop->id;
      EXPECT_LE(config[2], 1000) << drop->id;
      previous = config[2];
      EXPECT_TRUE(goodsExists(config[0], config[1])) << drop->id << ": " << config[0] << "/" << config[1];
    }
  }
}

TEST_F(CommittedContent, DropTablesHoldTheirGoodsInTheEntriesTheResultsScreenGrants) {
  for (const auto& drop : *DropLoad::getInstance()) {
    // Goods beyond this index would never be granted. Entries of other types may stand there, and
    // a table no longer than GOODS_ENTRIES has nothing to check.
    for (size_t i = GOODS_ENTRIES; i < drop->dropArray.size(); ++i) {
      const int type = drop->dropArray[i][0];
      EXPECT_FALSE(type >= GOODS_TYPE_EQUIP && type <= GOODS_TYPE_CHIP)
          << "drop " << drop->id << " holds goods " << type << "/" << drop->dropArray[i][1] << " at index " << i;
    }
  }
}

TEST_F(CommittedContent, GoodsTheGameNamesExist) {
  for (int id : {10001, 11001}) EXPECT_NE(findById<EquipLoad>(id), nullptr) << id;
  for (int id = 1001; id <= 1010; ++id) EXPECT_NE(findById<ItemLoad>(id), nullptr) << id;
  for (int id = 9001; id <= 9032; ++id) EXPECT_NE(findById<GemLoad>(id), nullptr) << id;
  EXPECT_EQ(findById<EquipLoad>(10001)->type, 0);
  EXPECT_EQ(findById<EquipLoad>(11001)->type, 1);
}

TEST_F(CommittedContent, EquipmentSkinsAndEffectsAreInRange) {
  std::map<int, int> piecesOfType;
  for (const auto& equip : *EquipLoad::getInstance()) {
    ++piecesOfType[equip->type];
    switch (equip->type) {
      // The image id is an index into the skin list of its type. The cast turns a negative id into
      // a huge one, so that fails here as well.
      case 0: EXPECT_LT(static_cast<size_t>(equip->imageId), weaponImage10.size()) << equip->id; break;
      case 1: EXPECT_LT(static_cast<size_t>(equip->imageId), weaponImage11.size()) << equip->id; break;
      case 10: EXPECT_LT(static_cast<size_t>(equip->imageId), weaponImage20.size()) << equip->id; break;
      // Type 11 has no skin list to compare with; only the sign of its image id is checked, below.
      case 11: break;
      default: ADD_FAILURE() << equip->id << " has type " << equip->type;
    }
    EXPECT_GE(equip->imageId, 0) << equip->id;
    // An effect counts as described only when its row has a "#" in the text.
    auto hasEffect = [](int effect) {
      for (const auto& row : *WeaponEffectLoad::getInstance()) {
        if (row->effect == effect && row->disc.find('#') != std::string::npos) return true;
      }
      return false;
    };
    // Effect 1 makes minValue and maxValue a range of effect numbers: 3 to 5 needs rows for 3, 4
    // and 5. From 2 up, the effect is itself the number to look up, and lower values need no row.
    if (equip->effect == 1) {
      // Fatal, because a reversed range would run the loop below zero times and pass unnoticed.
      ASSERT_LE(equip->minValue, equip->maxValue) << equip->id;
      for (int effect = equip->minValue; effect <= equip->maxValue; ++effect) EXPECT_TRUE(hasEffect(effect)) << equip->id;
    } else if (equip->effect >= 2) {
      EXPECT_TRUE(hasEffect(equip->effect)) << equip->id;
    }
  }
  EXPECT_GE(piecesOfType[0], 2);
  EXPECT_GE(piecesOfType[1], 2);
  EXPECT_GE(piecesOfType[10], 2);
  for (const auto& row : *WeaponEffectLoad::getInstance()) EXPECT_LE(row->valueMin, row->valueMax) << row->effect;
}

TEST_F(CommittedContent, RecipesAreMadeFromGoodsThatStagesDrop) {
  auto yields = stagesYieldingGoods();
  int recipes = 0;
  for (const auto& chip : *ChipLoad::getInstance()) {
    // Only rows with isMake equal to 1 are recipes; the other chips need no product or
    // ingredients.
    if (chip->isMake != 1) continue;
    ++recipes;
    EXPECT_TRUE(goodsExists(chip->makeToType, chip->makeToId)) << chip->id;
    EXPECT_GE(chip->isReadySize, 1) << chip->id;
    EXPECT_LE(chip->isReadySize, 3) << chip->id;
    // Looking up goods that no stage drops adds an empty set to this local map, which then reads
    // as dropped nowhere. The inner parentheses keep the commas in the braces from splitting the
    // macro's argument.
    EXPECT_FALSE((yields[{3, chip->id}].empty())) << "recipe " << chip->id << " is dropped nowhere";
    // An ingredient is a goods type, an id and the number needed.
    for (const ChipIngredient& ingredient : chip->isReadyArray) {
      EXPECT_TRUE(goodsExists(ingredient[0], ingredient[1])) << chip->id;
      EXPECT_GT(ingredient[2], 0) << chip->id;
      EXPECT_FALSE((yields[{ingredient[0], ingredient[1]}].empty()))
          << chip->id << " needs " << ingredient[0] << "/" << ingredient[1] << ", which no stage drops";
    }
  }
  // Without this, a table with no recipes at all would pass.
  EXPECT_GT(recipes, 0);
}

// Each goods row's "dungeon" groups name stages that really yield it; {0,0,0} names none.
template <class Loader>
void expectSourcesYield(int goodsType, const std::map<Goods, std::set<Stage>>& yields) {
  for (const auto& goods : *Loader::getInstance()) {
    for (const GoodsSource& source : goods->dungeonArray) {
      if (source == GoodsSource{0, 0, 0}) continue;
      // The map is const, so goods missing from it are looked up with find and count as not
      // yielded.
      auto found = yields.find({goodsType, goods->id});
      bool yielded = found != yields.end() && found->second.count({source[0], source[1], source[2]}) == 1;
      EXPECT_TRUE(yielded) << goodsType << "/" << goods->id << " from " << source[0] << "," << source[1] << ","
                           << source[2];
    }
  }
}

TEST_F(CommittedContent, GoodsSourcesNameStagesThatYieldThem) {
  auto yields = stagesYieldingGoods();
  // The number passed with each loader must be the goods type goodsExists gives that table, since
  // the index is keyed by it.
  expectSourcesYield<EquipLoad>(0, yields);
  expectSourcesYield<GemLoad>(1, yields);
  expectSourcesYield<ItemLoad>(2, yields);
  expectSourcesYield<ChipLoad>(3, yields);
}

TEST_F(CommittedContent, EveryStageHasALayoutAtEveryDifficulty) {
  std::set<Stage> stages;
  for (const auto& d : *DungeonsLoad::getInstance()) stages.insert({d->difficulty, d->sceneId, d->stageId});
  // Three difficulties of four chapters of five stages make 60. With each combination found below,
  // the exact size leaves no room for a duplicate or a stray layout.
  EXPECT_EQ(DungeonsLoad::getInstance()->size(), 60u);
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
      for (int stage = 1; stage <= 5; ++stage) EXPECT_EQ(stages.count({difficulty, chapter, stage}), 1u);
    }
  }
}

TEST_F(CommittedContent, StageRoomsFollowTheRoomOrder) {
  for (const auto& d : *DungeonsLoad::getInstance()) {
    SCOPED_TRACE(::testing::Message() << "stage " << d->sceneId << "-" << d->stageId << " difficulty " << d->difficulty);
    const std::vector<int>& types = d->roomTypeArray;
    // Fatal, because the checks below index the types by room number.
    ASSERT_EQ(types.size(), static_cast<size_t>(d->room));
    EXPECT_EQ(types.front(), 0);
    // Stops one short of the last room, as each step looks at the room after it. Types 0, 1, 1, 2
    // and 0, 1, 2, 3 pass; 0, 1, 3 fails, since a hidden boss may only follow a boss room.
    for (int r = 0; r + 1 < d->room; ++r) {
      if (types[r] <= 1) {
        EXPECT_TRUE(types[r + 1] == 1 || types[r + 1] == 2) << "after room " << r;
      }
      if (types[r] == 2) {
        // r + 2 == room says that the room after this one is the last.
        EXPECT_TRUE(types[r + 1] == 3 && r + 2 == d->room) << "after boss room " << r;
      }
      EXPECT_NE(types[r], 3) << "hidden boss before the end";
      if (r > 0) {
        EXPECT_NE(types[r], 0) << "start room at " << r;
      }
    }
    EXPECT_TRUE(types.back() == 2 || types.back() == 3);
    // The hidden flag and a closing room of type 3 must come together; either one alone fails.
    EXPECT_EQ(d->isHide != 0, types.back() == 3);
    EXPECT_GT(d->zoom, 0.0f);
  }
}

TEST_F(CommittedContent, StageRoomsSpawnExistingMonstersAndBoxesCanYield) {
  std::vector<std::string> known = stageMapNames();
  std::set<std::string> used;
  for (const auto& d : *DungeonsLoad::getInstance()) {
    SCOPED_TRACE(::testing::Message() << "stage " << d->sceneId << "-" << d->stageId << " difficulty " << d->difficulty);
    int previous = 0;
    // Unlike the drop tables, these thresholds may repeat or start at 0; they only must not fall
    // or pass 100.
    for (int threshold : d->isBoxProbability) {
      EXPECT_GE(threshold, previous);
      EXPECT_LE(threshold, 100);
      previous = threshold;
    }
    for (int dropId : d->dropID) {
      const DropBase* drop = findById<DropLoad>(dropId);
      ASSERT_NE(drop, nullptr) << dropId;
      // The results screen rolls a box's table until it yields.
      ASSERT_GT(drop->dropCount, 0) << dropId;
      EXPECT_GT(drop->dropArray.back()[2], 0) << dropId;
    }
    for (int room = 0; room < d->room; ++room) {
      ASSERT_GE(d->roomMapCount[room], 1);
      for (const std::string& name : d->roomMapArray[room]) {
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << name;
        used.insert(name);
      }
      int total = 0;
      for (const SpawnEntry& entry : d->enemyConfigArray[room]) {
        EXPECT_NE(findById<EnemyLoad>(entry[0]), nullptr) << entry[0];
        EXPECT_GT(entry[1], 0);
        EXPECT_GE(entry[2], 1);
        EXPECT_LE(entry[2], 3);
        total += entry[1];
      }
      // A room without monsters may leave its limit at 0, but one with monsters has to allow at
      // least one at a time.
      if (total > 0) {
        EXPECT_GE(d->maxEnemyCountArray[room], 1) << "room " << room;
      }
      // Boss rooms may go without ordinary monsters; rooms of type 0 and 1 may not.
      if (d->roomTypeArray[room] <= 1) {
        EXPECT_GT(total, 0) << "room " << room << " has nothing to fight";
      }
    }
  }
  // Equality works both ways: a listed map that no room uses fails just as an unlisted one does.
  EXPECT_EQ(used, std::set<std::string>(known.begin(), known.end()));
}

TEST_F(CommittedContent, WorldMapListsEachChapterInStageOrder) {
  EXPECT_EQ(WorldMapLoad::getInstance()->size(), 20u);
  std::map<int, std::vector<int>> stagesOfChapter;
  for (const auto& w : *WorldMapLoad::getInstance()) {
    // Stage numbers are gathered in table order and compared as a list below, so stages in the
    // wrong order fail even when all are there. Rows of different chapters may be mixed.
    stagesOfChapter[w->sceneId].push_back(w->stageId);
    EXPECT_GE(w->type, 0);
    EXPECT_LE(w->type, 3);
    for (const GoodsPair& reward : w->rewardArray) EXPECT_TRUE(goodsExists(reward[0], reward[1])) << w->name;
  }
  for (int chapter = 1; chapter <= 4; ++chapter) {
    EXPECT_EQ(stagesOfChapter[chapter], (std::vector<int>{1, 2, 3, 4, 5})) << chapter;
  }
}

TEST_F(CommittedContent, MissionsChainByPositionAndRewardExistingGoods) {
  const MissionLoad& missions = *MissionLoad::getInstance();
  ASSERT_GT(missions.size(), 0u);
  std::set<size_t> reached;
  // nextMission is a position in the table, not a missionId, and 0 ends the chain. The loop also
  // ends on a position already seen, so a circle cannot hang the test.
  for (size_t at = 0; reached.insert(at).second;) {
    const MissionBase* mission = missions.at(at);
    ASSERT_NE(mission, nullptr) << at;
    if (mission->nextMission == 0) break;
    at = static_cast<size_t>(mission->nextMission);
  }
  // A mission that the chain from position 0 never reaches makes the set smaller than the table.
  EXPECT_EQ(reached.size(), missions.size());
  for (const auto& m : missions) {
    EXPECT_EQ(m->missionType, 1);
    EXPECT_GE(m->missionNeed, 2);
    EXPECT_LE(m->missionNeed, 5);
    // "0" stands for no item. Otherwise the text is one group of type, id and count: "{2,1001,5}"
    // is five of item 1001. readGroups always gives three values, so the indexing below holds for
    // short text too.
    if (m->gainItem != "0") {
      std::vector<int> item = BraceScanner::readGroups(m->gainItem, 1, 3);
      EXPECT_TRUE(goodsExists(item[0], item[1])) << m->gainItem;
      EXPECT_GT(item[2], 0);
    }
  }
}

TEST_F(CommittedContent, EveryStageMapHasItsFiles) {
  namespace fs = std::filesystem;
  fs::path maps = fs::path(KIVOTRA_ASSETS_DIR) / "maps";
  for (const std::string& name : stageMapNames()) {
    EXPECT_TRUE(fs::is_regular_file(maps / (name + ".tmx"))) << name;
    EXPECT_TRUE(fs::is_regular_file(maps / (name + ".json"))) << name;
  }
}

// The block-layer keys of one stage map, read the way the battle reads them.
class StageMapKeys {
 public:
  explicit StageMapKeys(const std::string& name) : map_(engine::TMXTiledMap::create(name + ".tmx")) {
    // The layer pointers stay null when the map does not load, and loaded() then says so. The
    // other methods use the pointers unchecked, so callers ask loaded() first.
    if (map_ == nullptr) return;
    block_ = map_->getLayer("block");
    ladder_ = map_->getLayer("ladder");
    base_ = map_->getLayer("base");
  }
  bool loaded() const { return map_ != nullptr && block_ != nullptr && ladder_ != nullptr && base_ != nullptr; }
  int columns() const { return static_cast<int>(map_->getMapSize().width); }
  int rows() const { return static_cast<int>(map_->getMapSize().height); }
  bool has(int x, int y, const std::string& key) const {
    // In a TMX map gid 0 marks an empty cell, which has no properties. For the rest only the
    // presence of the key counts, not its value.
    const uint32_t gid = block_->getTileGIDAt(x, y);
    if (gid == 0) return false;
    return map_->getPropertiesForGID(gid).count(key) > 0;
  }
  bool hasLadderTile(int x, int y) const { return ladder_->getTileGIDAt(x, y) != 0; }
  // Every tile carrying the key, column by column from the left, each from the top.
  std::vector<std::pair<int, int>> tilesWith(const std::string& key) const {
    std::vector<std::pair<int, int>> found;
    for (int x = 0; x < columns(); ++x) {
      for (int y = 0; y < rows(); ++y) {
        if (has(x, y, key)) found.emplace_back(x, y);
      }
    }
    return found;
  }

 private:
  // Holds the map for the life of this object; the layer pointers below are borrowed from it.
  engine::RefPtr<engine::TMXTiledMap> map_;
  engine::TMXLayer* block_ = nullptr;
  engine::TMXLayer* ladder_ = nullptr;
  engine::TMXLayer* base_ = nullptr;
};

// Every room of a stage is built on room 0's map: each map that room 0 may pick carries what all
// the stage's rooms need, drawn so that a player can reach it.
TEST_F(CommittedContent, EveryStageMapCarriesWhatItsRoomsNeed) {
  constexpr int WALK_IN_ROW = 50;
  constexpr int WALK_IN_LAST_COLUMN = 10;  // the lead walks to tile 10, the partner to 5
  constexpr int BOSS_COLUMN = 50;
  constexpr int JUMP_ROWS = 4;             // a platform this close above a floor is reached by a jump
  // Stages and difficulties share maps, so each map is loaded once and kept under its name.
  std::map<std::string, std::unique_ptr<StageMapKeys>> loaded;
  for (const auto& d : *DungeonsLoad::getInstance()) {
    SCOPED_TRACE(::testing::Message() << "stage " << d->sceneId << "-" << d->stageId << " difficulty " << d->difficulty);
    bool groundMonsters = false, airMonsters = false, goesOn = false, bossRoom = false;
    for (int room = 0; room < d->room; ++room) {
      const int type = d->roomTypeArray[room];
      bossRoom |= type >= 2;
      const int next = room + 1 < d->room ? d->roomTypeArray[room + 1] : -1;
      // Set when some room has a next one to walk on to, by the same order
      // StageRoomsFollowTheRoomOrder demands. Types 0, 1, 2 need an exit; the last room has next
      // -1 and asks for none.
      goesOn |= (type <= 1 && (next == 1 || next == 2)) || (type == 2 && next == 3);
      for (const SpawnEntry& entry : d->enemyConfigArray[room]) {
        const EnemyBase* enemy = findById<EnemyLoad>(entry[0]);
        // An entry that spawns nobody needs no spawn tile.
        if (enemy == nullptr || entry[1] < 1) continue;
        groundMonsters |= enemy->type == 0;
        airMonsters |= enemy->type == 1;
      }
    }
    for (const std::string& name : d->roomMapArray[0]) {
      SCOPED_TRACE(name);
      std::unique_ptr<StageMapKeys>& entry = loaded[name];
      if (!entry) entry = std::make_unique<StageMapKeys>(name);
      const StageMapKeys& map = *entry;
      // Fatal, since every check below reads the layers.
      ASSERT_TRUE(map.loaded());
      // Tiles count from 0, so row 50 and column 50 need a map of at least 51 each way.
      EXPECT_GE(map.rows(), 51);
      EXPECT_GE(map.columns(), 51);
      for (int x = 0; x <= WALK_IN_LAST_COLUMN; ++x) EXPECT_TRUE(map.has(x, WALK_IN_ROW, "ground")) << "walk-in " << x;
      if (bossRoom) {
        EXPECT_TRUE(map.has(BOSS_COLUMN, WALK_IN_ROW, "ground")) << "boss tile";
      }
      // Wants at least the given number of tiles with the key, each one also carrying "ground", so
      // that nothing is placed over a gap.
      auto onGround = [&](const std::string& key, size_t least) {
        const std::vector<std::pair<int, int>> tiles = map.tilesWith(key);
        EXPECT_GE(tiles.size(), least) << key;
        for (const auto& [x, y] : tiles) EXPECT_TRUE(map.has(x, y, "ground")) << key << " at " << x << "," << y;
      };
      if (goesOn) onGround("mapexit", 1);
      onGround("mapbox", 1);
      if (groundMonsters) onGround("mapland", 1);
      if (airMonsters) {
        const std::vector<std::pair<int, int>> air = map.tilesWith("mapair");
        EXPECT_FALSE(air.empty()) << "mapair";
        for (const auto& [x, y] : air) {
          EXPECT_FALSE(map.has(x, y, "ground") || map.has(x, y, "platform")) << "air spawn in a floor at " << x;
        }
      }
      // Each ladder stands on the floor and climbs, unbroken, to a platform.
      int ladders = 0;
      for (int i = 1; i <= 3; ++i) {
        const auto up = map.tilesWith("ladderup" + std::to_string(i));
        const auto down = map.tilesWith("ladderdown" + std::to_string(i));
        // A ladder needs both ends. Numbers 1 to 3 are optional one by one, but at least one
        // ladder must be complete.
        ASSERT_EQ(up.size(), down.size()) << "ladder " << i;
        if (up.empty()) continue;
        ++ladders;
        // tilesWith goes column by column from the top, so front() is the leftmost and highest
        // tile with the key.
        const auto [topX, topY] = up.front();
        const auto [bottomX, bottomY] = down.front();
        EXPECT_EQ(topX, bottomX) << "ladder " << i;
        EXPECT_TRUE(map.has(topX, topY, "platform")) << "ladder " << i;
        EXPECT_TRUE(map.has(bottomX, bottomY, "ground")) << "ladder " << i;
        // Rows count downwards, so the top has the smaller y. A ladder from row 40 to the floor at
        // row 50 needs ladder tiles in rows 40 to 49; the floor tile itself needs none.
        for (int y = topY; y < bottomY; ++y) EXPECT_TRUE(map.hasLadderTile(topX, y)) << "ladder " << i << " row " << y;
      }
      EXPECT_GE(ladders, 1);
      // Every platform is within a jump of the floor or carries the top of a ladder.
      for (int y = 0; y < map.rows(); ++y) {
        for (int x = 0; x < map.columns(); ++x) {
          // Starts only at the left end of a run of platform tiles, so each platform is judged
          // once as a whole.
          if (!map.has(x, y, "platform") || (x > 0 && map.has(x - 1, y, "platform"))) continue;
          // With the floor at row 50, platforms in row 46 or below count as reached; one in row 45
          // needs a ladder.
          bool reached = y >= WALK_IN_ROW - JUMP_ROWS;
          // One ladder top anywhere along the run is enough, since the player can walk the rest.
          for (int end = x; end < map.columns() && map.has(end, y, "platform"); ++end) {
            for (int i = 1; i <= 3; ++i) reached |= map.has(end, y, "ladderup" + std::to_string(i));
          }
          EXPECT_TRUE(reached) << "platform at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
