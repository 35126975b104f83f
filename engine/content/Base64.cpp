/*
 * Collects six bits per character in an accumulator and writes three bytes whenever four
 * characters are in. What is left in the accumulator at the end is checked against the padding and
 * written as one or two bytes.
 */
#include "engine/content/Base64.h"

#include <cctype>
#include <cstdint>

namespace engine {
namespace {

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;
  int padding = 0;
  for (char c : text) {
    // The cast is needed because isspace is undefined for negative char values.
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    int v = valueOf(c);
    if (v < 0 || padding > 0) return std::nullopt;  // no data after padding
    bits = (bits << 6) | static_cast<uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<char>((bits >> 16) & 0xFF));
      out.push_back(static_cast<char>((bits >> 8) & 0xFF));
      out.push_back(static_cast<char>(bits & 0xFF));
      bits = 0;
      count = 0;
    }
  }
  // A trailing group of 2 or 3 characters carries 1 or 2 bytes; padding may be present or not.
  if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4)) return std::nullopt;
  if (count == 2) {
    // Two characters hold 12 bits, of which the low 4 are dropped: "TQ==" gives 19 and 16, so bits
    // is 1232 and 1232 >> 4 is 77, 'M'.
    out.push_back(static_cast<char>((bits >> 4) & 0xFF));
  } else if (count == 3) {
    // Three characters hold 18 bits: the bytes sit above the 2 low bits, which are dropped.
    out.push_back(static_cast<char>((bits >> 10) & 0xFF));
    out.push_back(static_cast<char>((bits >> 2) & 0xFF));
  }
  return out;
}

}  // namespace engine
