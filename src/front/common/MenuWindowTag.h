#pragma once
// Child tags of the window host GameUI. Each child is added with z equal to its tag, so a higher
// tag draws above a lower one, and a child under a tag means that window is open.

enum MenuWindowTag : int {
  MENU_TAG_SYSTEM_BUTTON_MENU = 20,  // town menu bar
  MENU_TAG_GAME_SHOP = 22,           // world-map top panel
  MENU_TAG_BACKPACK = 24,
  MENU_TAG_HERO_PACK = 26,
  MENU_TAG_GOODS_BLEND = 28,
  MENU_TAG_MISSION_INFO = 29,
  MENU_TAG_SELECT_LEVELS = 30,  // stage panel
  MENU_TAG_BATTLE_READY = 31,   // pre-battle screen
  MENU_TAG_GEM_MENU = 32,       // currency bar
  MENU_TAG_SIDE_MENU_COVER = 33,
  MENU_TAG_SIDE_MENU_OVERLAY = 34,
  MENU_TAG_HERO_MENU = 36,  // side menu
  MENU_TAG_BACKPACK_SELL = 38,
  MENU_TAG_BACKPACK_INTENSIFY = 40,
  MENU_TAG_GOODS_BLEND_RECIPE = 42,
  MENU_TAG_GOODS_BLEND_SELL = 44,
  MENU_TAG_LOTTERY_AWARD = 47,
  MENU_TAG_LOTTERY_TEN = 48,
  MENU_TAG_LOTTERY_ONE = 50,
  MENU_TAG_MONEY_WINDOW = 52,  // diamond-to-gold exchange
  MENU_TAG_PROMPT = 56,
  MENU_TAG_BATTLE_READY_FADE = 58,
  MENU_TAG_SLIDING_LAYER = 60,  // touch trail
};
