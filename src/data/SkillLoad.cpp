/*
 * Fills one SkillBase per row of the skill table, for a single instance built on first use. The
 * inherited loadTable drives it: it hands each row to readRow and keeps the records only if none
 * is refused.
 */
#include "data/SkillLoad.h"

#include "data/SharedRows.h"

SkillLoad::SkillLoad() : TableLoad("skill.json", "skill.json -> err!") {}

SkillLoad* SkillLoad::getInstance() {
  static SkillLoad instance;
  return &instance;
}

bool SkillLoad::loadJson() { return loadTable(&SkillLoad::readRow); }

// No read is checked on its own, because the row keeps its first fault and turns later reads into
// no-ops. A missing "cost" therefore still refuses the row at the final ok().
bool SkillLoad::readRow(TableRow& row, SkillBase& record) {
  row.readInt("id", record.id);
  row.readText("name", record.name);
  row.readText("iconId", record.iconId);
  row.readInt("type", record.type);
  row.readInt("cost", record.cost);
  row.readInt("useLevel", record.useLevel);
  row.readInt("maxLevel", record.maxLevel);
  row.readInt("dmgMod", record.dmgMod);
  row.readInt("modGrow", record.modGrow);
  row.readInt("maxHp", record.maxHp);
  row.readInt("maxMp", record.maxMp);
  SharedRows::readStats(row, record);
  row.readInt("crit", record.crit);
  row.readInt("critAdd", record.critAdd);
  row.readInt("ignore", record.ignore);
  row.readInt("armor", record.armor);
  row.readInt("effect", record.effect);
  row.readInt("value1", record.value1);
  row.readInt("value2", record.value2);
  row.readInt("value3", record.value3);
  row.readText("disc", record.disc);
  row.readInt("upGrade", record.upGrade);
  return row.ok();
}
