/*
 * Covers the process-wide clock, the random sources and the log formatting, replacing the real
 * clock and log output with ones the test controls.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"

using engine::Platform;

TEST(Platform, CurrentTimeWrapsAt32BitMilliseconds) {
  // The clock starts 5 ms before the 32-bit counter wraps. Ten seconds later it reads 9995, and
  // the unsigned difference still gives 10000.
  auto clock = std::make_shared<engine::ManualClock>((uint64_t{1} << 32) * 1000 - 5000);
  Platform::setClock(clock);
  uint32_t before = Platform::currentTimeMillis();
  clock->advanceSeconds(10);
  uint32_t after = Platform::currentTimeMillis();
  EXPECT_LT(after, before);
  EXPECT_EQ(static_cast<uint32_t>(after - before), 10000u);
  // The clock is shared by the process, so the manual one is taken out again for the tests that
  // follow.
  Platform::setClock(nullptr);
}

TEST(Platform, SeededRandomIsReproducibleAndScriptedValuesComeFirst) {
  engine::SeededRandom a(7), b(7), c(8);
  uint32_t first = a.next();
  EXPECT_EQ(first, b.next());
  EXPECT_NE(first, c.next());
  engine::ScriptedRandom scripted;
  scripted.push(3);
  scripted.push(9);
  EXPECT_EQ(scripted.next(), 3u);
  EXPECT_EQ(scripted.next(), 9u);
  // With both pushed values used up, the source still delivers, within 31 bits.
  EXPECT_LE(scripted.next(), 0x7FFFFFFFu);
}

TEST(Log, FormatsLongUtf8TextAndPassesRecordsAsArguments) {
  testsupport::LogCapture logs;
  std::string longText(5000, 'x');
  engine::log("%s", longText.c_str());
  engine::log("%s", "敌人死光了 %d");
  engine::logTagged(engine::LogLevel::Debug, "main", "start %d", 1);
  ASSERT_EQ(logs.lines().size(), 3u);
  EXPECT_EQ(logs.lines()[0].size(), 5000u);
  EXPECT_EQ(logs.lines()[1], "敌人死光了 %d");
  EXPECT_EQ(logs.lines()[2], "main: start 1");
  // Around the length that still fits the first formatting pass.
  for (size_t length : {254u, 255u, 256u, 257u}) {
    // "42" is as long as the "%d" it replaces, so the result has exactly the length under test.
    const std::string text = std::string(length - 2, 'y') + "%d";
    EXPECT_EQ(engine::formatString(text.c_str(), 42), std::string(length - 2, 'y') + "42") << length;
  }
}
