#pragma once
// Table-driven check shared by the reader tests: each bad input is refused with exactly one log
// line that names the file and contains the expected reason.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace testsupport {

struct RefusalCase {
  std::string text;
  const char* expected;
};

template <typename Read>
void expectRefusals(const std::vector<RefusalCase>& cases, const std::string& file, Read read) {
  for (const RefusalCase& c : cases) {
    LogCapture logs;
    EXPECT_FALSE(read(c.text, file)) << c.text;
    ASSERT_EQ(logs.lines().size(), 1u) << c.text;
    EXPECT_NE(logs.lines()[0].find(file + ": "), std::string::npos) << logs.lines()[0];
    EXPECT_NE(logs.lines()[0].find(c.expected), std::string::npos) << logs.lines()[0];
  }
}

}  // namespace testsupport
