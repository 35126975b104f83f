#pragma once
// An owned stack of one chip of "chip.json": a crafting material and, when "isMake" is 1, a
// recipe whose ingredients the crafting window reads.

#include <string>

#include "data/ChipBase.h"
#include "data/ChipLoad.h"
#include "data/GoodsStack.h"

class Chip : public GoodsStack<ChipBase, ChipLoad> {
 public:
  static Chip* create(int id) { return createStack<Chip>(id); }

  // The chip kind, the table's "tpye".
  int getType() const { return record_->tpye; }
  int getIsMake() const { return record_->isMake; }
  int getMakeToType() const { return record_->makeToType; }
  int getMakeToID() const { return record_->makeToId; }
  // The recipe as written in the table.
  std::string getIsReady() const { return record_->isReady; }
  // Number of ingredients; 0 for a chip without a recipe.
  int getIsReadySize() const { return record_->isReadySize; }
  // Field i (0 GoodsType, 1 id, 2 count needed) of ingredient a; 0 outside the recipe.
  int getIsRadyArray(int a, int i) const {
    if (a < 0 || static_cast<size_t>(a) >= record_->isReadyArray.size() || i < 0 || i >= 3) return 0;
    return record_->isReadyArray[static_cast<size_t>(a)][static_cast<size_t>(i)];
  }

 private:
  friend class GoodsStack<ChipBase, ChipLoad>;
  Chip() = default;
};
