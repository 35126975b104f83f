/*
 * Drives the DataBase singleton through real save files in a temporary directory and checks three
 * things: the text left on disk, the document in memory and the log. A test writes myDB.json or
 * leaves it absent, calls initDB to load it, may edit the document in place, and calls upDataDB to
 * save. Expected texts are mostly NEW_GAME with one spot changed, so a comparison covers the whole
 * document and not just the edited member. The singleton outlives a test and keeps its document,
 * so a test first puts it in a known state with initDB or SetNull.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/DataBase.h"
#include "data/MissionLoad.h"
#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The new-game document, byte for byte: compact, members in order, no trailing newline.
const std::string NEW_GAME =
    R"({"gamedata":{"currentDiamond":100,"currentGold":1000,"showMissionId":0,)"
    R"("equipVector":[{"isVisible":false,"equip_lv":0,"equip_num":1,"ID":10001,"markID":0,"effectID":0,"effectValue":0,"effectDisc":""},)"
    R"({"isVisible":false,"equip_lv":0,"equip_num":1,"ID":11001,"markID":0,"effectID":0,"effectValue":0,"effectDisc":""}],)"
    R"("itemVector":[[1001,5],[1002,5],[1010,5]],"gemVector":[],"chipVector":[],)"
    R"("hero1stSkillVector":[[110001,1],[110002,1],[110003,1],[110004,1],[110005,1],[110006,1],[110007,1],[110008,1],[110009,1],[110010,1],[110011,1],[110012,1]],)"
    R"("hero2ndSkillVector":[[120001,1],[120002,1],[120003,1],[120004,1],[120005,1],[120006,1],[120007,1],[120008,1],[120009,1],[120010,1],[120011,1],[120012,1]],)"
    R"("WorldMap":{"currentDifficultyMode":0,"currentSceneID":1,)"
    R"("map1Vector":{"normal":[[1,0],[0,0],[0,0],[0,0],[0,0]],"hard":[[0,0],[0,0],[0,0],[0,0],[0,0]],"hell":[[0,0],[0,0],[0,0],[0,0],[0,0]]},)"
    R"("map2Vector":{"normal":[[0,0],[0,0],[0,0],[0,0],[0,0]],"hard":[[0,0],[0,0],[0,0],[0,0],[0,0]],"hell":[[0,0],[0,0],[0,0],[0,0],[0,0]]},)"
    R"("map3Vector":{"normal":[[0,0],[0,0],[0,0],[0,0],[0,0]],"hard":[[0,0],[0,0],[0,0],[0,0],[0,0]],"hell":[[0,0],[0,0],[0,0],[0,0],[0,0]]},)"
    R"("map4Vector":{"normal":[[0,0],[0,0],[0,0],[0,0],[0,0]],"hard":[[0,0],[0,0],[0,0],[0,0],[0,0]],"hell":[[0,0],[0,0],[0,0],[0,0],[0,0]]}}},)"
    R"("property":{"property1":{"equipIDArray":[10001,-1,-1],"equipMarkIDArray":[0,-1,-1],"gemIDArray":[-1,-1,-1],)"
    R"("currentStarLevel":1,"currentBadgeLevel":0,"currentLevel":1,"currentExp":0,"currentSkillPoints":0},)"
    R"("property2":{"equipIDArray":[11001,-1,-1],"equipMarkIDArray":[0,-1,-1],"gemIDArray":[-1,-1,-1],)"
    R"("currentStarLevel":1,"currentBadgeLevel":0,"currentLevel":1,"currentExp":0,"currentSkillPoints":0}}})";

// A save text with the first `from` replaced by `to`, to make a save that differs in one place.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The first match wins, so the pattern must be long enough to reach the intended place:
  // "currentLevel":1 alone lands in property1, not property2. A pattern that is not found fails
  // the test and returns the text unchanged.
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Starts from NEW_GAME on each call, so edits do not add up. For a second change, pass the result
// on to replaced().
std::string edited(const std::string& from, const std::string& to) { return replaced(NEW_GAME, from, to); }

// Binary mode keeps the bytes as they are on disk, which an exact comparison needs. A file that
// cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest builds a new fixture for each test, so the directory and the log capture start fresh,
// while DataBase and FileUtils are shared by the whole process and have to be pointed at the new
// directory.
class DataBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::FileUtils::getInstance().setWritablePath(dir_.path()); }
  // The hook is static and would outlive the test. Clearing it here also covers a test that ends
  // early on a failed ASSERT.
  void TearDown() override { engine::FileUtils::setBeforeRenameHook(nullptr); }

  DataBase& db() { return *DataBase::getInstance(); }
  std::string saved() const { return dir_.read("myDB.json"); }
  // Looks at the first kept name alone; numbered copies such as myDB.json.bad.1 are not seen.
  bool hasBadCopy() const { return fs::exists(dir_.file("myDB.json.bad")); }
  int gamedataInt(const char* key) { return db()["gamedata"][key].GetInt(); }

  testsupport::TempDir dir_;
  testsupport::LogCapture logs_;
};

TEST_F(DataBaseTest, FirstStartWritesTheNewGameDocumentExactly) {
  // The argument is the number of missions, so 3 allows shown positions 0 to 2; the
  // mission_past_table case below relies on this when 7 becomes 2.
  db().initDB(3);
  EXPECT_EQ(saved(), NEW_GAME);
  EXPECT_EQ(db().serialize(), NEW_GAME);
  EXPECT_TRUE(logs_.contains("load_str = "));
  EXPECT_FALSE(hasBadCopy());
}

TEST_F(DataBaseTest, AMissingSaveLogsTheEmptyDocumentsParseErrorAndANewGame) {
  db().initDB(3);
  // The newline is part of the pattern so that error code 1 is not confused with a longer code
  // that starts with 1, such as 12.
  EXPECT_TRUE(logs_.contains("GetParseError1\n"));
  EXPECT_TRUE(logs_.contains("myDB.json: no save yet; a new game begins"));
}

// One save that initDB must refuse: the suffix of the test name, the full file text, and a
// fragment of the reason that must appear in the log.
struct UnusableSave {
  const char* name;
  std::string contents;
  const char* logged;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// struct's raw bytes.
void PrintTo(const UnusableSave& save, std::ostream* out) { *out << save.name; }

class UnusableSaveTest : public DataBaseTest, public ::testing::WithParamInterface<UnusableSave> {};

// Each unusable save is kept beside an older kept copy, and a new game is written.
TEST_P(UnusableSaveTest, IsKeptAsideAndANewGameIsWritten) {
  // Taking the first kept name in advance forces the new copy to myDB.json.bad.1 and shows that
  // the older copy is not overwritten.
  dir_.write("myDB.json.bad", "an older unusable save");
  dir_.write("myDB.json", GetParam().contents);
  db().initDB(3);
  EXPECT_EQ(saved(), NEW_GAME);
  EXPECT_EQ(db().serialize(), NEW_GAME);
  EXPECT_EQ(dir_.read("myDB.json.bad"), "an older unusable save");
  EXPECT_EQ(dir_.read("myDB.json.bad.1"), GetParam().contents);
  EXPECT_TRUE(logs_.contains(GetParam().logged)) << GetParam().name;
}

// A depth of 2 gives "[[]]".
std::string nestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Structural reasons name the path of the offending member, counting array entries from 0, so
// removing the ID of the second piece reports equipVector[1]. The four_stages pattern ends in
// three closing braces because only the hell list of map4Vector is followed by them; a shorter
// pattern would hit map1Vector. An ID of 5000000000 does not fit an int and makes the save
// unusable, whereas the same number as gold is merely clamped in the range tests. The last case
// puts the deep nesting in an unknown member, so the 64-level limit must cover those too.
INSTANTIATE_TEST_SUITE_P(
    DataBase, UnusableSaveTest,
    ::testing::Values(
        UnusableSave{"truncated", NEW_GAME.substr(0, NEW_GAME.size() / 2), "GetParseError"},
        UnusableSave{"not_json", "this is not a save\x01\xff", "GetParseError"},
        UnusableSave{"trailing_text", NEW_GAME + "}", "GetParseError"},
        UnusableSave{"root_is_array", "[1,2]", "the document is not an object"},
        UnusableSave{"gamedata_missing", edited(R"("gamedata")", R"("gameData")"), "gamedata is missing"},
        UnusableSave{"gold_as_text", edited(R"("currentGold":1000)", R"("currentGold":"1000")"),
                     "gamedata.currentGold is not an integer"},
        UnusableSave{"gold_as_fraction", edited(R"("currentGold":1000)", R"("currentGold":10.5)"),
                     "gamedata.currentGold is not an integer"},
        UnusableSave{"piece_without_id", edited(R"("ID":11001,)", ""), "gamedata.equipVector[1].ID is missing"},
        UnusableSave{"visible_as_number", edited(R"("isVisible":false)", R"("isVisible":0)"),
                     "gamedata.equipVector[0].isVisible is not true or false"},
        UnusableSave{"goods_triple", edited("[1002,5]", "[1002,5,1]"), "gamedata.itemVector[1] is not a pair"},
        UnusableSave{"goods_not_array", edited(R"("gemVector":[])", R"("gemVector":{})"),
                     "gamedata.gemVector is not an array"},
        UnusableSave{"eleven_skills", edited(",[110012,1]]", "]"), "gamedata.hero1stSkillVector does not hold 12 entries"},
        UnusableSave{"four_stages", edited(R"("hell":[[0,0],[0,0],[0,0],[0,0],[0,0]]}}})", R"("hell":[[0,0],[0,0],[0,0],[0,0]]}}})"),
                     "gamedata.WorldMap.map4Vector.hell does not hold 5 entries"},
        UnusableSave{"chapter_missing", edited(R"("map3Vector")", R"("map5Vector")"),
                     "gamedata.WorldMap.map3Vector is missing"},
        UnusableSave{"hero_missing", edited(R"("property2")", R"("property3")"), "property.property2 is missing"},
        UnusableSave{"two_slots", edited("[11001,-1,-1]", "[11001,-1]"),
                     "property.property2.equipIDArray does not hold 3 entries"},
        UnusableSave{"id_too_wide", edited(R"("ID":10001)", R"("ID":5000000000)"),
                     "gamedata.equipVector[0].ID is not an integer"},
        UnusableSave{"arrays_100000_deep", nestedArrays(100000), "the document is not an object"},
        UnusableSave{"deep_unknown_member", edited(R"("property":{)", R"("future":)" + nestedArrays(100000) + R"(,"property":{)"),
                     "the document is nested deeper than 64 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty file has the same parse error as a missing one and holds nothing worth keeping, so the
// kept copy from before must survive unchanged.
TEST_F(DataBaseTest, EmptyFileStartsANewGameWithoutReplacingTheKeptCopy) {
  dir_.write("myDB.json.bad", "an older unusable save");
  dir_.write("myDB.json", "");
  db().initDB(3);
  EXPECT_EQ(saved(), NEW_GAME);
  EXPECT_EQ(dir_.read("myDB.json.bad"), "an older unusable save");
  EXPECT_TRUE(logs_.contains("GetParseError1\n"));
}

TEST_F(DataBaseTest, EverySecondUnusableSaveIsKeptUnderANewName) {
  dir_.write("myDB.json", "first bad save");
  db().initDB(3);
  // The edit and save between two bad files prove that writing works again once the first one has
  // been moved aside.
  db()["gamedata"]["currentGold"].SetInt(5);
  ASSERT_TRUE(db().upDataDB());
  dir_.write("myDB.json", "second bad save");
  db().initDB(3);
  // A folder occupies the next number, so the third bad save has to skip it and land on .bad.3.
  fs::create_directory(dir_.file("myDB.json.bad.2"));
  dir_.write("myDB.json", "third bad save");
  db().initDB(3);
  EXPECT_EQ(dir_.read("myDB.json.bad"), "first bad save");
  EXPECT_EQ(dir_.read("myDB.json.bad.1"), "second bad save");
  EXPECT_TRUE(fs::is_directory(dir_.file("myDB.json.bad.2")));
  EXPECT_EQ(dir_.read("myDB.json.bad.3"), "third bad save");
  EXPECT_EQ(saved(), NEW_GAME);
}

// A folder counts as a taken name just as a file does: it stays where it is and the bad save goes
// to the next number.
TEST_F(DataBaseTest, KeptCopyNamedLikeAFolderDoesNotLoseTheBadSave) {
  fs::create_directory(dir_.file("myDB.json.bad"));
  dir_.write("myDB.json", "bad save");
  db().initDB(3);
  EXPECT_TRUE(fs::is_directory(dir_.file("myDB.json.bad")));
  EXPECT_EQ(dir_.read("myDB.json.bad.1"), "bad save");
  EXPECT_EQ(saved(), NEW_GAME);
}

// With every kept name taken the bad save cannot be moved: it stays, and nothing writes over it.
TEST_F(DataBaseTest, BadSaveThatCannotBeKeptIsLeftInPlaceAndNotWrittenOver) {
  dir_.write("myDB.json.bad", "kept");
  // The plain .bad name is the first candidate and the numbers 1 to MAX_MOVE_ASIDE_NAMES - 1 are
  // the rest, which makes MAX_MOVE_ASIDE_NAMES names in total.
  for (int i = 1; i < engine::FileUtils::MAX_MOVE_ASIDE_NAMES; ++i) dir_.write("myDB.json.bad." + std::to_string(i), "kept");
  dir_.write("myDB.json", "bad save");
  db().initDB(3);
  // The game still gets a usable new document in memory even though it may not be written.
  EXPECT_EQ(db().serialize(), NEW_GAME);
  EXPECT_TRUE(logs_.contains("cannot move"));
  EXPECT_TRUE(logs_.contains("the unusable save stays in place"));
  db()["gamedata"]["currentGold"].SetInt(5);
  // Saving is refused while the bad save sits at the target path, since a write would destroy the
  // sole copy of it.
  EXPECT_FALSE(db().upDataDB());
  EXPECT_EQ(saved(), "bad save");
  // The number equal to the limit lies just past the last candidate, so it must not have been
  // tried.
  EXPECT_FALSE(fs::exists(dir_.file("myDB.json.bad." + std::to_string(engine::FileUtils::MAX_MOVE_ASIDE_NAMES))));

  // Once the player has made room, the next start keeps it and saves again.
  fs::remove(dir_.file("myDB.json.bad.7"));
  // The refusal lasts until a later initDB manages to move the bad save; the one freed name,
  // .bad.7, is the one it must find.
  db().initDB(3);
  EXPECT_EQ(dir_.read("myDB.json.bad.7"), "bad save");
  EXPECT_EQ(saved(), NEW_GAME);
}

TEST_F(DataBaseTest, TemporaryFilesOfKilledWritersAreRemovedAtStart) {
  // The bare .tmp name carries no process id, so there is no writer to check for and it is
  // removed.
  dir_.write("myDB.json.tmp", "cut");
  // No process runs with a pid this high (the kernel's limit is lower).
  dir_.write("myDB.json.tmp.2000000000", "cut");
  // Process 1 always runs: its file may be in the middle of a write.
  dir_.write("myDB.json.tmp.1", "busy");
  // The suffix is not a process id, so the cleanup must leave the file alone.
  dir_.write("myDB.json.tmp.notes", "not a temporary file");
  db().initDB(3);
  EXPECT_FALSE(fs::exists(dir_.file("myDB.json.tmp")));
  EXPECT_FALSE(fs::exists(dir_.file("myDB.json.tmp.2000000000")));
  EXPECT_EQ(dir_.read("myDB.json.tmp.1"), "busy");
  EXPECT_EQ(dir_.read("myDB.json.tmp.notes"), "not a temporary file");
  EXPECT_EQ(saved(), NEW_GAME);
}

TEST_F(DataBaseTest, SaveThatCannotBeReadAsAFileIsKeptAside) {
  // A folder at the save path cannot be read as text, but it can be renamed whole, which frees the
  // path for the new game.
  fs::create_directory(dir_.file("myDB.json"));
  db().initDB(3);
  EXPECT_EQ(saved(), NEW_GAME);
  EXPECT_TRUE(fs::is_directory(dir_.file("myDB.json.bad")));
}

// One value outside its range. The two replacement texts go in at the same pattern, so the rest of
// the document must stay identical.
struct OutOfRange {
  const char* name;
  std::string from;
  std::string to;
  std::string clamped;  // the text the value reads back as, in the same place
};

void PrintTo(const OutOfRange& value, std::ostream* out) { *out << value.name; }

class OutOfRangeTest : public DataBaseTest, public ::testing::WithParamInterface<OutOfRange> {};

// Values outside their ranges are clamped in memory; the file keeps them until the next save.
TEST_P(OutOfRangeTest, IsClampedWhenRead) {
  std::string contents = edited(GetParam().from, GetParam().to);
  dir_.write("myDB.json", contents);
  db().initDB(3);
  // Compares the full document, so a clamp that also touched a neighbouring member or the member
  // order would fail.
  EXPECT_EQ(db().serialize(), edited(GetParam().from, GetParam().clamped));
  // Loading does not write a usable save back, so the file still holds the original number.
  EXPECT_EQ(saved(), contents);
  // A value out of range does not make the save unusable, unlike a wrong type or a missing member.
  EXPECT_FALSE(hasBadCopy());
  EXPECT_TRUE(logs_.contains("out of range")) << GetParam().name;
}

// Experience is held below 100 times the level: 99 at level 1, 699 at level 7 and 19999 at level
// 200. The level is clamped before it is used for this, so level 900 with 50000 experience first
// becomes level 200 and then 19999. The gold cases go past int and past signed 64-bit range to
// show that wide integers are clamped and not rejected. The piece_count_negative pattern includes
// ID 11001 to pick the second piece, as both pieces have the same count.
INSTANTIATE_TEST_SUITE_P(
    DataBase, OutOfRangeTest,
    ::testing::Values(
        OutOfRange{"gold_negative", R"("currentGold":1000)", R"("currentGold":-5)", R"("currentGold":0)"},
        OutOfRange{"gold_over_cap", R"("currentGold":1000)", R"("currentGold":1000000000)", R"("currentGold":999999999)"},
        OutOfRange{"gold_past_int", R"("currentGold":1000)", R"("currentGold":5000000000)", R"("currentGold":999999999)"},
        OutOfRange{"gold_past_int64", R"("currentGold":1000)", R"("currentGold":18446744073709551615)",
                   R"("currentGold":999999999)"},
        OutOfRange{"diamonds_over_cap", R"("currentDiamond":100)", R"("currentDiamond":2147483647)",
                   R"("currentDiamond":999999999)"},
        OutOfRange{"mission_past_table", R"("showMissionId":0)", R"("showMissionId":7)", R"("showMissionId":2)"},
        OutOfRange{"mission_negative", R"("showMissionId":0)", R"("showMissionId":-1)", R"("showMissionId":0)"},
        OutOfRange{"piece_count_negative", R"("equip_num":1,"ID":11001)", R"("equip_num":-2,"ID":11001)",
                   R"("equip_num":0,"ID":11001)"},
        OutOfRange{"goods_count_negative", "[1010,5]", "[1010,-3]", "[1010,0]"},
        OutOfRange{"skill_level_zero", "[120004,1]", "[120004,0]", "[120004,1]"},
        OutOfRange{"difficulty_past_hell", R"("currentDifficultyMode":0)", R"("currentDifficultyMode":4)",
                   R"("currentDifficultyMode":3)"},
        OutOfRange{"chapter_zero", R"("currentSceneID":1)", R"("currentSceneID":0)", R"("currentSceneID":1)"},
        OutOfRange{"chapter_past_four", R"("currentSceneID":1)", R"("currentSceneID":9)", R"("currentSceneID":4)"},
        OutOfRange{"open_flag_above_one", R"("normal":[[1,0])", R"("normal":[[6,0])", R"("normal":[[1,0])"},
        OutOfRange{"stars_above_three", R"("normal":[[1,0])", R"("normal":[[1,4])", R"("normal":[[1,3])"},
        OutOfRange{"stars_negative", R"("normal":[[1,0])", R"("normal":[[-1,-1])", R"("normal":[[0,0])"},
        OutOfRange{"star_level_zero", R"("currentStarLevel":1,"currentBadgeLevel":0,"currentLevel":1)",
                   R"("currentStarLevel":0,"currentBadgeLevel":0,"currentLevel":1)",
                   R"("currentStarLevel":1,"currentBadgeLevel":0,"currentLevel":1)"},
        OutOfRange{"badge_level_negative", R"("currentBadgeLevel":0)", R"("currentBadgeLevel":-3)",
                   R"("currentBadgeLevel":0)"},
        OutOfRange{"star_level_six", R"("currentStarLevel":1)", R"("currentStarLevel":6)", R"("currentStarLevel":5)"},
        OutOfRange{"level_zero", R"("currentLevel":1)", R"("currentLevel":0)", R"("currentLevel":1)"},
        OutOfRange{"exp_at_the_need_of_level_1", R"("currentExp":0)", R"("currentExp":100)", R"("currentExp":99)"},
        OutOfRange{"exp_past_the_need_of_level_7", R"("currentLevel":1,"currentExp":0)", R"("currentLevel":7,"currentExp":5000)",
                   R"("currentLevel":7,"currentExp":699)"},
        OutOfRange{"exp_at_level_200", R"("currentLevel":1,"currentExp":0)", R"("currentLevel":200,"currentExp":20000)",
                   R"("currentLevel":200,"currentExp":19999)"},
        OutOfRange{"exp_of_a_level_past_cap", R"("currentLevel":1,"currentExp":0)", R"("currentLevel":900,"currentExp":50000)",
                   R"("currentLevel":200,"currentExp":19999)"},
        OutOfRange{"exp_negative", R"("currentExp":0)", R"("currentExp":-1)", R"("currentExp":0)"},
        OutOfRange{"level_past_cap", R"("currentLevel":1)", R"("currentLevel":201)", R"("currentLevel":200)"},
        OutOfRange{"skill_points_past_cap", R"("currentSkillPoints":0)", R"("currentSkillPoints":1000)",
                   R"("currentSkillPoints":999)"},
        OutOfRange{"skill_points_negative", R"("currentSkillPoints":0)", R"("currentSkillPoints":-1)",
                   R"("currentSkillPoints":0)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataBaseTest, MissionPositionIsOnlyBoundedBelowWithoutTheTable) {
  dir_.write("myDB.json", edited(R"("showMissionId":0)", R"("showMissionId":40)"));
  // With no mission count there is no upper bound, so 40 stays, but negative positions are still
  // raised to 0.
  db().initDB(std::nullopt);
  EXPECT_EQ(gamedataInt("showMissionId"), 40);
  dir_.write("myDB.json", edited(R"("showMissionId":0)", R"("showMissionId":-4)"));
  db().initDB(std::nullopt);
  EXPECT_EQ(gamedataInt("showMissionId"), 0);
  // The file still holds -4, as the clamp above was not saved. A count of 0 has no last position,
  // and the result must be 0 and not -1.
  db().initDB(0);
  EXPECT_EQ(gamedataInt("showMissionId"), 0);
}

// Without an argument the mission table itself bounds the shown mission (and is loaded for it).
TEST_F(DataBaseTest, ShownMissionIsBoundedByTheMissionTable) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  files.setAssetRoot(KIVOTRA_ASSETS_DIR);
  // Emptying the table first means that initDB has to load it by itself for the next checks to
  // pass.
  MissionLoad::getInstance()->clearJson();
  dir_.write("myDB.json", edited(R"("showMissionId":0)", R"("showMissionId":100000)"));
  db().initDB();
  ASSERT_TRUE(MissionLoad::getInstance()->isLoaded());
  // Must stop the test here: size() is unsigned, and subtracting 1 from 0 would wrap around.
  ASSERT_GT(MissionLoad::getInstance()->size(), 0u);
  EXPECT_EQ(gamedataInt("showMissionId"), static_cast<int>(MissionLoad::getInstance()->size()) - 1);

  MissionLoad::getInstance()->clearJson();
  // With the table emptied and nowhere to load it from, initDB falls back to the lower bound
  // alone. The value 100000 comes back because the earlier clamp changed memory and not the file.
  files.clearSearchPaths();
  db().initDB();
  EXPECT_EQ(gamedataInt("showMissionId"), 100000);
}

// A save in progress, with members the game does not know, comes back byte for byte.
TEST_F(DataBaseTest, ValidSaveRoundTripsWithItsMemberOrder) {
  // The unknown object lists z before a and holds a non-ASCII letter, so sorting the members or
  // escaping the text would show up as a difference.
  std::string progress = edited(R"("chipVector":[])", R"("chipVector":[[5001,2],[5003,1]],"future":{"z":1,"a":"éx"})");
  progress = replaced(progress, R"("currentGold":1000)", R"("currentGold":123456)");
  dir_.write("myDB.json", progress);
  db().initDB(3);
  EXPECT_EQ(db().serialize(), progress);
  EXPECT_FALSE(logs_.contains("GetParseError"));
  ASSERT_TRUE(db().upDataDB());
  EXPECT_EQ(saved(), progress);
  // Loading the file just written shows that the game's own output is accepted again without
  // change.
  db().initDB(3);
  EXPECT_EQ(db().serialize(), progress);
}

TEST_F(DataBaseTest, EveryEditReachesTheFileWithTheNextSave) {
  db().initDB(3);
  db()["gamedata"]["currentGold"].SetInt(4321);
  // Editing through db() changes memory alone; the file follows with upDataDB.
  EXPECT_EQ(saved(), NEW_GAME);
  ASSERT_TRUE(db().upDataDB());
  EXPECT_EQ(saved(), edited(R"("currentGold":1000)", R"("currentGold":4321)"));
  // The edited text did not exist before the save, so finding it in the log shows that upDataDB
  // logs the full document.
  EXPECT_TRUE(logs_.contains(edited(R"("currentGold":1000)", R"("currentGold":4321)")));
}

TEST_F(DataBaseTest, AppendsEquipmentAndGoodsWithoutSaving) {
  db().initDB(3);
  // The text argument is not stored: the expected piece has the number 0 as its effectDisc, while
  // the starting pieces have an empty string. The reload at the end shows that the loader accepts
  // both forms.
  db().addEquip(true, 0, 1, 10003, 1, 4, 27, "ignored text");
  // The first argument picks the list: 1 is gemVector, 2 is itemVector and 3 is chipVector. The
  // calls with 0 and 4 below match no list and leave the document as it was.
  db().addGoods(1, 9001, 2);
  db().addGoods(2, 1001, 3);
  db().addGoods(3, 5001, 1);
  // A repeated ID gets its own pair and the counts are not added up: the result is
  // [5001,1],[5001,4], not [5001,5].
  db().addGoods(3, 5001, 4);
  db().addGoods(0, 10001, 1);
  db().addGoods(4, 1, 1);
  EXPECT_EQ(saved(), NEW_GAME);
  std::string expected = edited(
      R"(,"effectDisc":""}],"itemVector":[[1001,5],[1002,5],[1010,5]],"gemVector":[],"chipVector":[])",
      R"(,"effectDisc":""},{"isVisible":true,"equip_lv":0,"equip_num":1,"ID":10003,"markID":1,"effectID":4,"effectValue":27,"effectDisc":0}],)"
      R"("itemVector":[[1001,5],[1002,5],[1010,5],[1001,3]],"gemVector":[[9001,2]],"chipVector":[[5001,1],[5001,4]])");
  EXPECT_EQ(db().serialize(), expected);
  ASSERT_TRUE(db().upDataDB());
  db().initDB(3);
  EXPECT_EQ(db().serialize(), expected);
}

TEST_F(DataBaseTest, NothingIsWrittenBeforeTheDocumentExists) {
  // An earlier test may have left a document in the singleton, so it is set to null to stand for
  // the state before a load.
  db().SetNull();
  EXPECT_FALSE(db().upDataDB());
  EXPECT_FALSE(fs::exists(dir_.file("myDB.json")));
}

TEST_F(DataBaseTest, UnwritableDirectoryIsLoggedAndMemoryStaysCurrent) {
  db().initDB(3);
  // A plain file stands where a directory is needed, so the save path cannot be created even for a
  // user who may write anywhere.
  dir_.write("plain-file", "x");
  engine::FileUtils::getInstance().setWritablePath(dir_.file("plain-file/save"));
  db()["gamedata"]["currentDiamond"].SetInt(77);
  EXPECT_FALSE(db().upDataDB());
  EXPECT_TRUE(logs_.contains("cannot write " + dir_.file("plain-file/save/myDB.json")));
  EXPECT_EQ(gamedataInt("currentDiamond"), 77);
  engine::FileUtils::getInstance().setWritablePath(dir_.path());
  // The failed save did not drop the edit, so the same document can be saved without a reload once
  // the path works.
  ASSERT_TRUE(db().upDataDB());
  EXPECT_EQ(saved(), edited(R"("currentDiamond":100)", R"("currentDiamond":77)"));
}

// What the writer had flushed when it was stopped.
std::string stoppedTempContents;

TEST_F(DataBaseTest, WriterStoppedBeforeTheRenameLeavesTheOldFile) {
  db().initDB(3);
  db()["gamedata"]["currentGold"].SetInt(999);
  // Runs when the temporary file has been written but not yet renamed over the save. The text is
  // read inside the hook, as the temporary file need not exist later, and passed out through a
  // namespace-scope variable because the lambda captures nothing.
  engine::FileUtils::setBeforeRenameHook([](const std::string& tempPath) {
    stoppedTempContents = readFile(tempPath);
    // Returning false stops the write before the rename, and upDataDB then reports failure.
    return false;
  });
  EXPECT_FALSE(db().upDataDB());
  EXPECT_EQ(saved(), NEW_GAME);
  // The temporary file already held the complete new document, so a rename would have put a whole
  // save in place and not a partial one.
  EXPECT_EQ(stoppedTempContents, db().serialize());
  engine::FileUtils::setBeforeRenameHook(nullptr);
  db().initDB(3);
  // The reload gives 1000 gold again and not 999, because the old file was never touched.
  EXPECT_EQ(db().serialize(), NEW_GAME);
}

}  // namespace
