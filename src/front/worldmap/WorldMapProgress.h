#pragma once
// The unlock rules of the world map, read from the save's world-map progress: which stages show
// a flag, the rating each shows, which chapters the arrows may move to and which difficulties
// the tabs may choose, with the tip that explains a refusal. Also writes the chosen chapter and
// difficulty back to the save. Used by the world map, its top panel and the stage panel.

#include <string>

#include <rapidjson/document.h>

class WorldMapProgress {
 public:
  static constexpr int CHAPTER_COUNT = 4;
  static constexpr int DIFFICULTY_COUNT = 3;
  static constexpr int STAGES_PER_CHAPTER = 5;
  static constexpr int NORMAL = 1;
  static constexpr int HARD = 2;
  static constexpr int HELL = 3;
  static constexpr int MAX_STARS = 3;

  static constexpr const char* CHAPTER_LOCKED_TIP = "通关本章所有副本后开启";
  static constexpr const char* HARD_LOCKED_TIP = "通关简单难度所有副本后开启";
  static constexpr const char* HELL_LOCKED_TIP = "通关困难难度所有副本后开启";
  static constexpr const char* STAGE_LOCKED_TIP = "通关上一副本后开启";

  // One stage's entry [open, stars] at one difficulty.
  struct StageProgressEntry {
    int open = 0;
    int stars = 0;
  };

  static bool isChapter(int chapter) { return chapter >= 1 && chapter <= CHAPTER_COUNT; }
  static bool isDifficulty(int difficulty) { return difficulty >= 1 && difficulty <= DIFFICULTY_COUNT; }
  static bool isStage(int stage) { return stage >= 1 && stage <= STAGES_PER_CHAPTER; }

  // The entry of (chapter 1..4, difficulty 1..3, stage 1..5); a closed entry {0, 0} for numbers
  // outside those ranges or an entry the save lacks.
  static StageProgressEntry entry(int chapter, int difficulty, int stage);
  // The save's [open, stars] pair of that entry, to be changed in place; null as above.
  static rapidjson::Value* entryInSave(int chapter, int difficulty, int stage);
  // A flag, a rating and a tap area are shown for the stage.
  static bool isStageOpen(int chapter, int difficulty, int stage) { return entry(chapter, difficulty, stage).open > 0; }
  // The flag animation kind of the stage's rating: 7 - stars. Stars outside 0..3 in the save
  // are logged and shown as the nearest rating, never as a stage flag or as nothing.
  static int ratingKind(int chapter, int difficulty, int stage);
  // The chapter arrows may move to a chapter whose first stage is open at the difficulty.
  static bool canEnterChapter(int chapter, int difficulty) { return entry(chapter, difficulty, 1).open >= 1; }
  // Normal always; hard and hell once the chapter's first stage is open there.
  static bool canChooseDifficulty(int chapter, int difficulty);
  // The stage panel's rule: the difficulty can be chosen and the stage itself is open there, so
  // a stage is never prepared at a difficulty where it is still closed.
  static bool canPlayStageAt(int chapter, int stage, int difficulty) {
    return canChooseDifficulty(chapter, difficulty) && isStageOpen(chapter, difficulty, stage);
  }
  // The tip shown when a difficulty is refused: one for hard and one for hell, locked in the
  // chapter; normal, never locked, is refused only for a stage still closed there, and says so.
  // Empty for other numbers.
  static std::string difficultyLockedTip(int difficulty);
  // Why the stage cannot be played at the difficulty: the difficulty's tip while it is locked in
  // the chapter, else that the stage before must be won. Empty when it can be played.
  static std::string stageLockedTip(int chapter, int stage, int difficulty);

  // Stores the chapter or difficulty last chosen ("currentSceneID", "currentDifficultyMode")
  // and saves. False, with nothing written, when the save has no world-map object.
  static bool saveChapter(int chapter) { return saveChoice("currentSceneID", chapter); }
  static bool saveDifficulty(int difficulty) { return saveChoice("currentDifficultyMode", difficulty); }

 private:
  static bool saveChoice(const char* key, int value);
};
