#pragma once
// Which screen a window host GameUI belongs to; the windows read it when they close.

#include <cstdint>

enum MenuSceneType : int32_t {
  MENU_SCENE_HOME_CITY = 0,
  MENU_SCENE_WORLD_MAP = 1,
  // The hero-introduction screen; no flow opens it.
  MENU_SCENE_HERO_INTRODUCTION = 3,
};
