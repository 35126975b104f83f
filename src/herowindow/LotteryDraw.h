#pragma once
// The rules every prize draw shares: the odds tables by draw kind, the gem pools by draw grade,
// one roll, the grant of a result to the inventory and the frame picture of a result. Used by
// the draw window, the single-result pop-up and the ten-draw window.

#include <array>
#include <string>

// The grade of a draw result, 0..4; 3 and 4 are rare.
enum DrawGrade : int {
  DRAW_GRADE_0 = 0,
  DRAW_GRADE_1 = 1,
  DRAW_GRADE_2 = 2,
  DRAW_GRADE_3 = 3,
  DRAW_GRADE_4 = 4,
};
inline constexpr int DRAW_GRADES = 5;

// What paid for a ten-draw.
enum LotteryKind : int {
  LOTTERY_KIND_DIAMOND = 0,
  LOTTERY_KIND_GOLD = 1,
};

// Cumulative percent thresholds by draw grade: a roll r in 1..100 takes the first grade g with
// r <= T[g].
using LotteryOdds = std::array<int, DRAW_GRADES>;
inline constexpr LotteryOdds lotteryEquopGemsOneGraed = {0, 30, 90, 99, 100};
inline constexpr LotteryOdds lotteryEquopGemsGraed = {0, 20, 85, 97, 100};
// The gold draw tests grades 0..3 only: it never gives grade 4.
inline constexpr LotteryOdds lotteryEquopMoneyGraed = {50, 75, 95, 100, 100};
inline constexpr int GOLD_DRAW_GRADES_TESTED = 4;

// One goods row of a pool: {GoodsType, goods id}. A gem listed more than once has that many
// chances.
struct LotteryPoolRow {
  int goodsType;
  int goodsId;
};

struct LotteryGradePool {
  std::array<LotteryPoolRow, 10> rows;
  int size;
};

// The pools of grades 0..4, shared by every draw kind; every row is a gem (GoodsType 1).
inline constexpr std::array<LotteryGradePool, DRAW_GRADES> lotteryGradePools = {{
    {{{{1, 9001}, {1, 9006}, {1, 9011}, {1, 9016}, {1, 9021}}}, 5},
    {{{{1, 9002}, {1, 9007}, {1, 9012}, {1, 9017}, {1, 9022}, {1, 9003}, {1, 9008}, {1, 9013}, {1, 9018}, {1, 9023}}}, 10},
    {{{{1, 9004}, {1, 9009}, {1, 9014}, {1, 9019}, {1, 9024}}}, 5},
    {{{{1, 9005}, {1, 9010}, {1, 9015}, {1, 9020}, {1, 9025}, {1, 9026}, {1, 9027}, {1, 9028}, {1, 9029}}}, 9},
    {{{{1, 9031}, {1, 9032}, {1, 9031}, {1, 9032}, {1, 9031}, {1, 9032}, {1, 9032}}}, 7},
}};

// One draw result.
struct LotteryResult {
  int goodsType = 0;
  int goodsId = 0;
  int grade = DRAW_GRADE_0;

  bool isRare() const { return grade >= DRAW_GRADE_3; }
};

inline constexpr int LOTTERY_TEN_SLOTS = 10;
// The results of the running ten-draw in slot order: the roll writes them, the reveal and the
// pop-up of a rare slot read them.
inline std::array<LotteryResult, LOTTERY_TEN_SLOTS> lotteryEquipArray{};

class LotteryDraw {
 public:
  LotteryDraw() = delete;

  // The percent roll 1..100 of one draw, from the random source.
  static int rollPercent();
  // The grade a percent roll gives with those odds, testing the first gradesTested grades; the
  // last grade tested when none matches.
  static int gradeFor(const LotteryOdds& odds, int gradesTested, int percent);
  // One result: a percent roll for the grade, then a second random value for the pool row.
  // With logRoll the roll is logged as "(random) = %d" before the result is placed.
  static LotteryResult roll(const LotteryOdds& odds, int gradesTested, bool logRoll);
  // The odds and the number of grades tested of a ten-draw of that kind.
  static const LotteryOdds& tenDrawOdds(int kind);
  static int tenDrawGradesTested(int kind);

  // A piece for GoodsType 0, one of a stack for 1..3; any other type is logged and grants nothing.
  static void grant(const LotteryResult& result);
  // "u%04d.png" of 186 + draw grade; 283 + draw grade for a chip whose record has a non-zero kind.
  static std::string frameImage(const LotteryResult& result);
};
