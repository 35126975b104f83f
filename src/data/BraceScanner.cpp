/*
 * Reads numbers, counts and strings out of bracketed, comma- or colon-separated text. The list
 * readers shrink a view from the front, cutting off each part once it is read, and copy only what
 * they return. Nothing here reports an error: malformed or short text yields 0, empty strings or
 * repeats of the last part, so callers get the number of items they asked for.
 */
#include "data/BraceScanner.h"

#include <climits>
#include <cstdint>

namespace {

constexpr size_t npos = std::string_view::npos;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view between(std::string_view text, size_t start, size_t end) {
  // A delimiter that was not found means "up to the end of the text"; one lying before start gives
  // an empty view, which readInt turns into 0.
  if (end == npos) end = text.size();
  if (start >= end) return {};
  return text.substr(start, end - start);
}

// The scan keeps one working copy of the text; after every value it loses everything up to and
// including its first ',' (or stays unchanged when it holds none).
void dropThroughComma(std::string_view& rest) {
  size_t comma = rest.find(',');
  if (comma != npos) rest.remove_prefix(comma + 1);
}

int readFirstValue(std::string_view& rest) {
  size_t brace = rest.find('{');
  size_t start = brace == npos ? 0 : brace + 1;
  int value = BraceScanner::readInt(between(rest, start, rest.find(',')));
  dropThroughComma(rest);
  return value;
}

int readValueUpTo(std::string_view& rest, char stop) {
  int value = BraceScanner::readInt(between(rest, 0, rest.find(stop)));
  dropThroughComma(rest);
  return value;
}

}  // namespace

// Skips leading white space, takes one optional sign and stops at the first character that is not
// a digit, so "6}" gives 6 and text without digits gives 0.
int BraceScanner::readInt(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t magnitude = 0;
  constexpr int64_t limit = int64_t{INT_MAX} + 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Digits past 2^31 are skipped, which keeps the 64-bit value from overflowing; "99999999999"
    // ends as INT_MAX.
    if (magnitude < limit) magnitude = magnitude * 10 + (text[at] - '0');
  }
  if (negative) return magnitude >= limit ? INT_MIN : static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

// For two groups of two, "{5,6},{7,8}" gives 5 and leaves "6},{7,8}"; reading up to '}' gives 6,
// and dropping through the comma leaves "{7,8}" for the next group. The result holds groups *
// values numbers, or none if either is below 1.
std::vector<int> BraceScanner::readGroups(std::string_view text, int groups, int values) {
  std::vector<int> result;
  if (groups <= 0 || values <= 0) return result;
  result.reserve(static_cast<size_t>(groups) * static_cast<size_t>(values));
  std::string_view rest = text;
  for (int g = 0; g < groups; ++g) {
    // Without a ',' the working text no longer changes, so every later group reads the same
    // values: copy them instead of scanning the text again for each of them.
    bool settled = rest.find(',') == npos;
    result.push_back(readFirstValue(rest));
    for (int v = 1; v < values - 1; ++v) result.push_back(readValueUpTo(rest, ','));
    if (values > 1) result.push_back(readValueUpTo(rest, '}'));
    if (settled) {
      // A separate copy, because inserting a vector's own range into itself is not allowed. "{7}"
      // read as three groups of one gives 7, 7, 7.
      std::vector<int> last(result.end() - values, result.end());
      for (int later = g + 1; later < groups; ++later) result.insert(result.end(), last.begin(), last.end());
      break;
    }
  }
  return result;
}

int BraceScanner::countGroups(std::string_view text) {
  int count = 0;
  for (char c : text) count += c == '{';
  return count;
}

int BraceScanner::countEntries(std::string_view text) {
  int count = 0;
  for (size_t at = text.find('{'); at != npos; at = text.find('{', at + 1)) {
    // A group whose first number is -1 is left out: "{-1},{3,2}" counts as 1.
    count += readInt(text.substr(at + 1)) != -1;
  }
  return count;
}

std::array<int, 12> BraceScanner::readSkillList(std::string_view text) {
  std::array<int, 12> ids{};
  std::string_view rest = text;
  for (int& id : ids) {
    size_t colon = rest.find(':');
    if (colon == npos) {
      // Without a further colon the text stays as it is, so the last id fills the remaining slots:
      // "4:9" gives 4 once and 9 eleven times.
      id = readInt(rest);
    } else {
      id = readInt(rest.substr(0, colon));
      rest.remove_prefix(colon + 1);
    }
  }
  return ids;
}

std::vector<std::string> BraceScanner::readRoomSegments(std::string_view text, int rooms) {
  std::vector<std::string> segments;
  if (rooms <= 0) return segments;
  segments.reserve(static_cast<size_t>(rooms));
  std::string_view rest = text;
  for (int r = 0; r < rooms; ++r) {
    size_t open = rest.find('[');
    size_t start = open == npos ? 0 : open + 1;
    size_t joint = rest.find("],[");
    if (joint != npos) {
      segments.emplace_back(between(rest, start, joint));
      // Steps over "]," but keeps the '[' for the next search. "[a],[b]" for three rooms gives
      // "a", "b" and "b" again.
      rest.remove_prefix(joint + 2);
    } else {
      segments.emplace_back(between(rest, start, rest.find(']')));
    }
  }
  return segments;
}

// Splits at every comma, then strips the braces of each part: "{a},{b}" gives "a" and "b". Empty
// content still gives one empty name, since the loop stores a part before it tests for the end.
std::vector<std::string> BraceScanner::readBracedNames(std::string_view content) {
  std::vector<std::string> names;
  std::string_view rest = content;
  while (true) {
    size_t comma = rest.find(',');
    std::string_view part = rest.substr(0, comma);
    size_t open = part.find('{');
    size_t start = open == npos ? 0 : open + 1;
    names.emplace_back(between(part, start, part.find('}', start)));
    if (comma == npos) break;
    rest.remove_prefix(comma + 1);
  }
  return names;
}
