#pragma once
// A bounded random-input run of the whole game, for the soak script and its short CTest: it gives
// the writable folder the save of a player who has opened every stage at every difficulty, with
// money to spend and goods of every kind, starts the game from its native entry on the simulated clock, as a new
// process would whatever ran before in this one (so a seed always plays the same game), lets the soak
// player play it for the asked number of frames, and at the end reads the save back with the
// game's own loader and checks that it is usable and lost nothing. The asset root and the
// writable folder are the caller's.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SoakOptions {
  uint32_t seed = 1;
  uint64_t frames = 100000;
  // Wall-clock seconds one frame may take before the run is stopped as hung.
  unsigned hangSeconds = 60;
  // Frames one screen may stay unchanged under random input (10 minutes of play).
  uint64_t stuckLimitFrames = 36000;
};

struct SoakReport {
  uint64_t frames = 0;
  double wallSeconds = 0;
  double slowestFrameMs = 0;
  uint64_t slowestFrame = 0;
  std::string slowestFrameScreen;
  std::map<std::string, uint64_t> screens;  // frames on each screen
  std::map<std::string, int> windowsOpened;
  int battlesEntered = 0;
  std::map<std::string, int> stagesEntered;  // "chapter-stage difficulty"
  // Distinct error and warning lines of the game's log, with how often each came.
  std::map<std::string, int> errors;
  std::map<std::string, int> warnings;
  // What went wrong: no progress, a save that does not load back. Empty when all held.
  std::vector<std::string> faults;
};

class SoakRun {
 public:
  // Distinct log lines kept per level; more are counted under one line.
  static constexpr size_t DISTINCT_LOG_LINES = 100;
  static constexpr int STARTING_GOLD = 5000000;
  static constexpr int STARTING_DIAMONDS = 50000;
  static constexpr int STARTING_GOODS_COUNT = 20;

  static SoakReport run(const SoakOptions& options);
  // What the run reached, one "soak: " line each: screens, windows, battles, log lines and
  // faults. It leaves out the timings, so that two runs of one seed give the same text.
  static std::string summary(const SoakReport& report);

 private:
  static bool writeVeteranSave();
  // Reads the save back with the game's loader; the faults found, none when it is usable.
  static std::vector<std::string> checkSave();
};
