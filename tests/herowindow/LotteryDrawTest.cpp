// The odds of the three draw kinds with scripted rolls, the pick of a pool row, the grant of a
// result and its frame.

#include "herowindow/LotteryDraw.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GoodsType.h"
#include "herowindow/DrawsFixture.h"

namespace drawstest {
namespace {

// One scripted roll against one odds table: `percent` is the roll on the 1 to 100 scale and
// `grade` the draw grade it must give.
struct OddsCase {
  const char* draw;
  const LotteryOdds* odds;
  int gradesTested;
  int percent;
  int grade;
};

class LotteryDrawTest : public DrawsFixture {};

TEST_F(LotteryDrawTest, EachDrawKindGivesTheGradeOfItsThresholds) {
  // The one and ten draws are rolled on both sides of each threshold: for the one draw 30 still
  // gives grade 1 and 31 gives 2, and 99 gives 3 where 100 gives 4. The gold draw is pinned that
  // closely only between 50 and 51; its rolls of 76 and 96 fix the grade at that value alone.
  const OddsCase cases[] = {
      {"one", &lotteryEquopGemsOneGraed, DRAW_GRADES, 1, 1},    {"one", &lotteryEquopGemsOneGraed, DRAW_GRADES, 30, 1},
      {"one", &lotteryEquopGemsOneGraed, DRAW_GRADES, 31, 2},   {"one", &lotteryEquopGemsOneGraed, DRAW_GRADES, 90, 2},
      {"one", &lotteryEquopGemsOneGraed, DRAW_GRADES, 91, 3},   {"one", &lotteryEquopGemsOneGraed, DRAW_GRADES, 99, 3},
      {"one", &lotteryEquopGemsOneGraed, DRAW_GRADES, 100, 4},  {"ten", &lotteryEquopGemsGraed, DRAW_GRADES, 1, 1},
      {"ten", &lotteryEquopGemsGraed, DRAW_GRADES, 20, 1},      {"ten", &lotteryEquopGemsGraed, DRAW_GRADES, 21, 2},
      {"ten", &lotteryEquopGemsGraed, DRAW_GRADES, 85, 2},      {"ten", &lotteryEquopGemsGraed, DRAW_GRADES, 86, 3},
      {"ten", &lotteryEquopGemsGraed, DRAW_GRADES, 97, 3},      {"ten", &lotteryEquopGemsGraed, DRAW_GRADES, 98, 4},
      {"gold", &lotteryEquopMoneyGraed, GOLD_DRAW_GRADES_TESTED, 1, 0},
      {"gold", &lotteryEquopMoneyGraed, GOLD_DRAW_GRADES_TESTED, 50, 0},
      {"gold", &lotteryEquopMoneyGraed, GOLD_DRAW_GRADES_TESTED, 51, 1},
      {"gold", &lotteryEquopMoneyGraed, GOLD_DRAW_GRADES_TESTED, 76, 2},
      {"gold", &lotteryEquopMoneyGraed, GOLD_DRAW_GRADES_TESTED, 96, 3},
      {"gold", &lotteryEquopMoneyGraed, GOLD_DRAW_GRADES_TESTED, 100, 3},
  };
  for (const OddsCase& c : cases) {
    SCOPED_TRACE(std::string(c.draw) + " draw, roll " + std::to_string(c.percent));
    // The second value scripts the pool row, so the goods id below is compared with rows[0].
    scriptRoll(c.percent, 0);
    const LotteryResult result = LotteryDraw::roll(*c.odds, c.gradesTested, false);
    EXPECT_EQ(result.grade, c.grade);
    EXPECT_EQ(result.goodsType, GOODS_TYPE_GEM);
    EXPECT_EQ(result.goodsId, lotteryGradePools[static_cast<size_t>(c.grade)].rows[0].goodsId);
  }
}

TEST_F(LotteryDrawTest, TheRollIsTheRandomValueModuloAHundredAndTheRowModuloThePoolSize) {
  // 199 % 100 + 1 = 100: grade 4 of the one draw; row 10 % 7 = 3.
  random().push(199);
  // The order of the pushes matters, as the roll uses the first value and the row the second.
  // Swapped, 10 % 100 + 1 = 11 would give grade 1.
  random().push(10);
  const LotteryResult result = LotteryDraw::roll(lotteryEquopGemsOneGraed, DRAW_GRADES, true);
  EXPECT_EQ(result.grade, DRAW_GRADE_4);
  EXPECT_EQ(result.goodsId, 9032);
  EXPECT_TRUE(result.isRare());
  EXPECT_EQ(logs_.count("(random) = 100"), 1u);
}

TEST_F(LotteryDrawTest, AGrantAddsOneOfTheGoodsAndTheFrameFollowsTheDrawGrade) {
  LotteryDraw::grant({GOODS_TYPE_GEM, 9005, DRAW_GRADE_3});
  LotteryDraw::grant({GOODS_TYPE_GEM, 9005, DRAW_GRADE_3});
  EXPECT_EQ(gemsHeld(9005), 2);
  // Goods type 7 is not one that grant() hands out, so the count stays at 2 and only the log shows
  // the call.
  LotteryDraw::grant({7, 9005, DRAW_GRADE_3});
  EXPECT_EQ(gemsHeld(), 2);
  EXPECT_TRUE(logs_.contains("grants nothing"));
  // The goods id stays the same through the loop, so only the draw grade can change the frame:
  // grade 0 gives u0186.png and grade 1 gives u0187.png.
  for (int grade = 0; grade < DRAW_GRADES; ++grade) {
    EXPECT_EQ(LotteryDraw::frameImage({GOODS_TYPE_GEM, 9001, grade}), "u0" + std::to_string(186 + grade) + ".png");
  }
}

}  // namespace
}  // namespace drawstest
