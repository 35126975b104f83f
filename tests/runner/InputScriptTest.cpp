/*
 * Hands script text to parseInputScript and checks that it gives back either a list of events or
 * an error text. Accepted scripts are checked for frames, trimmed text, line numbers and block
 * partners. Refused ones are checked for a fragment of the message. The last test does the same
 * for loadInputScript with a path that cannot be read.
 */
#include <gtest/gtest.h>

#include "engine/shell/InputScript.h"
#include "support/TempDir.h"

using engine::ScriptEvent;

TEST(InputScript, ParsesEveryVerbInFileOrder) {
  auto result = engine::parseInputScript(
      "# demo\n"
      "10 down 1 10.5 20\n"
      "11 move 1 12 22   # drag\n"
      "12 up 1 14 24\n"
      "\n"
      "30 tap 400 240\n"
      "40 background\n"
      "41 foreground\n"
      "42 shot town\n"
      "50 quit\n");
  ASSERT_TRUE(result.events) << result.error;
  const auto& events = *result.events;
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Down);
  EXPECT_EQ(events[0].touchId, 1);
  EXPECT_FLOAT_EQ(events[0].x, 10.5f);
  EXPECT_EQ(events[0].line, 2);
  EXPECT_EQ(events[3].kind, ScriptEvent::Kind::Tap);
  EXPECT_EQ(events[3].frame, 30u);
  EXPECT_EQ(events[6].kind, ScriptEvent::Kind::Shot);
  EXPECT_EQ(events[6].name, "town");
  EXPECT_EQ(events[7].kind, ScriptEvent::Kind::Quit);
}

TEST(InputScript, RelativeFramesWaitsAndBlocks) {
  auto result = engine::parseInputScript(
      "10 tap 1 2\n"
      "+5 wait 600   the town is built  \n"
      "+0 until 90 enemies gone\n"
      "+20 tap 600 200\n"
      "+20 end\n");
  ASSERT_TRUE(result.events) << result.error;
  const auto& events = *result.events;
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[1].kind, ScriptEvent::Kind::Wait);
  // A plus counts from the entry before, and a wait's limit adds nothing: 10, 10+5=15, 15+0=15,
  // 15+20=35, 35+20=55.
  EXPECT_EQ(events[1].frame, 15u);
  EXPECT_EQ(events[1].limitFrames, 600u);
  EXPECT_EQ(events[1].name, "the town is built");
  EXPECT_EQ(events[2].kind, ScriptEvent::Kind::Until);
  // Partners are indexes into the event list and point at each other: the until at 2 names 4, the
  // end at 4 names 2.
  EXPECT_EQ(events[2].partner, 4u);
  EXPECT_EQ(events[3].frame, 35u);
  EXPECT_EQ(events[4].kind, ScriptEvent::Kind::End);
  EXPECT_EQ(events[4].partner, 2u);
}

TEST(InputScript, ReportsTheLineOfABadEntry) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"x tap 1 2\n", "line 1: bad frame number"},
      {"1 tap 1\n", "line 1: tap needs X Y"},
      {"# ok\n1 jump\n", "line 2: unknown event"},
      {"1 down a 1 2\n", "bad touch id"},
      {"1 down -1 1 2\n", "bad touch id"},
      {"1 tap 1 nan\n", "bad coordinates"},
      {"1 quit now\n", "takes no arguments"},
      {"1 shot ../evil\n", "plain file name"},
      {"5\n", "missing event"},
      {"5 tap 1 2\n5 shot a\n# later\n3 tap 1 2\n", "line 4: frame 3 comes before frame 5 of line 2"},
      {"+x tap 1 2\n", "line 1: bad frame number '+x'"},
      {"1 wait 10\n", "wait needs LIMIT TEXT"},
      {"1 wait 0 town\n", "bad frame limit '0'"},
      {"1 until 10 a\n2 wait 5 b\n3 end\n", "line 2: wait inside the until block of line 1"},
      {"1 until 10 a\n2 until 5 b\n", "line 2: until inside"},
      {"1 end\n", "end without an until"},
      {"1 until 10 a\n1 end\n", "at least one frame"},
      {"1 tap 1 2\n2 until 10 a\n3 tap 1 2\n", "line 2: until without an end"},
  };
  for (const Case& c : cases) {
    auto result = engine::parseInputScript(c.text);
    EXPECT_FALSE(result.events) << c.text;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << " -> " << result.error;
  }
}

TEST(InputScript, UnreadableFileIsAnError) {
  auto result = engine::loadInputScript("/no/such/script.txt");
  EXPECT_FALSE(result.events);
  EXPECT_NE(result.error.find("cannot read"), std::string::npos);
}
