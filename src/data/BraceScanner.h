#pragma once
// Reads the small sub-formats that some text columns of the data tables carry: brace groups of
// decimal integers such as {1,2,3},{4,5,6}, ':'-separated id lists, and the per-room segments
// [..],[..] of the stage layouts. Every text gives a result: the scan never fails, it only
// repeats the last value it holds when a text is shorter than asked.

#include <array>
#include <string>
#include <string_view>
#include <vector>

class BraceScanner {
 public:
  // Decimal integer after optional leading white space and sign, up to the first non-digit;
  // no digits give 0 and values beyond 32 bits saturate.
  static int readInt(std::string_view text);

  // `groups` brace groups of `values` integers read one after another from the start of text,
  // flattened in reading order.
  static std::vector<int> readGroups(std::string_view text, int groups, int values);

  // Reads them into fixed-size rows.
  template <size_t Values>
  static std::vector<std::array<int, Values>> readRows(std::string_view text, int groups) {
    std::vector<int> flat = readGroups(text, groups, static_cast<int>(Values));
    std::vector<std::array<int, Values>> rows(static_cast<size_t>(groups > 0 ? groups : 0));
    for (size_t i = 0; i < flat.size(); ++i) rows[i / Values][i % Values] = flat[i];
    return rows;
  }

  // One brace group of Values integers, such as {210,211,212,213}.
  template <size_t Values>
  static std::array<int, Values> readGroup(std::string_view text) {
    return readRows<Values>(text, 1).front();
  }

  // Number of '{' in text.
  static int countGroups(std::string_view text);
  // Number of '{' whose following text does not read as -1 (the -1 groups mark "no entry").
  static int countEntries(std::string_view text);

  // Twelve ids separated by ':'; the last id fills the remaining slots.
  static std::array<int, 12> readSkillList(std::string_view text);

  // The contents of `rooms` segments "[...]" joined by "],[": a text with fewer segments gives
  // the later rooms the content of its last one.
  static std::vector<std::string> readRoomSegments(std::string_view text, int rooms);

  // The names of a segment such as {map0102},{map0103}: one per ','-separated part, without
  // its braces.
  static std::vector<std::string> readBracedNames(std::string_view content);
};
