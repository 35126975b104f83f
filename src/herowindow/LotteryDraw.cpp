/*
 * Turns random values into prizes and adds them to the inventory. roll takes a percentage,
 * gradeFor maps it to a grade, and a second random value picks a row of that grade's pool; grant
 * and frameImage then work from the finished result. Rolling grants nothing, so the caller has to
 * call grant once for each result.
 */
#include "herowindow/LotteryDraw.h"

#include <algorithm>

#include "data/ChipLoad.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "data/RecordLookup.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int FRAME_FIRST = 186;
constexpr int CHIP_FRAME_FIRST = 283;

}  // namespace

// The + 1 moves 0..99 to 1..100. A roll of 0 would match a threshold of 0 and give a grade that
// the odds exclude.
int LotteryDraw::rollPercent() { return static_cast<int>(engine::Platform::nextRandom() % 100) + 1; }

// With {0, 20, 85, 97, 100} a roll of 86 fails the first three thresholds and passes 97, giving
// grade 3. The clamp keeps the index inside the table.
int LotteryDraw::gradeFor(const LotteryOdds& odds, int gradesTested, int percent) {
  const int tested = std::clamp(gradesTested, 1, DRAW_GRADES);
  for (int grade = 0; grade < tested; ++grade) {
    if (percent <= odds[static_cast<size_t>(grade)]) return grade;
  }
  return tested - 1;
}

LotteryResult LotteryDraw::roll(const LotteryOdds& odds, int gradesTested, bool logRoll) {
  const int percent = rollPercent();
  if (logRoll) engine::log("(random) = %d", percent);
  const int grade = gradeFor(odds, gradesTested, percent);
  const LotteryGradePool& pool = lotteryGradePools[static_cast<size_t>(grade)];
  // Bounded by the pool's size because the ten-row array may have unused rows: grade 4 fills 7, of
  // which 9031 takes 3 and 9032 takes 4.
  const uint32_t row = engine::Platform::nextRandom() % static_cast<uint32_t>(pool.size);
  const LotteryPoolRow& picked = pool.rows[row];
  return {picked.goodsType, picked.goodsId, grade};
}

const LotteryOdds& LotteryDraw::tenDrawOdds(int kind) {
  return kind == LOTTERY_KIND_GOLD ? lotteryEquopMoneyGraed : lotteryEquopGemsGraed;
}

int LotteryDraw::tenDrawGradesTested(int kind) { return kind == LOTTERY_KIND_GOLD ? GOLD_DRAW_GRADES_TESTED : DRAW_GRADES; }

void LotteryDraw::grant(const LotteryResult& result) {
  GameData* data = GameData::getInstance();
  switch (result.goodsType) {
    case GOODS_TYPE_EQUIP:
      data->addEquip(result.goodsId);
      break;
    case GOODS_TYPE_GEM:
    case GOODS_TYPE_ITEM:
    case GOODS_TYPE_CHIP:
      data->addGoods(result.goodsType, result.goodsId, 1);
      break;
    default:
      engine::logWarning("LotteryDraw: a result of goods type %d (id %d) grants nothing", result.goodsType, result.goodsId);
      break;
  }
}

std::string LotteryDraw::frameImage(const LotteryResult& result) {
  int first = FRAME_FIRST;
  if (result.goodsType == GOODS_TYPE_CHIP) {
    const ChipBase* chip = findRecordById(*ChipLoad::getInstance(), result.goodsId);
    // At grade 3 such a chip gets u0286.png and other results u0189.png; a chip without a record
    // stays with the latter series.
    if (chip != nullptr && chip->tpye != 0) first = CHIP_FRAME_FIRST;
  }
  return engine::formatString("u%04d.png", first + result.grade);
}
