/*
 * Pins down how BraceScanner reads the brace-and-comma texts of the data tables, above all when a
 * text is short, empty or overlong. Most tests run a table of inputs through one static function
 * and compare the whole result, with the input as the failure message. Each test stands alone,
 * with no shared state and no files. The expected values are the contract the table loaders build
 * on, so a change to one of them changes what loaded records hold.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/BraceScanner.h"

namespace {

TEST(BraceScanner, ReadIntTakesSignAndDigitsSaturating) {
  struct Case {
    const char* text;
    int expected;
  };
  // Leading blanks are skipped and reading ends at the first character that is no digit, so "12ab"
  // gives 12. Text without digits gives 0, and values beyond the int range stop at its ends
  // instead of wrapping.
  const Case cases[] = {
      {"42", 42},           {"  -7}", -7},          {"+3,", 3},           {"", 0},
      {"x1", 0},            {"-", 0},                {"12ab", 12},         {"\t\n9", 9},
      {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"99999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN}, {"-2147483649", INT_MIN}, {"-99999999999999999999}", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(BraceScanner::readInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(BraceScanner, GroupsRepeatTheLastValueWhenTheTextRunsShort) {
  struct Case {
    const char* text;
    int groups, values;
    std::vector<int> expected;
  };
  // The result has groups times values numbers, whatever the text holds: "{1,2,3}" read as 3 by 3
  // gives 1, 2, 3 and then six more 3s, while "{0,1,1,2,9}" read as 1 by 4 drops the 9.
  const Case cases[] = {
      {"{1,2,3},{4,5,6},{7,8,9}", 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"{1,2,3}", 3, 3, {1, 2, 3, 3, 3, 3, 3, 3, 3}},
      {"0", 3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"", 1, 4, {0, 0, 0, 0}},
      {"{1,2}", 1, 3, {1, 2, 2}},
      {"{40,70,90,100}", 1, 4, {40, 70, 90, 100}},
      {"{0,1}", 1, 3, {0, 1, 1}},
      {"{2}", 1, 1, {2}},
      {"{0,1,1,2,9}", 1, 4, {0, 1, 1, 2}},
      {"{1,9001},{-1,0}", 2, 2, {1, 9001, -1, 0}},
      {"{-1,0},{1,9001}", 1, 2, {-1, 0}},
      {"{ 5, -6,+7}", 1, 3, {5, -6, 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BraceScanner::readGroups(c.text, c.groups, c.values), c.expected) << c.text;
  }
  EXPECT_TRUE(BraceScanner::readGroups("{1,2,3}", 0, 3).empty());
}

TEST(BraceScanner, ManyGroupsWithoutCommasRepeatOneGroup) {
  // A cut-off text of braces only: every group reads the same values from the unchanging text.
  std::string braces(200000, '{');
  braces += "7}";
  int groups = BraceScanner::countGroups(braces);
  std::vector<int> values = BraceScanner::readGroups(braces, groups, 3);
  ASSERT_EQ(values.size(), static_cast<size_t>(groups) * 3);
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values.back(), 0);
  // A group without a comma does not repeat its own value: "{5}" read in pairs gives 5, 0, and
  // that pair then stands for each missing group.
  EXPECT_EQ(BraceScanner::readGroups("{5}", 3, 2), (std::vector<int>{5, 0, 5, 0, 5, 0}));
  EXPECT_EQ(BraceScanner::readGroups("{1,2},{3}", 3, 2), (std::vector<int>{1, 2, 3, 0, 3, 0}));
}

std::string repeatGroup(const char* groupText, int times) {
  std::string text;
  // The comma goes before each copy but the first, so "{1,2}" three times gives
  // "{1,2},{1,2},{1,2}".
  for (int i = 0; i < times; ++i) text += (i ? "," : "") + std::string(groupText);
  return text;
}

TEST(BraceScanner, CountsGroupsAndEntriesThatAreNotMinusOne) {
  struct Case {
    std::string text;
    int groups, entries;
  };
  // A group whose first value is -1 counts as a group but not as an entry. The value decides, not
  // the leading characters, so "{-10,0}" is still an entry.
  const Case cases[] = {
      {"{1,9001,100},{2,1001,300}", 2, 2},
      {"", 0, 0},
      {"{1,2}", 1, 1},
      {"{1,9001},{-1,0}", 2, 1},
      {"{-1,0}", 1, 0},
      {"{-1,0,0}", 1, 0},
      {"{-10,0}", 1, 1},
      {repeatGroup("{1,2,3}", 20), 20, 20},
      {repeatGroup("{1,2}", 30), 30, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BraceScanner::countGroups(c.text), c.groups) << c.text;
    EXPECT_EQ(BraceScanner::countEntries(c.text), c.entries) << c.text;
  }
}

TEST(BraceScanner, SkillListRepeatsTheLastIdAndIgnoresExtras) {
  using Ids = std::array<int, 12>;
  EXPECT_EQ(BraceScanner::readSkillList("110001:110002:110003"),
            (Ids{110001, 110002, 110003, 110003, 110003, 110003, 110003, 110003, 110003, 110003, 110003, 110003}));
  EXPECT_EQ(BraceScanner::readSkillList("110001:110002"),
            (Ids{110001, 110002, 110002, 110002, 110002, 110002, 110002, 110002, 110002, 110002, 110002, 110002}));
  EXPECT_EQ(BraceScanner::readSkillList(""), Ids{});
  EXPECT_EQ(BraceScanner::readSkillList("1:2:3:4:5:6:7:8:9:10:11:12:13:14"),
            (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // The empty piece after the colon reads as 0 and is what gets repeated, so the result is 7 and
  // eleven zeros.
  EXPECT_EQ(BraceScanner::readSkillList("7:"), (Ids{7}));
}

TEST(BraceScanner, RoomSegmentsGiveLaterRoomsTheLastSegment) {
  using Segments = std::vector<std::string>;
  struct Case {
    const char* text;
    int rooms;
    Segments expected;
  };
  // Square brackets part the rooms, so commas inside a pair stay in the segment. Text without
  // brackets is one segment, and empty text still gives one empty string per room.
  const Case cases[] = {
      {"[{map0101}],[{map0102},{map0103}],[{map0104}]", 3, {"{map0101}", "{map0102},{map0103}", "{map0104}"}},
      {"[{a}],[{b}]", 3, {"{a}", "{b}", "{b}"}},
      {"[{a},{b},{c}]", 1, {"{a},{b},{c}"}},
      {"[{a}],[{b}],[{c}]", 2, {"{a}", "{b}"}},
      {"[{-1,0,0}],[{1,2,3},{4,5,6}]", 2, {"{-1,0,0}", "{1,2,3},{4,5,6}"}},
      {"", 2, {"", ""}},
      {"{a}", 1, {"{a}"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BraceScanner::readRoomSegments(c.text, c.rooms), c.expected) << c.text;
  EXPECT_TRUE(BraceScanner::readRoomSegments("[{a}]", 0).empty());
}

TEST(BraceScanner, BracedNamesLoseTheirBraces) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(BraceScanner::readBracedNames("{map0102},{map0103}"), (Names{"map0102", "map0103"}));
  EXPECT_EQ(BraceScanner::readBracedNames("{a},{b},{c}"), (Names{"a", "b", "c"}));
  EXPECT_EQ(BraceScanner::readBracedNames("{map0101}"), (Names{"map0101"}));
  EXPECT_EQ(BraceScanner::readBracedNames("plain"), (Names{"plain"}));
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += (i ? ",{m" : "{m") + std::to_string(i) + "}";
  Names names = BraceScanner::readBracedNames(fifteen);
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names[14], "m14");
}

}  // namespace
