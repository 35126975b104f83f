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
