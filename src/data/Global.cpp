/*
 * Holds the state that screens pass to each other and the two jobs that need more than a field
 * write: entering a stage and switching sound. chooseStage takes the scene, stage and difficulty
 * already stored in the fields, so callers set those first. Music and effect requests pass through
 * the sound switch, and forget keeps the object pointers from outliving their objects.
 */
#include "data/Global.h"

#include "data/Property.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"

namespace {

// The match matters when a new object has taken the field before the old one is destroyed: the old
// one's call then leaves the new pointer alone.
template <class T>
void clearIfCurrent(T*& field, const T* object) {
  if (field == object) field = nullptr;
}

}  // namespace

Global* Global::getInstance() {
  static Global* instance = new Global();
  return instance;
}

Global::Global() : heroProperty1(new Property()), heroProperty2(new Property()) {
  engine::log("初始化 global");
  auto* dungeons = new Dungeons();
  currentDungeons = dungeons;
  dungeons->release();  // the retaining pointer keeps the only reference
}

Global::~Global() {
  // Only these two are raw owning pointers; currentDungeons drops its reference by itself.
  delete heroProperty1;
  delete heroProperty2;
}

bool Global::chooseStage() {
  // Runs before any field here is written, so a failed entry keeps the previous stage's counters
  // and drops. The zoom, room count and map name below are read from the layout this call binds.
  if (!currentDungeons->dungeonsInit(currentSceneID, currentStageID, currentDifficultyMode)) return false;
  mapZoom = currentDungeons->getZoom();
  roomIndex = 0;
  roomCount = currentDungeons->getMaxRoomCount();
  roomMapName = currentDungeons->getRoomMap(0);
  wonDrops.clear();
  stageHpLost = 0;
  shownGold = 0;
  stageGold = 0;
  shownBoxes = 0;
  stageBoxes = 0;
  for (bool& flag : bonusFlags) flag = false;
  return true;
}

void Global::forget(const CoverScene* object) { clearIfCurrent(coverScene, object); }
void Global::forget(const GameScene* object) { clearIfCurrent(gameScene, object); }
void Global::forget(const GameLayer* object) { clearIfCurrent(gameLayer, object); }
void Global::forget(const GameControlUILayer* object) { clearIfCurrent(gameControlUILayer, object); }
void Global::forget(const GameWinLayer* object) { clearIfCurrent(gameWinLayer, object); }
void Global::forget(const GameMap* object) { clearIfCurrent(gameMap, object); }
void Global::forget(const Boss* object) { clearIfCurrent(boss, object); }

// A hero may stand in either field, so both are checked.
void Global::forget(const Hero* object) {
  clearIfCurrent(leadHero, object);
  clearIfCurrent(partnerHero, object);
}

void Global::setSoundState(bool on) {
  soundOn = on;
  engine::AudioEngine& audio = engine::AudioEngine::getInstance();
  if (on) {
    audio.resumeAllEffects();
    if (musicAskedWhileOff.empty()) {
      audio.resumeBackgroundMusic();
    } else {
      audio.playBackgroundMusic(musicAskedWhileOff, true);
      // Emptied so that the next off and on resumes this music instead of starting it over.
      // Example: off, ask for A, ask for B, on plays B from its start; off and on again resumes B.
      musicAskedWhileOff.clear();
    }
  } else {
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
  }
}

void Global::playBackgroundMusic(const std::string& file) {
  if (!soundOn) {
    musicAskedWhileOff = file;
    return;
  }
  engine::AudioEngine::getInstance().playBackgroundMusic(file, true);
}

void Global::playEffect(const std::string& file) {
  if (soundOn) engine::AudioEngine::getInstance().playEffect(file);
}
