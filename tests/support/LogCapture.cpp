/*
 * Installs a log sink that stores each message's text, and puts the previous sink back at the end.
 */
#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
  previous_ = engine::setLogSink([this](engine::LogLevel, const std::string& text) { lines_.push_back(text); });
}

LogCapture::~LogCapture() { engine::setLogSink(previous_); }

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(const std::string& fragment) const {
  size_t n = 0;
  // Adds one per matching line, however often the fragment occurs in it.
  for (const std::string& line : lines_) n += line.find(fragment) != std::string::npos;
  return n;
}

}  // namespace testsupport
