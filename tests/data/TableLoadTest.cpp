/*
 * Runs one set of checks against every table loader: each check writes a small file into a
 * temporary asset folder, loads it and looks at the result, the record count and the log. The
 * parameter carries the loader's file name, a valid row, its error text and the calls to use, so
 * the checks know nothing about a particular table. Two single tests at the end cover the wording
 * of row errors and the optional row log. Loaders keep their records between tests and are
 * therefore cleared before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/DataTestSupport.h"
#include "data/GameData.h"
#include "data/WeaponEffectLoad.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using datatest::LoaderCase;
using datatest::tableOf;

// Writes compact JSON without spaces. The search for "key":value in the required-key test relies
// on that form.
std::string serialise(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return buffer.GetString();
}

// The hero table's growth keys take any JSON number; every other numeric key is an integer.
bool isNumberKey(const std::string& key) {
  return key == "powGrow" || key == "dexGrow" || key == "wisGrow" || key == "lukGrow";
}

// Every test gets its own folder, which starts without the table file.
class TableLoadStates : public ::testing::TestWithParam<LoaderCase> {
 protected:
  void SetUp() override { datatest::clearAllLoaders(); }
  void TearDown() override { datatest::clearAllLoaders(); }

  const LoaderCase& loader() const { return GetParam(); }
  void writeTable(const std::string& text) const { folder_.write(loader().fileName, text); }

  // Expects a refused load: false, nothing kept, the loader's error text logged once.
  void expectRefused(const std::string& text, const std::string& why) {
    // Adds the reason to failure messages, since one test calls this many times with different
    // texts.
    SCOPED_TRACE(why);
    writeTable(text);
    // Created per call, so the count covers this load alone. The error text must appear exactly
    // once, though the loader may log a more detailed line as well.
    testsupport::LogCapture logs;
    EXPECT_FALSE(loader().load());
    EXPECT_FALSE(loader().isLoaded());
    EXPECT_EQ(loader().size(), 0u);
    EXPECT_EQ(logs.count(loader().errorText), 1u);
  }

  testsupport::TempDir folder_;
  // Must stay below folder_: members are initialised in the order they are declared, and this one
  // needs the folder's path.
  datatest::AssetRootScope scope_{folder_.path()};
};

// A missing file and an invalid one are different cases: the missing one logs nothing. The failure
// is not remembered either, so the load succeeds as soon as the file exists.
TEST_P(TableLoadStates, MissingFileFailsSilentlyAndIsTriedAgain) {
  testsupport::LogCapture logs;
  EXPECT_FALSE(loader().load());
  EXPECT_FALSE(loader().isLoaded());
  EXPECT_TRUE(logs.lines().empty());
  writeTable(tableOf(loader().row));
  EXPECT_TRUE(loader().load());
  EXPECT_EQ(loader().size(), 1u);
}

TEST_P(TableLoadStates, InvalidFilesAreRefusedWithTheLoadersErrorText) {
  expectRefused("[" + loader().row, "cut off");
  expectRefused(tableOf(loader().row) + ",", "trailing text");
  expectRefused("// comment\n" + tableOf(loader().row), "comment");
  expectRefused(loader().row, "root object");
  expectRefused("\"rows\"", "root string");
  expectRefused("[" + loader().row + ", 1]", "row that is not an object");
  expectRefused("[" + loader().row + ", []]", "row that is an array");
  // The brackets match, so this is well-formed JSON. Handling it with one call per nested array
  // could exhaust the stack; the load has to return with an ordinary refusal.
  expectRefused(std::string(100000, '[') + std::string(100000, ']'), "arrays 100000 deep");
  // A refused table leaves the loader ready to read the file again.
  writeTable("[" + loader().row + "," + loader().row + "]");
  EXPECT_TRUE(loader().load());
  EXPECT_EQ(loader().size(), 2u);
}

TEST_P(TableLoadStates, EveryKeyIsRequiredWithItsType) {
  rapidjson::Document row;
  row.Parse(loader().row.c_str());
  ASSERT_TRUE(row.IsObject());
  for (auto member = row.MemberBegin(); member != row.MemberEnd(); ++member) {
    std::string key = member->name.GetString();
    rapidjson::Document variant;
    // A deep copy into the variant's own allocator, so that removing or changing a key leaves the
    // original row complete for the next round.
    variant.CopyFrom(row, variant.GetAllocator());
    variant.RemoveMember(key.c_str());
    expectRefused(tableOf(serialise(variant)), "without " + key);

    // The wrong type for each key: text for numbers, a number for text.
    variant.CopyFrom(row, variant.GetAllocator());
    // The second copy has brought the removed key back, so here the key is present and only its
    // type is wrong.
    rapidjson::Value& value = variant[key.c_str()];
    if (value.IsString()) {
      value.SetInt(1);
    } else {
      value.SetString("1");
    }
    expectRefused(tableOf(serialise(variant)), key + " of another type");

    // The spellings below apply to numbers, so keys with other values are finished at this point.
    if (!member->value.IsNumber()) continue;
    bool numberKey = isNumberKey(key);
    // "1.0" and "1e2" are whole in value but not written as integers, and the two long numbers lie
    // one beyond each end of the 32-bit range. An integer key accepts just "1"; a growth key
    // accepts all but null and true.
    for (const char* written : {"1", "1.0", "1e2", "2147483648", "-2147483649", "null", "true"}) {
      // The number is replaced in the text and not in the document, because the writer would not
      // keep a spelling such as 1e2.
      std::string text = serialise(row);
      std::string needle = "\"" + key + "\":" + serialise(member->value);
      size_t at = text.find(needle);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, needle.size(), "\"" + key + "\":" + written);
      bool accepted = std::string(written) == "1" || (numberKey && std::string(written) != "null" && std::string(written) != "true");
      if (accepted) {
        writeTable(tableOf(text));
        EXPECT_TRUE(loader().load()) << key << " as " << written;
        // Without this the loader would keep its record, and the next load would report success
        // without reading the new file.
        loader().clear();
      } else {
        expectRefused(tableOf(text), key + " as " + written);
      }
    }
  }
}

// Being loaded is a state of its own and can't be read from the size: here the size is 0 and the
// table still counts as loaded.
TEST_P(TableLoadStates, EmptyArrayIsALoadedEmptyTable) {
  writeTable("[]");
  testsupport::LogCapture logs;
  EXPECT_TRUE(loader().load());
  EXPECT_TRUE(loader().isLoaded());
  EXPECT_EQ(loader().size(), 0u);
  EXPECT_TRUE(logs.lines().empty());
}

TEST_P(TableLoadStates, SecondLoadKeepsTheFirstRecordsUntilCleared) {
  writeTable("[" + loader().row + "," + loader().row + "]");
  ASSERT_TRUE(loader().load());
  // The file is now broken, so the second load can succeed without a log line only if it does not
  // read the file. After clear() the same file is read and refused.
  writeTable("not json at all");
  testsupport::LogCapture logs;
  EXPECT_TRUE(loader().load());
  EXPECT_EQ(loader().size(), 2u);
  EXPECT_TRUE(logs.lines().empty());
  loader().clear();
  EXPECT_FALSE(loader().isLoaded());
  EXPECT_EQ(loader().size(), 0u);
  EXPECT_FALSE(loader().load());
  EXPECT_EQ(logs.count(loader().errorText), 1u);
}

TEST_P(TableLoadStates, ExtraKeysAndKeyOrderDoNotMatter) {
  rapidjson::Document row;
  row.Parse(loader().row.c_str());
  rapidjson::Document reversed(rapidjson::kObjectType);
  reversed.AddMember("unusedKey", rapidjson::Value("kept out"), reversed.GetAllocator());
  // Walks backwards from the end, so the keys arrive in reverse order, after an unknown key placed
  // first.
  for (auto member = row.MemberEnd(); member != row.MemberBegin();) {
    --member;
    // Name and value are copied because AddMember moves its arguments into the object; the copies
    // also have to live in the allocator of the document that takes them.
    rapidjson::Value name(member->name, reversed.GetAllocator());
    rapidjson::Value value(member->value, reversed.GetAllocator());
    reversed.AddMember(name, value, reversed.GetAllocator());
  }
  writeTable(tableOf(serialise(reversed)));
  EXPECT_TRUE(loader().load());
  EXPECT_EQ(loader().size(), 1u);
}

// GoogleTest allows only letters, digits and underscores in these names, so the part from the dot
// on is dropped: "mission.json" becomes "mission".
std::string caseName(const ::testing::TestParamInfo<LoaderCase>& info) {
  std::string name;
  for (char c : info.param.fileName) {
    if (c == '.') break;
    name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableLoadStates, ::testing::ValuesIn(datatest::allLoaders()), caseName);

TEST(TableLoadErrors, RowFaultNamesTheRowAndKey) {
  datatest::clearAllLoaders();
  testsupport::TempDir folder;
  datatest::AssetRootScope scope(folder.path());
  folder.write("mission.json", R"([{"missionId": 1}])");
  folder.write("hero.json", R"([)" + std::string(datatest::HERO_ROW) + R"(, {"id": "0"}])");
  testsupport::LogCapture logs;
  // Loads every table, although just two files exist. The missing ones stay silent, and each of
  // the two broken ones logs the faulty row and its error text, which makes the four lines
  // expected below. Rows count from 0, so the second hero row is row 1.
  const auto& loaders = datatest::allLoaders();
  for (const LoaderCase& loader : loaders) loader.load();
  EXPECT_TRUE(logs.contains("mission.json: row 0: key \"name\" is missing"));
  EXPECT_TRUE(logs.contains("hero.json: row 1: key \"id\" is not a 32-bit integer"));
  EXPECT_TRUE(logs.contains("mission.json -> err!"));
  EXPECT_TRUE(logs.contains("hero.json -> err!"));
  EXPECT_EQ(logs.lines().size(), 4u);
  datatest::clearAllLoaders();
}

TEST(TableLoadTouchLog, WeaponEffectRowsAreLoggedWhileTheTouchLogIsOn) {
  datatest::clearAllLoaders();
  testsupport::TempDir folder;
  datatest::AssetRootScope scope(folder.path());
  const std::string row = datatest::WEAPON_EFFECT_ROW;
  folder.write("weaponEffect.json", "[" + row + "," + row + "]");
  GameData* data = GameData::getInstance();
  for (bool touchLogOn : {false, true}) {
    SCOPED_TRACE(touchLogOn ? "touch log on" : "touch log off");
    // Needed on each pass: a table that is still loaded would not be read again, and no row would
    // be logged.
    WeaponEffectLoad::getInstance()->clearJson();
    data->touchLogOn = touchLogOn;
    testsupport::LogCapture logs;
    EXPECT_TRUE(WeaponEffectLoad::getInstance()->loadJson());
    EXPECT_EQ(logs.count("weaponEffect.json   === 0 --- over"), touchLogOn ? 1u : 0u);
    EXPECT_EQ(logs.count("weaponEffect.json   === 1 --- over"), touchLogOn ? 1u : 0u);
    // Counts the common ending as well, so a line for any other row would be noticed.
    EXPECT_EQ(logs.count("--- over"), touchLogOn ? 2u : 0u);
  }
  // GameData is shared, so the switch is put back for the tests that follow.
  data->touchLogOn = false;
  datatest::clearAllLoaders();
}

}  // namespace
