#pragma once
// An owned stack of one item of "item.json": 1003 is the star-up stone, 1004..1009 the battle
// items that the pre-battle screen takes into a stage.

#include "data/GoodsStack.h"
#include "data/ItemBase.h"
#include "data/ItemLoad.h"

class Item : public GoodsStack<ItemBase, ItemLoad> {
 public:
  static Item* create(int id) { return createStack<Item>(id); }

  int getIsUse() const { return record_->isUse; }
  int getEffect() const { return record_->effect; }
  int getValue1() const { return record_->value1; }

 private:
  friend class GoodsStack<ItemBase, ItemLoad>;
  Item() = default;
};
