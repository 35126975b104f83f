#pragma once
// Day or night from the local clock, read by the title and the town each time they are built.

#include <ctime>

// The local calendar time of now, from the platform's clock.
std::tm getCuttentDateTime();

// Night runs from 18:00 to 05:59: an hour after 17 or at most 5.
bool currentTimeIsNight(const std::tm& time);
