/*
 * Turns script text into a list of ScriptEvent, line by line, and stops at the first bad line with
 * its number and the reason. A line is cut at '#', split into words, given a frame number and then
 * read by its verb. Until and end lines point at each other by their index in the list, so the
 * list must keep its order once parsed. loadInputScript only reads a file and hands its text on.
 */
#include "engine/shell/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The whole text must be digits: "12x", "-1", a leading plus and a number past 64 bits all fail.
bool parseUnsigned(const std::string& text, uint64_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool parseInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan", which the last test turns away.
bool parseCoordinate(const std::string& text, float& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

InputScriptResult parseInputScript(const std::string& text) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  // The until whose end has not come yet. An index with a sentinel rather than an optional:
  // GCC's optimiser reports a use of the optional's value it cannot prove set.
  constexpr size_t NO_BLOCK = static_cast<size_t>(-1);
  size_t openBlock = NO_BLOCK;
  auto failure = [&](const std::string& why) {
    return InputScriptResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + why};
  };
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> parts;
    // Where the text of a wait or block starts: everything after its third word.
    size_t textStart = line.size();
    for (std::string word; words >> word;) {
      parts.push_back(word);
      // tellg answers -1 once the end has been reached, hence the eof test. In "40 wait 300 Level
      // loaded" the text starts at offset 11; taking it from the line itself keeps the spacing
      // between its words.
      if (parts.size() == 3) textStart = words.eof() ? line.size() : static_cast<size_t>(words.tellg());
    }
    if (parts.empty()) continue;
    ScriptEvent event;
    event.line = lineNumber;
    const bool relative = parts[0].size() > 1 && parts[0][0] == '+';
    if (!parseUnsigned(relative ? parts[0].substr(1) : parts[0], event.frame)) {
      return failure("bad frame number '" + parts[0] + "'");
    }
    // On the first event "+5" is plain frame 5. A sum that wraps past 64 bits comes out below the
    // line before and so is refused further down.
    if (relative && !events.empty()) event.frame += events.back().frame;
    if (parts.size() < 2) return failure("missing event after the frame number");
    const std::string& verb = parts[1];
    size_t argCount = parts.size() - 2;
    auto expect = [&](size_t wanted) { return argCount == wanted; };
    if (verb == "down" || verb == "move" || verb == "up") {
      if (!expect(3)) return failure(verb + " needs ID X Y");
      if (!parseInt(parts[2], event.touchId) || event.touchId < 0) return failure("bad touch id '" + parts[2] + "'");
      if (!parseCoordinate(parts[3], event.x) || !parseCoordinate(parts[4], event.y)) return failure("bad coordinates");
      event.kind = verb == "down" ? ScriptEvent::Kind::Down : verb == "move" ? ScriptEvent::Kind::Move : ScriptEvent::Kind::Up;
    } else if (verb == "tap") {
      if (!expect(2)) return failure("tap needs X Y");
      if (!parseCoordinate(parts[2], event.x) || !parseCoordinate(parts[3], event.y)) return failure("bad coordinates");
      event.kind = ScriptEvent::Kind::Tap;
    } else if (verb == "background" || verb == "foreground" || verb == "quit") {
      if (!expect(0)) return failure(verb + " takes no arguments");
      event.kind = verb == "background" ? ScriptEvent::Kind::Background
                   : verb == "foreground" ? ScriptEvent::Kind::Foreground
                                          : ScriptEvent::Kind::Quit;
    } else if (verb == "shot") {
      if (!expect(1)) return failure("shot needs a NAME");
      const std::string& name = parts[2];
      // Two dots in a row are refused anywhere in the name, so "a..b" fails as well.
      bool safe = name.find('/') == std::string::npos && name.find("..") == std::string::npos;
      if (!safe) return failure("shot name must be a plain file name");
      event.kind = ScriptEvent::Kind::Shot;
      event.name = name;
    } else if (verb == "wait" || verb == "until") {
      if (argCount < 2) return failure(verb + " needs LIMIT TEXT");
      if (!parseUnsigned(parts[2], event.limitFrames) || event.limitFrames == 0) {
        return failure("bad frame limit '" + parts[2] + "'");
      }
      event.name = trimmed(line.substr(textStart));
      // The runner holds a single watch, so a wait or another until within a block would clash
      // with the block's own.
      if (openBlock != NO_BLOCK) {
        return failure(verb + " inside the until block of line " + std::to_string(events[openBlock].line));
      }
      event.kind = verb == "wait" ? ScriptEvent::Kind::Wait : ScriptEvent::Kind::Until;
    } else if (verb == "end") {
      if (!expect(0)) return failure("end takes no arguments");
      if (openBlock == NO_BLOCK) return failure("end without an until");
      // Each round moves the block later by its length; with a length of zero the runner could
      // replay it without end inside one frame.
      if (event.frame <= events[openBlock].frame) return failure("an until block must last at least one frame");
      event.kind = ScriptEvent::Kind::End;
      event.partner = openBlock;
      // The end is not in the list yet; events.size() is the index it gets when it is pushed
      // below.
      events[openBlock].partner = events.size();
      openBlock = NO_BLOCK;
    } else {
      return failure("unknown event '" + verb + "'");
    }
    // A line out of order is most likely a typing slip; sorting it in would replay another run.
    if (!events.empty() && event.frame < events.back().frame) {
      return failure("frame " + parts[0] + " comes before frame " + std::to_string(events.back().frame) +
                     " of line " + std::to_string(events.back().line) + "; frame numbers never go backwards");
    }
    if (event.kind == ScriptEvent::Kind::Until) openBlock = events.size();
    events.push_back(event);
  }
  if (openBlock != NO_BLOCK) {
    // failure reads lineNumber by reference, so setting it back makes the message name the until
    // line rather than the last line read.
    lineNumber = events[openBlock].line;
    return failure("until without an end");
  }
  // A script with nothing but blank lines and comments is valid and gives an empty list.
  return InputScriptResult{events, {}};
}

InputScriptResult loadInputScript(const std::string& path) {
  // Binary mode leaves line endings as they are; splitting into words skips a carriage return and
  // trimmed strips it from a wait's text. An empty file parses to an empty list.
  std::ifstream in(path, std::ios::binary);
  if (!in) return InputScriptResult{std::nullopt, "cannot read script " + path};
  std::ostringstream text;
  text << in.rdbuf();
  return parseInputScript(text.str());
}

}  // namespace engine
