#pragma once
// The room-flow state of a battle room, held by the battle scene and moved only by the battle
// world's room flow; the camera, the heroes and the HUD read it.

#include <cstdint>

enum PROCESS_STATE : int32_t {
  PROCESS_STATE_INTRO = 0,        // the heroes walk in
  PROCESS_STATE_BOSS_INTRO = 1,   // the opening banner, or the boss panel while the camera shows the boss
  PROCESS_STATE_BOSS_RETURN = 2,  // the camera returns from the boss
  PROCESS_STATE_FIGHT = 3,        // fighting; the room is tested for being cleared
  PROCESS_STATE_CLEARED = 4,      // a start or normal room has been cleared
  PROCESS_STATE_SHOW_EXIT = 5,    // the exit is shown and the camera pans to it
  PROCESS_STATE_BACK_TO_HERO = 6, // the camera returns from the exit
  PROCESS_STATE_FREE = 7,         // free movement until the player uses the exit
  PROCESS_STATE_WIN = 8,          // the stage is won
};
