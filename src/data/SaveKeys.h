#pragma once
// Member names and sizes of the save document that several readers walk in the same order:
// the new-game document is built from them and the layout check follows them.

#include <rapidjson/rapidjson.h>

#include "data/SharedConstants.h"

struct SaveKeys {
  // World-map progress: one object per chapter (mapVectorKey), one array per difficulty
  // (difficultyName), one entry per stage.
  static constexpr int CHAPTER_COUNT = static_cast<int>(mapVectorKey.size());
  static constexpr int DIFFICULTY_COUNT = static_cast<int>(difficultyName.size());
  static constexpr rapidjson::SizeType STAGES_PER_CHAPTER = 5;

  // Goods stacks by GoodsType 2, 1, 3, the order in which the document holds them.
  static constexpr const char* GOODS[] = {"itemVector", "gemVector", "chipVector"};
  // Skill levels of hero kind 0, then kind 1.
  static constexpr const char* SKILLS[] = {"hero1stSkillVector", "hero2ndSkillVector"};
  static constexpr rapidjson::SizeType SKILLS_PER_HERO = 12;

  // Hero records of kind 0, then kind 1, and their three slot arrays.
  static constexpr const char* HERO[] = {"property1", "property2"};
  static constexpr const char* HERO_SLOTS[] = {"equipIDArray", "equipMarkIDArray", "gemIDArray"};
  static constexpr rapidjson::SizeType SLOTS_PER_HERO = 3;
};
