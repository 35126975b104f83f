#pragma once
// Scripted input for headless and demo runs: one event per line, "FRAME verb args", '#' starts
// a comment. Coordinates are design coordinates (800 x 480, y up). Frame numbers never go
// backwards from one line to the next.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Tap, Background, Foreground, Shot, Quit };
  uint64_t frame = 0;
  Kind kind = Kind::Tap;
  int touchId = 0;
  float x = 0;
  float y = 0;
  std::string name;  // shot name
  int line = 0;
};

struct InputScriptResult {
  std::optional<std::vector<ScriptEvent>> events;  // in file order, so by frame
  std::string error;                               // "line N: ..." when events is empty
};

InputScriptResult parseInputScript(const std::string& text);
InputScriptResult loadInputScript(const std::string& path);

}  // namespace engine
