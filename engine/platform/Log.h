#pragma once
// printf-style logging for the engine and the game. One sink, replaceable by tests and by the
// runner's --log option. Messages are UTF-8 and may be of any length.

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Formats like printf. Pass outside text as a "%s" argument, never as the format.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The Android-style tagged entry used by the native entry ("main").
void logTagged(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* format, va_list args);

// Replaces the sink (default: stderr). Returns the previous one so tests can restore it.
LogSink setLogSink(LogSink sink);

}  // namespace engine
