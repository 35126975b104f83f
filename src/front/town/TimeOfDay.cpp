/*
 * Reads the local time and sorts its hour into day or night, with hours 6 to 17 as day.
 */
#include "front/town/TimeOfDay.h"

#include "engine/platform/Platform.h"

namespace {

constexpr int LAST_DAY_HOUR = 17;
constexpr int LAST_NIGHT_HOUR = 5;

}  // namespace

std::tm getCuttentDateTime() { return engine::Platform::clock().localTime(); }

bool currentTimeIsNight(const std::tm& time) { return time.tm_hour > LAST_DAY_HOUR || time.tm_hour <= LAST_NIGHT_HOUR; }
