// The unlock rules over the save's world-map progress: one query per row, each with every answer
// the world map, its top panel and the stage panel take from it.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "data/DataBase.h"
#include "front/WorldMapFixture.h"
#include "front/worldmap/WorldMapProgress.h"

namespace fronttest {
namespace {

// The fields are in the order of the setProgress arguments, so a row of CHAPTER_ONE_WON reads
// chapter, difficulty, stage, open, stars: {2, 1, 1, 1, 0} opens chapter 2 at normal, stage 1,
// with no stars yet.
struct Opened {
  int chapter, difficulty, stage, open, stars;
};

// What a won chapter-1 stage 5 at normal leaves in the save.
const std::vector<Opened> CHAPTER_ONE_WON = {{1, 1, 1, 1, 3}, {1, 1, 2, 1, 3}, {1, 1, 3, 1, 3}, {1, 1, 4, 1, 3},
                                             {1, 1, 5, 1, 3}, {2, 1, 1, 1, 0}, {1, 2, 1, 1, 0}};

// One query and its expected answers. The rows are filled by position, so a field added or moved
// here shifts the values in every row below.
struct UnlockCase {
  const char* name;
  std::vector<Opened> save;  // written over the new-game save
  int chapter, difficulty, stage;
  bool stageShown;
  // The rows fit 7 minus the stars, with the stars held to 0..3: three stars give 4, one gives 6,
  // none gives 7. So 4 stars still give 4, and -2 gives 7.
  int ratingKind;
  bool chapterEnterable;     // by the arrows, at the difficulty
  bool difficultyChoosable;  // by the tabs, in the chapter
  bool playableHere;         // the stage panel may prepare the stage at the difficulty
  // NO_TIP goes with exactly the rows where playableHere is true.
  const char* refusalTip;    // what the stage panel says when it refuses the stage there
};

// gtest finds this by argument-dependent lookup and prints the row's name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* NO_TIP = "";
constexpr const char* STAGE_TIP = WorldMapProgress::STAGE_LOCKED_TIP;
constexpr const char* HARD_TIP = WorldMapProgress::HARD_LOCKED_TIP;
constexpr const char* HELL_TIP = WorldMapProgress::HELL_LOCKED_TIP;

// WorldMapFixture already is a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WorldMapProgressTest : public WorldMapFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(WorldMapProgressTest, AnswersFollowTheSave) {
  const UnlockCase& c = GetParam();
  // An empty list leaves the new-game save as it is.
  for (const Opened& o : c.save) setProgress(o.chapter, o.difficulty, o.stage, o.open, o.stars);
  EXPECT_EQ(WorldMapProgress::isStageOpen(c.chapter, c.difficulty, c.stage), c.stageShown);
  EXPECT_EQ(WorldMapProgress::ratingKind(c.chapter, c.difficulty, c.stage), c.ratingKind);
  EXPECT_EQ(WorldMapProgress::canEnterChapter(c.chapter, c.difficulty), c.chapterEnterable);
  EXPECT_EQ(WorldMapProgress::canChooseDifficulty(c.chapter, c.difficulty), c.difficultyChoosable);
  // These last two queries take the stage before the difficulty, unlike isStageOpen and
  // ratingKind. All are ints, so the compiler does not notice a swap.
  EXPECT_EQ(WorldMapProgress::canPlayStageAt(c.chapter, c.stage, c.difficulty), c.playableHere);
  EXPECT_EQ(WorldMapProgress::stageLockedTip(c.chapter, c.stage, c.difficulty), c.refusalTip);
}

// The numbers after the save are chapter, difficulty, stage. A chapter is entered by its first
// stage: at hard in chapter 1, stage 2 is closed yet the chapter can be entered. A closed hard or
// hell gives its own tip, while a closed stage in an open difficulty, or a number out of range,
// gives STAGE_TIP. Row names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Progress, WorldMapProgressTest,
    ::testing::Values(
        UnlockCase{"new_game_first_stage", {}, 1, 1, 1, true, 7, true, true, true, NO_TIP},
        UnlockCase{"new_game_second_stage_closed", {}, 1, 1, 2, false, 7, true, true, false, STAGE_TIP},
        UnlockCase{"new_game_chapter_two_locked", {}, 2, 1, 1, false, 7, false, true, false, STAGE_TIP},
        UnlockCase{"new_game_chapter_four_locked", {}, 4, 1, 1, false, 7, false, true, false, STAGE_TIP},
        UnlockCase{"new_game_hard_locked", {}, 1, 2, 1, false, 7, false, false, false, HARD_TIP},
        UnlockCase{"new_game_hell_locked", {}, 1, 3, 1, false, 7, false, false, false, HELL_TIP},
        UnlockCase{"won_stage_shows_three_stars", CHAPTER_ONE_WON, 1, 1, 3, true, 4, true, true, true, NO_TIP},
        UnlockCase{"won_chapter_opens_next_chapter", CHAPTER_ONE_WON, 2, 1, 1, true, 7, true, true, true, NO_TIP},
        UnlockCase{"next_chapter_only_its_first_stage", CHAPTER_ONE_WON, 2, 1, 2, false, 7, true, true, false, STAGE_TIP},
        UnlockCase{"won_chapter_opens_hard_here", CHAPTER_ONE_WON, 1, 2, 1, true, 7, true, true, true, NO_TIP},
        UnlockCase{"hard_open_but_not_its_second_stage", CHAPTER_ONE_WON, 1, 2, 2, false, 7, true, true, false, STAGE_TIP},
        UnlockCase{"hard_not_yet_in_next_chapter", CHAPTER_ONE_WON, 2, 2, 1, false, 7, false, false, false, HARD_TIP},
        UnlockCase{"hell_still_locked", CHAPTER_ONE_WON, 1, 3, 1, false, 7, false, false, false, HELL_TIP},
        UnlockCase{"one_star_rating", {{1, 1, 1, 1, 1}}, 1, 1, 1, true, 6, true, true, true, NO_TIP},
        UnlockCase{"stars_above_three_show_three", {{1, 1, 1, 1, 4}}, 1, 1, 1, true, 4, true, true, true, NO_TIP},
        UnlockCase{"negative_stars_show_none", {{1, 1, 1, 1, -2}}, 1, 1, 1, true, 7, true, true, true, NO_TIP},
        UnlockCase{"chapter_zero", {}, 0, 1, 1, false, 7, false, true, false, STAGE_TIP},
        UnlockCase{"chapter_five", {}, 5, 1, 1, false, 7, false, true, false, STAGE_TIP},
        UnlockCase{"difficulty_zero", {}, 1, 0, 1, false, 7, false, false, false, STAGE_TIP},
        UnlockCase{"difficulty_four", {}, 1, 4, 1, false, 7, false, false, false, STAGE_TIP},
        UnlockCase{"stage_zero", {}, 1, 1, 0, false, 7, true, true, false, STAGE_TIP},
        UnlockCase{"stage_six", {}, 1, 1, 6, false, 7, true, true, false, STAGE_TIP}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

// Asking rapidjson for a missing member by operator[] asserts, so the queries must look for
// WorldMap before they read it.
TEST_F(WorldMapFixture, ProgressOfASaveWithoutTheWorldMapIsClosedAndNothingIsSaved) {
  (*DataBase::getInstance())["gamedata"].RemoveMember("WorldMap");
  EXPECT_FALSE(WorldMapProgress::isStageOpen(1, 1, 1));
  EXPECT_FALSE(WorldMapProgress::saveChapter(2));
  // The log has to name the path that was missing.
  EXPECT_TRUE(logs_.contains("gamedata.WorldMap"));
}

}  // namespace
}  // namespace fronttest
