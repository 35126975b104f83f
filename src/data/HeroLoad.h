#pragma once
// Loads "hero.json", the two hero kinds, once per run into its records (see TableLoad).

#include <string>

#include "data/HeroBase.h"
#include "data/TableLoad.h"

class HeroLoad : public TableLoad<HeroBase> {
 public:
  static HeroLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

  // The twelve skill ids of a "skill" text.
  static void getSkillIDArray(HeroBase& record, const std::string& text);

 private:
  HeroLoad();
  static bool readRow(TableRow& row, HeroBase& record);
};
