/*
 * Keeps one process-wide clock and one random source, each in a function-local static slot that is
 * filled with its default on first use. The Platform accessors return references to the objects in
 * the slots, so installing another source can end the life of one fetched earlier; fetch it anew
 * rather than keeping it.
 */
#include "engine/platform/Platform.h"

#include <chrono>

namespace engine {
namespace {

std::shared_ptr<Clock>& clockSlot() {
  static std::shared_ptr<Clock> slot = std::make_shared<SystemClock>();
  return slot;
}

std::shared_ptr<RandomSource>& randomSlot() {
  static std::shared_ptr<RandomSource> slot = std::make_shared<SeededRandom>(1);
  return slot;
}

}  // namespace

uint64_t SystemClock::nowMicros() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

std::tm SystemClock::localTime() {
  std::time_t now = std::time(nullptr);
  std::tm result{};
  localtime_r(&now, &result);
  return result;
}

void ManualClock::advanceSeconds(double seconds) {
  // Adding 0.5 rounds to the nearest microsecond: 0.0166667 s advances by 16667. Zero, negative
  // and NaN steps leave the clock alone.
  if (seconds > 0) micros_ += static_cast<uint64_t>(seconds * 1e6 + 0.5);
}

SeededRandom::SeededRandom(uint32_t seedValue) { seed(seedValue); }

void SeededRandom::seed(uint32_t seedValue) {
  state_ = (static_cast<uint64_t>(seedValue) << 1) ^ 0x9E3779B97F4A7C15ull;
  // A zero state would stay zero through every xor and shift in next().
  if (state_ == 0) state_ = 0x9E3779B97F4A7C15ull;
}

uint32_t SeededRandom::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // Shifting by 33 leaves the top 31 bits, which gives the range RandomSource promises.
  return static_cast<uint32_t>(state_ >> 33) & 0x7FFFFFFFu;
}

uint32_t ScriptedRandom::next() {
  if (queue_.empty()) return fallback_.next();
  uint32_t value = queue_.front();
  queue_.pop_front();
  return value;
}

void Platform::setClock(std::shared_ptr<Clock> clock) {
  clockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void Platform::setRandom(std::shared_ptr<RandomSource> random) {
  randomSlot() = random ? std::move(random) : std::make_shared<SeededRandom>(1);
}

Clock& Platform::clock() { return *clockSlot(); }
RandomSource& Platform::random() { return *randomSlot(); }

// The cast drops the high bits: from 4294967290 to a wrapped 5, the unsigned difference is still
// 11.
uint32_t Platform::currentTimeMillis() { return static_cast<uint32_t>(clock().nowMicros() / 1000); }

}  // namespace engine
