#pragma once
// Loads "skill.json", the heroes' skills, once per run into its records (see TableLoad).

#include "data/SkillBase.h"
#include "data/TableLoad.h"

class SkillLoad : public TableLoad<SkillBase> {
 public:
  static SkillLoad* getInstance();
  // True when the table is loaded, now or earlier; false when the file is missing or invalid.
  bool loadJson();

 private:
  SkillLoad();
  static bool readRow(TableRow& row, SkillBase& record);
};
