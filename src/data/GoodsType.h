#pragma once
// The kind of a goods in every inventory operation, drop table, reward and recipe.

enum GoodsType {
  GOODS_TYPE_EQUIP = 0,
  GOODS_TYPE_GEM = 1,
  GOODS_TYPE_ITEM = 2,
  GOODS_TYPE_CHIP = 3,
};

// The star-up stone that pays for star and badge upgrades.
inline constexpr int BADGE_ITEM_ID = 1003;
