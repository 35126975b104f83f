#pragma once
// Level-scaled statistics of one fighter of the opponent tables, shared by the monsters'
// `EnemyProperty` and the bosses' `BossProperty`: the bound row, the level the stage gives, HP
// and attack. Owned by its monster or boss for that fighter's life. An object whose bind failed
// answers neutral values (0, empty texts, drop id -1) and never reads a record.

#include <string>

#include "data/RecordLookup.h"
#include "data/StatMath.h"
#include "data/TableLoad.h"
#include "engine/platform/Log.h"

template <class Record>
class OpponentProperty {
 public:
  static constexpr int MAX_HP = 999999999;
  // Drop id of an unbound fighter: names no drop table, so nothing is ever yielded.
  static constexpr int NO_DROP = -1;

  bool isBound() const { return record_ != nullptr; }

  void initLevel(int level) { level_ = level; }
  void initHp() {
    if (!record_) {
      maxHp_ = currentHp_ = 0;
      return;
    }
    maxHp_ = StatMath::cap(static_cast<int64_t>(record_->initHp) + static_cast<int64_t>(level_) * record_->hpGrow, MAX_HP);
    currentHp_ = maxHp_;
  }
  void initAtk() {
    atk_ = record_ ? StatMath::saturate(static_cast<int64_t>(record_->initAtk) + static_cast<int64_t>(level_) * record_->atkGrow)
                   : 0;
  }

  void addHp(int n) { currentHp_ = StatMath::addUpTo(currentHp_, n, maxHp_); }
  void subHp(int n) { currentHp_ = StatMath::subDownToZero(currentHp_, n); }
  int getCurrentHp() const { return currentHp_; }
  int getMaxHp() const { return maxHp_; }
  int getCurrentLevel() const { return level_; }
  int getAtk() const { return atk_; }

  std::string getName() const { return record_ ? record_->name : std::string(); }
  std::string getJason() const { return record_ ? record_->jason : std::string(); }
  int getEle() const { return field(&Record::ele); }
  int getEleForce() const { return field(&Record::eleForce); }
  int getAtkType() const { return field(&Record::atkType); }
  int getType() const { return field(&Record::type); }
  int getDef() const { return field(&Record::def); }
  int getMDef() const { return field(&Record::mDef); }
  int getHit() const { return field(&Record::hit); }
  int getMHit() const { return field(&Record::mHit); }
  int getAvd() const { return field(&Record::avd); }
  int getMAvd() const { return field(&Record::mAvd); }
  int getArmor() const { return field(&Record::armor); }
  int getDropID() const { return record_ ? record_->drop : NO_DROP; }
  int getGainGold() const { return field(&Record::gainGold); }

 protected:
  OpponentProperty() = default;
  ~OpponentProperty() = default;

  // Binds the first row of the table whose "id" is id; false (logged, left unbound) when none.
  bool bind(const TableLoad<Record>& table, int id, const char* tableName) {
    record_ = findRecordById(table, id);
    if (!record_) engine::logWarning("%s has no row with id %d", tableName, id);
    return record_ != nullptr;
  }
  void extraInit(int level) {
    initLevel(level);
    initHp();
    initAtk();
  }

 private:
  template <class Field>
  int field(Field member) const {
    return record_ ? record_->*member : 0;
  }

  const Record* record_ = nullptr;  // owned by its loader; null until a bind succeeds
  int level_ = 0;
  int currentHp_ = 0;
  int maxHp_ = 0;
  int atk_ = 0;
};
