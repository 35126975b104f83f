/*
 * Appends header fields to a byte string in file order, sending multi-byte numbers through one
 * big-endian helper.
 */
#include "support/PictureFiles.h"

namespace testsupport {
namespace {

// The highest byte goes first: 300 in 2 bytes becomes 01 2C.
void putBigEndian(std::string& out, unsigned value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

std::string pngHeader(int width, int height) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  // Counts only the chunk's data: 4 for width, 4 for height and 5 more make 13.
  putBigEndian(out, 13, 4);
  out += "IHDR";
  putBigEndian(out, static_cast<unsigned>(width), 4);
  putBigEndian(out, static_cast<unsigned>(height), 4);
  out += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  putBigEndian(out, 0, 4);                         // checksum, not checked by size readers
  return out;
}

std::string jpegHeader(int width, int height) {
  std::string out("\xFF\xD8\xFF\xC0", 4);  // start of image, baseline frame
  // The length includes its own 2 bytes: 2 + 1 + 2 + 2 + 1 + 3 * 3 = 17.
  putBigEndian(out, 17, 2);
  out.push_back(8);
  putBigEndian(out, static_cast<unsigned>(height), 2);
  putBigEndian(out, static_cast<unsigned>(width), 2);
  out.push_back(3);
  for (char id = 1; id <= 3; ++id) out += std::string{id, '\x11', '\x00'};
  return out;
}

}  // namespace testsupport
