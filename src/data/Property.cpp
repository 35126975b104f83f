/*
 * Ties a hero to its table record and finds its place in the save document. The save key set while
 * binding is what getSaveRecord later searches for.
 */
#include "data/Property.h"

#include "data/DataBase.h"
#include "data/HeroLoad.h"
#include "data/RecordLookup.h"
#include "engine/platform/Log.h"

bool Property::heroPropertyInit(int heroId) {
  engine::log("heroPropertyInit(%d)", heroId);
  record_ = findRecordById(*HeroLoad::getInstance(), heroId);
  if (!record_) {
    // Without a key getSaveRecord answers null, so a failed rebinding cannot write into the
    // earlier hero's record.
    saveKey_.clear();
    engine::logError("hero.json has no hero %d; the hero stays unbound", heroId);
    return false;
  }
  if (heroId == 0) saveKey_ = "property1";
  if (heroId == 1) saveKey_ = "property2";
  return true;
}

// Looked up afresh on each call; the pointer leads into the live document, so do not keep it
// across changes there.
rapidjson::Value* Property::getSaveRecord() const {
  if (saveKey_.empty()) return nullptr;
  DataBase* document = DataBase::getInstance();
  if (!document->IsObject()) return nullptr;
  auto heroes = document->FindMember("property");
  if (heroes == document->MemberEnd() || !heroes->value.IsObject()) return nullptr;
  auto hero = heroes->value.FindMember(saveKey_.c_str());
  if (hero == heroes->value.MemberEnd() || !hero->value.IsObject()) return nullptr;
  return &hero->value;
}

int Property::getSkillID(int i) const {
  if (!record_ || i < 0 || i >= SKILL_COUNT) return 0;
  return record_->skillIDArray[static_cast<size_t>(i)];
}
