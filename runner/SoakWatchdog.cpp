/*
 * Turns a stuck frame into an abort with a message: starting a frame records its number and arms
 * SIGALRM, ending it disarms the alarm, and the handler prints from file-level state that the
 * whole process shares.
 */
#include "runner/SoakWatchdog.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Read by the signal handler, so kept in fixed buffers written outside it.
char g_screen[128] = "";
volatile sig_atomic_t g_frame = 0;
unsigned g_limitSeconds = 0;
struct sigaction g_previous {};

// Plain write may be called in a signal handler; printf may not.
void writeText(const char* text) {
  ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

// Digits come out lowest first and are then reversed: 305 is collected as 5, 0, 3. The do loop
// makes 0 print as one digit.
void writeNumber(unsigned long value) {
  char digits[24];
  size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 && n < sizeof digits);
  char text[sizeof digits + 1];
  for (size_t i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
  text[n] = '\0';
  writeText(text);
}

void onAlarm(int) {
  writeText("soak: HANG: frame ");
  writeNumber(static_cast<unsigned long>(g_frame));
  writeText(" has not finished after ");
  writeNumber(g_limitSeconds);
  writeText(" s, on the screen ");
  writeText(g_screen);
  writeText("\n");
  std::abort();
}

}  // namespace

// A limit of 0 is raised to 1, since alarm(0) cancels instead of arming.
SoakWatchdog::SoakWatchdog(unsigned limitSeconds) : limitSeconds_(std::max(1u, limitSeconds)) {
  g_limitSeconds = limitSeconds_;
  struct sigaction action {};
  action.sa_handler = onAlarm;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, &g_previous);
}

SoakWatchdog::~SoakWatchdog() {
  // Cancelled before the old handler returns, so a pending alarm cannot reach it.
  alarm(0);
  sigaction(SIGALRM, &g_previous, nullptr);
}

void SoakWatchdog::frameStarts(uint64_t frame) {
  g_frame = static_cast<sig_atomic_t>(frame);
  alarm(limitSeconds_);
}

void SoakWatchdog::frameEnded() { alarm(0); }

void SoakWatchdog::setScreen(const std::string& screen) {
  const size_t n = std::min(screen.size(), sizeof g_screen - 1);
  std::memcpy(g_screen, screen.data(), n);
  g_screen[n] = '\0';
}
