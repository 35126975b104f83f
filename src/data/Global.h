#pragma once
// Run-time state the screens hand to each other: the chosen stage and hero kind, the counters of
// the running stage, the frame time, day or night, the sound switch, and pointers to the live
// title and battle objects. Every field is read and written directly by the screen that owns it.

#include <string>

#include "data/Drop.h"
#include "data/Dungeons.h"
#include "data/SharedConstants.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

class Boss;
class CoverScene;
class GameControlUILayer;
class GameLayer;
class GameMap;
class GameScene;
class GameWinLayer;
class Hero;
class Property;

class Global {
 public:
  // The one Global of the game; created on the first call, never destroyed.
  static Global* getInstance();
  // Tests make fresh ones to see the state at creation; the game only uses getInstance().
  Global();
  // Only the instances tests make go away; the game's one Global lives for the whole run.
  ~Global();
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  // Pointers to live objects, not owned, null while the object does not exist. Each object
  // clears its field with forget() in its destructor, so no field is left dangling.
  CoverScene* coverScene = nullptr;
  GameScene* gameScene = nullptr;
  GameLayer* gameLayer = nullptr;
  GameControlUILayer* gameControlUILayer = nullptr;
  GameWinLayer* gameWinLayer = nullptr;
  // The map shown last: the battle room's or the town backdrop's.
  GameMap* gameMap = nullptr;
  Hero* leadHero = nullptr;
  Hero* partnerHero = nullptr;

  // Statistics of hero kind 0 and kind 1 (owned, made once with the Global, never freed).
  Property* heroProperty1 = nullptr;
  Property* heroProperty2 = nullptr;

  // The boss of the running room; a boss registers itself only while this is null.
  Boss* boss = nullptr;

  // Duration of the last frame, in seconds.
  float frameDelta = 1.0f / 60.0f;
  bool isNight = false;
  // Scale of the room map of the chosen stage.
  float mapZoom = 0;

  // Counters of the running stage, zeroed by chooseStage(): the HP the controlled hero lost,
  // gold and reward boxes as shown on the HUD and as counted when they drop.
  int stageHpLost = 0;
  int shownGold = 0;
  int stageGold = 0;
  int shownBoxes = 0;
  int stageBoxes = 0;
  // Drops won in the stage, granted by the results screen; emptied by chooseStage().
  engine::Vector<Drop*> wonDrops;

  // Screen points to which collected coins and boxes fly (set by the HUD).
  engine::Vec2 smallStarTarget;
  engine::Vec2 compactTarget;

  // The layout of the chosen stage: made with the Global, never replaced, rebound by chooseStage().
  engine::RefPtr<Dungeons> currentDungeons;

  // Chosen difficulty as row 0..2 and as 1..3 (0 before the world map chose one), chapter 1..4,
  // stage 1..5 and the chosen stage's type.
  int difficultyIndex = 0;
  int currentDifficultyMode = 0;
  int currentSceneID = 0;
  int currentStageID = 0;
  int stageType = 0;

  // Current room (0 for the first), the stage's number of rooms and its first room's map name.
  int roomIndex = 0;
  int roomCount = 0;
  std::string roomMapName;

  // Cleared at stage entry; the first is the results screen's reward bonus switch.
  bool bonusFlags[4] = {false, false, false, false};
  // Weather level -1..3 of the running battle.
  int weatherLevel = 0;

  // Hero kind the player controls (0 sword, 1 staff); the partner is always the other kind.
  int currentHeroIndex = 0;
  int partnerHeroIndex = 1;

  // Numbers of weapon skins of kind 0 and kind 1 and of hat skins.
  int weaponImageCounts[3] = {static_cast<int>(weaponImage10.size()), static_cast<int>(weaponImage11.size()),
                              static_cast<int>(weaponImage20.size())};
  bool townEntered = false;
  // Not saved: every start has sound on.
  bool soundOn = true;

  // Stage entry, the one place that resets the stage state: binds currentDungeons to
  // (currentSceneID, currentStageID, currentDifficultyMode), takes its zoom, room count and first
  // room map, starts at room 0, empties the won drops and zeroes the counters and bonus flags.
  // False, changing nothing, when the stage has no layout: the stage stays closed.
  bool chooseStage();

  // The sound switch. Off pauses all sound effects and then the background music; on resumes
  // the effects and then starts the music asked for while sound was off, or resumes the paused
  // music when none was asked for.
  void setSoundState(bool on);
  bool getSoundState() const { return soundOn; }
  // The game's one way to start sound: every screen starts its music and effects here, so that
  // nothing plays while the switch is off. Music asked for while off is remembered (the last
  // request wins) and starts, looping, when sound comes back on; effects asked for while off
  // are dropped.
  void playBackgroundMusic(const std::string& file);
  void playEffect(const std::string& file);
  // The music that will start when sound comes back on; empty when none was asked for.
  const std::string& getMusicAskedWhileOff() const { return musicAskedWhileOff; }

  // Clear every field that still points at the object going away.
  void forget(const CoverScene* object);
  void forget(const GameScene* object);
  void forget(const GameLayer* object);
  void forget(const GameControlUILayer* object);
  void forget(const GameWinLayer* object);
  void forget(const GameMap* object);
  void forget(const Hero* object);
  void forget(const Boss* object);

 private:
  std::string musicAskedWhileOff;
};
