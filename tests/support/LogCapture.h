#pragma once
// Collects log lines for the duration of a test and restores the previous sink afterwards.

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  size_t count(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  engine::LogSink previous_;
};

}  // namespace testsupport
