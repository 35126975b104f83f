#pragma once
// What the gem, item and chip stacks share: a count bound to the goods' table record, capped at
// the record's "stock", and the record values common to the goods tables. `Gem`, `Item` and
// `Chip` add the values of their own tables.

#include <string>

#include "data/RecordLookup.h"
#include "data/StatMath.h"
#include "engine/base/Ref.h"

template <class Record, class Load>
class GoodsStack : public engine::Ref {
 public:
  // count + n; a result at or above "stock" becomes "stock" (a negative n lowers the count).
  void addNum(int n) { count_ = StatMath::addUpTo(count_, n, record_->stock); }
  // count - n, not below 0.
  void subNum(int n) { count_ = StatMath::subDownToZero(count_, n); }
  int getNum() const { return count_; }
  int getStock() const { return record_->stock; }

  int getID() const { return record_->id; }
  std::string getName() const { return record_->name; }
  std::string getIconID() const { return record_->iconId; }
  int getGrade() const { return record_->grade; }
  std::string getDisc() const { return record_->disc; }
  int getBuy() const { return record_->buy; }
  int getSell() const { return record_->sell; }
  int getBuyType() const { return record_->buyType; }
  // Field i (0 difficulty, 1 chapter, 2 stage) of source a (0..2) where the goods is found; 0
  // outside those ranges.
  int getDungeon(int a, int i) const {
    if (a < 0 || a >= 3 || i < 0 || i >= 3) return 0;
    return record_->dungeonArray[static_cast<size_t>(a)][static_cast<size_t>(i)];
  }
  const Record& getRecord() const { return *record_; }

 protected:
  GoodsStack() = default;

  // A new auto-released stack of count 0 bound to the first record with the id; null when the
  // table has none.
  template <class Stack>
  static Stack* createStack(int id) {
    auto* stack = new Stack();
    stack->record_ = findRecordById(*Load::getInstance(), id);
    return engine::autoreleasedOrNull(stack, stack->record_ != nullptr);
  }

  const Record* record_ = nullptr;  // owned by the loader

 private:
  int count_ = 0;
};
