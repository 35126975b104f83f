#pragma once
// One hero kind's statistics object; `Global` owns the two of them (kind 0 and kind 1). This
// file holds the binding: the hero's "hero.json" record and the name of its record in the save
// document's "property" object. The record getters answer neutral values (empty text, 0) while
// no record is bound, so nothing reads through a null record.

#include <string>

#include <rapidjson/document.h>

#include "data/HeroBase.h"

class Property {
 public:
  static constexpr int SKILL_COUNT = 12;

  Property() = default;
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;

  // Binds the first "hero.json" record whose "id" is heroId; hero 0 saves under "property1",
  // hero 1 under "property2" (other ids keep the key). False, and logged, when no record has
  // the id: the record then stays as it was.
  bool heroPropertyInit(int heroId);

  // The bound record, or null before a successful binding.
  const HeroBase* getRecord() const { return record_; }
  // The hero kind, the record's "id"; -1 while unbound.
  int getHeroKind() const { return record_ ? record_->id : -1; }
  // "property1" or "property2"; empty while unbound.
  const std::string& getSaveKey() const { return saveKey_; }
  // This hero's record in the save document ("property" -> save key), or null when the
  // document has none.
  rapidjson::Value* getSaveRecord() const;

  std::string getName() const { return record_ ? record_->name : std::string(); }
  std::string getJason() const { return record_ ? record_->jason : std::string(); }
  std::string getDisc() const { return record_ ? record_->disc : std::string(); }
  int getEle() const { return record_ ? record_->ele : 0; }
  int getEleForce() const { return record_ ? record_->eleForce : 0; }
  int getWType() const { return record_ ? record_->wType : 0; }
  int getAType() const { return record_ ? record_->aType : 0; }
  // The i-th (0..11) id of the record's skill list; 0 when unbound or i is out of range.
  int getSkillID(int i) const;

 private:
  const HeroBase* record_ = nullptr;  // owned by HeroLoad
  std::string saveKey_;
};
