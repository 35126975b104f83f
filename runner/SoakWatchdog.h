#pragma once
// Ends a soak run whose frame never finishes: armed when a frame starts, it stops the process
// with a message naming the frame and the screen once the frame has run longer than its limit
// of wall-clock seconds. One per process at a time (it owns the process's alarm signal).

#include <cstdint>
#include <string>

class SoakWatchdog {
 public:
  explicit SoakWatchdog(unsigned limitSeconds);
  ~SoakWatchdog();
  SoakWatchdog(const SoakWatchdog&) = delete;
  SoakWatchdog& operator=(const SoakWatchdog&) = delete;

  void frameStarts(uint64_t frame);
  void frameEnded();
  // What the message names as the screen that hung.
  void setScreen(const std::string& screen);

 private:
  unsigned limitSeconds_;
};
