/*
 * Turns each printf-style call into one finished string and hands it, with its level, to the
 * current sink. The untagged entries go through emit and differ only in the level they pass, while
 * logTagged formats the message first and then puts the tag in front. The sink is a function-local
 * static, set to the stderr writer on first use and swapped by setLogSink.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

void writeToStderr(LogLevel level, const std::string& text) {
  const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
  std::fprintf(stderr, "%s%s", prefix, text.c_str());
  if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
}

LogSink& sink() {
  static LogSink current = writeToStderr;
  return current;
}

void emit(LogLevel level, const char* format, va_list args) {
  std::string text = formatStringV(format, args);
  // Calling an empty std::function throws, so with an empty sink installed the message is dropped
  // instead.
  if (sink()) sink()(level, text);
}

}  // namespace

std::string formatStringV(const char* format, va_list args) {
  // Most texts are short: one pass into a buffer on the stack, a second only for a longer one.
  char small[256];
  // vsnprintf uses up the va_list it is given, so the first pass takes a copy and args stays fresh
  // for the second.
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length <= 0) return {};
  // length leaves out the terminator: 255 characters still fit in small, 256 need the 257-byte
  // buffer.
  if (static_cast<size_t>(length) < sizeof small) return std::string(small, static_cast<size_t>(length));
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string formatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatStringV(format, args);
  va_end(args);
  return text;
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  emit(LogLevel::Debug, format, args);
  va_end(args);
}

void logWarning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  emit(LogLevel::Warning, format, args);
  va_end(args);
}

void logError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  emit(LogLevel::Error, format, args);
  va_end(args);
}

void logTagged(LogLevel level, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatStringV(format, args);
  va_end(args);
  if (sink()) sink()(level, formatString("%s: %s", tag, text.c_str()));
}

LogSink setLogSink(LogSink newSink) {
  LogSink previous = std::move(sink());
  sink() = std::move(newSink);
  return previous;
}

}  // namespace engine
