#pragma once
// Scripted input for headless and demo runs: one event per line, "FRAME verb args", '#' starts
// a comment. Coordinates are design coordinates (800 x 480, y up). Frame numbers never go
// backwards from one line to the next; "+N" is N frames after the line before.
//
// Waits make a script hold for the game instead of guessing its timing: "wait LIMIT TEXT" holds
// until a log line containing TEXT has been written (from the wait's frame on), and the block
// "until LIMIT TEXT" ... "end" plays its lines again and again until such a line has been written.
// The lines after a wait come as much later as it held them; a block is left in the frame its
// text comes (lifting the fingers its lines hold down), and the lines after it count from there
// as if its end line were that frame.
// Neither holds longer than LIMIT frames: a script whose game never gets there fails instead of
// hanging.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Tap, Background, Foreground, Shot, Quit, Wait, Until, End };
  uint64_t frame = 0;  // as written; waits and blocks move what follows them later
  Kind kind = Kind::Tap;
  int touchId = 0;
  float x = 0;
  float y = 0;
  std::string name;         // shot name, or the log text a wait or block waits for
  uint64_t limitFrames = 0; // wait and until: the most frames to hold
  size_t partner = 0;       // until: the index of its end; end: the index of its until
  int line = 0;
};

struct InputScriptResult {
  std::optional<std::vector<ScriptEvent>> events;  // in file order, so by frame
  std::string error;                               // "line N: ..." when events is empty
};

InputScriptResult parseInputScript(const std::string& text);
InputScriptResult loadInputScript(const std::string& path);

}  // namespace engine
