#pragma once
// The first bytes of PNG and JPEG files of a given size: enough for code that reads picture
// sizes from file headers, without real pixels.

#include <string>

namespace testsupport {

std::string pngHeader(int width, int height);
std::string jpegHeader(int width, int height);

}  // namespace testsupport
