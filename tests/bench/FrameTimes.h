#pragma once
// Frames timed one by one, for benchmarks that prepare something between frames (run them with
// UseManualTime): each timed call is one iteration's time, and the median of them is reported
// with its share of the game's 1/60 s frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchsupport {

class FrameTimes {
 public:
  static constexpr double GAME_FRAME_SECONDS = 1.0 / 60;

  template <class Frame>
  void time(benchmark::State& state, Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    samples_.push_back(seconds);
  }

  // Counters "median_us" and "frame_share_pct" (the median's per cent of 1/60 s).
  void report(benchmark::State& state) {
    if (samples_.empty()) return;
    auto middle = samples_.begin() + static_cast<std::ptrdiff_t>(samples_.size() / 2);
    std::nth_element(samples_.begin(), middle, samples_.end());
    state.counters["median_us"] = *middle * 1e6;
    state.counters["frame_share_pct"] = *middle / GAME_FRAME_SECONDS * 100;
  }

 private:
  std::vector<double> samples_;
};

}  // namespace benchsupport
