#pragma once
// The integer groups that the goods and stage tables carry in their text columns. Fields are
// read by position, as the windows and rolls do: getDungeon(k, f), getIsRadyArray(i, f).

#include <array>

// {GoodsType, goods id, cumulative per-mille threshold}: one outcome of a drop table.
using DropConfig = std::array<int, 3>;
// {difficulty 1..3, chapter, stage}: one stage where goods can be found.
using GoodsSource = std::array<int, 3>;
// {GoodsType, id, count needed}: one ingredient of a chip recipe.
using ChipIngredient = std::array<int, 3>;
// {GoodsType, goods id}: one reward shown for a world-map stage.
using GoodsPair = std::array<int, 2>;
// {monster id, count, level}: one spawn entry of a room.
using SpawnEntry = std::array<int, 3>;
