/*
 * Builds the state the inventory tests run on and compares the save with it. Data flows one way:
 * an asset root feeds the table loaders, a new-game save is written, both heroes are bound, and
 * GameData builds its lists last. Changing the tables or the save repeats the later steps of that
 * chain. The game's collections are dropped before the tables under them are replaced, since bound
 * objects can point into loaded rows.
 */
#include "InventoryFixture.h"

#include <filesystem>
#include <set>
#include <utility>

#include "data/ChipLoad.h"
#include "data/DataBase.h"
#include "data/EquipLoad.h"
#include "data/GameData.h"
#include "data/GemLoad.h"
#include "data/Global.h"
#include "data/HeroLoad.h"
#include "data/ItemLoad.h"
#include "data/Property.h"
#include "data/SkillLoad.h"
#include "data/WeaponEffectLoad.h"
#include "data/WorldMapLoad.h"
#include "engine/platform/FileUtils.h"
#include "support/GameCollections.h"

namespace inventorytest {

namespace {

namespace fs = std::filesystem;

// Every loader is cleared before the first one loads, so no rows from the previous root remain
// while the new tables come in. The checks do not stop the run, so one failed table still lets the
// others load and report.
void reloadAll() {
  HeroLoad::getInstance()->clearJson();
  SkillLoad::getInstance()->clearJson();
  EquipLoad::getInstance()->clearJson();
  WeaponEffectLoad::getInstance()->clearJson();
  GemLoad::getInstance()->clearJson();
  ItemLoad::getInstance()->clearJson();
  ChipLoad::getInstance()->clearJson();
  WorldMapLoad::getInstance()->clearJson();
  EXPECT_TRUE(HeroLoad::getInstance()->loadJson());
  EXPECT_TRUE(SkillLoad::getInstance()->loadJson());
  EXPECT_TRUE(EquipLoad::getInstance()->loadJson());
  EXPECT_TRUE(WeaponEffectLoad::getInstance()->loadJson());
  EXPECT_TRUE(GemLoad::getInstance()->loadJson());
  EXPECT_TRUE(ItemLoad::getInstance()->loadJson());
  EXPECT_TRUE(ChipLoad::getInstance()->loadJson());
  EXPECT_TRUE(WorldMapLoad::getInstance()->loadJson());
}

std::map<int, int> entriesOf(const rapidjson::Value& entries) {
  std::map<int, int> counts;
  for (const auto& entry : entries.GetArray()) {
    // The map keeps one count per id and would hide a repeated entry: [[9001,2],[9001,3]] would
    // end as 3. The duplicate is therefore reported here.
    EXPECT_EQ(counts.count(entry[0].GetInt()), 0u) << "id " << entry[0].GetInt() << " has two entries";
    counts[entry[0].GetInt()] = entry[1].GetInt();
  }
  return counts;
}

// Adds up the owned counts by id and leaves out empty stacks. entriesOf keeps zero counts, so a
// saved entry with count 0 makes the two maps differ: an empty stack must have no entry in the
// save.
template <class Stack>
std::map<int, int> stacksOf(const engine::Vector<Stack*>& list) {
  std::map<int, int> counts;
  for (const Stack* stack : list) {
    if (stack->getNum() > 0) counts[stack->getID()] += stack->getNum();
  }
  return counts;
}

// Works from the skills towards the save: each skill needs an entry with its level, and the first
// entry with its id decides. An entry that matches no skill is not reported.
void expectSkillLevels(const engine::Vector<Skill*>& skills, const rapidjson::Value& entries) {
  for (const Skill* skill : skills) {
    bool found = false;
    for (const auto& entry : entries.GetArray()) {
      if (entry[0].GetInt() != skill->getID()) continue;
      EXPECT_EQ(entry[1].GetInt(), skill->getLv()) << "skill " << skill->getID();
      found = true;
      break;
    }
    EXPECT_TRUE(found) << "skill " << skill->getID() << " has no save entry";
  }
}

}  // namespace

void InventoryFixture::SetUp() {
  random_ = std::make_shared<engine::ScriptedRandom>();
  engine::Platform::setRandom(random_);
  // Set before writeRawData, so that the save goes into this test's temporary folder.
  engine::FileUtils::getInstance().setWritablePath(writable_.path());
  loadTables(KIVOTRA_ASSETS_DIR);
  ASSERT_TRUE(DataBase::getInstance()->writeRawData());
  rebuild();
}

void InventoryFixture::TearDown() {
  testsupport::dropGameCollections();
  // Puts the committed tables back into the shared loaders, so that a later test does not read
  // rows from this test's folder.
  if (customTables_) loadTables(KIVOTRA_ASSETS_DIR);
  assetRoot_.reset();
  engine::Platform::setRandom(nullptr);
}

void InventoryFixture::loadTables(const std::string& root) {
  testsupport::dropGameCollections();
  // The old scope ends before the new one begins, so the root to be restored is the one from
  // before the test and not a fixture folder.
  assetRoot_.reset();
  assetRoot_.emplace(root);
  reloadAll();
}

void InventoryFixture::useTables(const std::map<std::string, std::string>& files) {
  for (const auto& entry : fs::directory_iterator(fs::path(KIVOTRA_ASSETS_DIR) / "data")) {
    fs::copy_file(entry.path(), fs::path(tables_.path()) / entry.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
  for (const auto& [name, text] : files) tables_.write(name, text);
  // Set before loading, so TearDown restores the committed tables even when this load fails.
  customTables_ = true;
  loadTables(tables_.path());
  ASSERT_TRUE(DataBase::getInstance()->writeRawData());
  rebuild();
}

// Binds hero 0 and hero 1 to the current document, then builds GameData. A failed assertion leaves
// only this function; the caller continues.
void InventoryFixture::rebuild() {
  testsupport::dropGameCollections();
  Global* global = Global::getInstance();
  ASSERT_NE(global->heroProperty1, nullptr);
  ASSERT_NE(global->heroProperty2, nullptr);
  ASSERT_TRUE(global->heroProperty1->heroPropertyInit(0));
  ASSERT_TRUE(global->heroProperty2->heroPropertyInit(1));
  ASSERT_TRUE(GameData::getInstance()->initVector());
}

void InventoryFixture::restartWithSave(const std::string& saveText) {
  writable_.write("myDB.json", saveText);
  restart();
}

void InventoryFixture::restart() {
  // The document must be read from disk first, because the heroes bind to records inside it.
  DataBase::getInstance()->initDB();
  rebuild();
}

// The source is fed the distance from lo: scriptRoll(10, 13) queues 3. value must not be below lo,
// or the unsigned cast wraps to a huge number.
void InventoryFixture::scriptRoll(int lo, int value) { random_->push(static_cast<uint32_t>(value - lo)); }

rapidjson::Document InventoryFixture::savedFile() const {
  rapidjson::Document file;
  std::string text = writable_.read("myDB.json");
  // This form of Parse copies the strings, so the returned document does not depend on the local
  // text.
  file.Parse(text.c_str(), text.size());
  EXPECT_FALSE(file.HasParseError()) << text;
  return file;
}

// A reference into the live document: an edit through it changes memory only, and expectSaveInStep
// fails until the document is written out.
rapidjson::Value& InventoryFixture::gamedata() { return (*DataBase::getInstance())["gamedata"]; }

void InventoryFixture::expectSaveInStep() const {
  DataBase* document = DataBase::getInstance();
  EXPECT_EQ(writable_.read("myDB.json"), document->serialize()) << "the file is not the document in memory";
  const rapidjson::Value& saved = (*document)["gamedata"];
  const GameData* data = GameData::getInstance();
  EXPECT_EQ(saved["currentGold"].GetInt(), data->getCurrentGold());
  EXPECT_EQ(saved["currentDiamond"].GetInt(), data->getCurrentDiamond());

  const rapidjson::Value& pieces = saved["equipVector"];
  // Stops here on different sizes, because the loop indexes both lists together. Pieces are
  // compared by position, so their order counts, while the stacks below are compared by id.
  ASSERT_EQ(pieces.Size(), data->equipList.size());
  for (rapidjson::SizeType i = 0; i < pieces.Size(); ++i) {
    const Equip* piece = data->equipList.at(i);
    SCOPED_TRACE("equipVector[" + std::to_string(i) + "]");
    EXPECT_EQ(pieces[i]["ID"].GetInt(), piece->getID());
    EXPECT_EQ(pieces[i]["markID"].GetInt(), piece->getMarkID());
    EXPECT_EQ(pieces[i]["equip_lv"].GetInt(), piece->getLv());
    EXPECT_EQ(pieces[i]["isVisible"].GetBool(), piece->getVisible());
    EXPECT_EQ(pieces[i]["effectID"].GetInt(), piece->getEffectID());
    EXPECT_EQ(pieces[i]["effectValue"].GetInt(), piece->getEffectValue());
  }
  EXPECT_EQ(entriesOf(saved["itemVector"]), stacksOf(data->itemList));
  EXPECT_EQ(entriesOf(saved["gemVector"]), stacksOf(data->gemList));
  EXPECT_EQ(entriesOf(saved["chipVector"]), stacksOf(data->chipList));
  expectSkillLevels(data->hero1SkillList, saved["hero1stSkillVector"]);
  expectSkillLevels(data->hero2SkillList, saved["hero2ndSkillVector"]);
}

}  // namespace inventorytest
