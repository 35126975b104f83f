#pragma once
// One roll of a "drop.json" table, made by each monster, boss and treasure box when it is created
// and by each reward box opened on the results screen. Successful rolls go into Global::wonDrops,
// which the results screen grants. Reference counted; the creator holds the first reference.

#include "data/DropBase.h"
#include "engine/base/Ref.h"

class Drop : public engine::Ref {
 public:
  Drop() = default;

  // Binds the first table with that id; false, leaving the drop unbound, when none has it.
  bool dropInit(int id);

  int getDropID() const;
  int getDropCount() const;

  // One per-mille roll from three draws (units, tens, hundreds): the first outcome whose
  // threshold is above the roll is chosen and remembered. A failed roll keeps an earlier choice.
  bool isDrop();
  // Whether any roll can succeed (some outcome's threshold is above 0): a caller that rolls until
  // success must ask this first.
  bool canSucceed() const;

  bool getDropFlag() const { return dropFlag_; }
  int getConfigIndex() const { return configIndex_; }
  // The chosen outcome {GoodsType, goods id, threshold}; all 0 before a roll succeeded.
  const DropConfig& getDropConfig() const;

 private:
  const DropBase* record_ = nullptr;  // not owned; the loader keeps its records for the run
  int configIndex_ = -1;
  bool dropFlag_ = false;
};
