/*
 * Turns each hero row into a record, giving the shared table loader a row reader that copies the
 * columns and then expands the skill text into the id array. HeroProperty later looks these
 * records up by hero id.
 */
#include "data/HeroLoad.h"

#include "data/BraceScanner.h"

HeroLoad::HeroLoad() : TableLoad("hero.json", "hero.json -> err!") {}

HeroLoad* HeroLoad::getInstance() {
  static HeroLoad instance;
  return &instance;
}

bool HeroLoad::loadJson() { return loadTable(&HeroLoad::readRow); }

void HeroLoad::getSkillIDArray(HeroBase& record, const std::string& text) {
  // The whole array is assigned, so no id from an earlier parse of the same record remains.
  record.skillIDArray = BraceScanner::readSkillList(text);
}

bool HeroLoad::readRow(TableRow& row, HeroBase& record) {
  row.readInt("id", record.id);
  row.readText("name", record.name);
  row.readText("jason", record.jason);
  row.readInt("ele", record.ele);
  row.readInt("eleForce", record.eleForce);
  row.readInt("initHp", record.initHp);
  row.readInt("hpGrow", record.hpGrow);
  row.readInt("initMp", record.initMp);
  row.readInt("initPow", record.initPow);
  row.readInt("initDex", record.initDex);
  row.readInt("initWis", record.initWis);
  row.readInt("initLuk", record.initLuk);
  // The four growth columns are doubles, hence readNumber where the other numeric columns use
  // readInt.
  row.readNumber("powGrow", record.powGrow);
  row.readNumber("dexGrow", record.dexGrow);
  row.readNumber("wisGrow", record.wisGrow);
  row.readNumber("lukGrow", record.lukGrow);
  row.readInt("wType", record.wType);
  row.readInt("aType", record.aType);
  row.readText("disc", record.disc);
  row.readText("skill", record.skill);
  // Needs record.skill already filled by the line above.
  getSkillIDArray(record, record.skill);
  return row.ok();
}
