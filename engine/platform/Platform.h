#pragma once
// The seam between the game and the machine: wall clock, local time and the 32-bit random
// source. The desktop runner installs the real clock or a simulated one; tests install a
// manual clock and a scripted random source, so every run is reproducible.

#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since an arbitrary origin; the game reads it as 32-bit wrapping milliseconds.
  virtual uint64_t nowMicros() = 0;
  // Local wall-clock hour and date, for the day/night flag.
  virtual std::tm localTime() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 2^31 - 1], like the C library's rand() on the platforms we run on.
  virtual uint32_t next() = 0;
};

// Clock backed by the machine's clocks.
class SystemClock : public Clock {
 public:
  uint64_t nowMicros() override;
  std::tm localTime() override;
};

// Clock that only moves when told to: tests and headless runs advance it by each frame's dt.
class ManualClock : public Clock {
 public:
  explicit ManualClock(uint64_t startMicros = 0) : micros_(startMicros) {}
  uint64_t nowMicros() override { return micros_; }
  std::tm localTime() override { return localTime_; }
  void advanceMicros(uint64_t delta) { micros_ += delta; }
  void advanceSeconds(double seconds);
  void setMicros(uint64_t micros) { micros_ = micros; }
  void setLocalHour(int hour) { localTime_.tm_hour = hour; }

 private:
  uint64_t micros_;
  std::tm localTime_{};
};

// Seedable generator (xorshift), so a run with the same seed is identical on every machine.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed = 1);
  uint32_t next() override;
  void seed(uint32_t seed);

 private:
  uint64_t state_;
};

// Random source that returns scripted values in order, then falls back to a seeded generator.
class ScriptedRandom : public RandomSource {
 public:
  void push(uint32_t value) { queue_.push_back(value); }
  uint32_t next() override;
  size_t pending() const { return queue_.size(); }

 private:
  std::deque<uint32_t> queue_;
  SeededRandom fallback_;
};

class Platform {
 public:
  // Installs a source; passing null restores the default (system clock, seed 1).
  static void setClock(std::shared_ptr<Clock> clock);
  static void setRandom(std::shared_ptr<RandomSource> random);
  static Clock& clock();
  static RandomSource& random();

  // Milliseconds of the clock, wrapping at 2^32: compare differences as unsigned.
  static uint32_t currentTimeMillis();
  static uint32_t nextRandom() { return random().next(); }
};

}  // namespace engine
