#pragma once
// UTF-8 to code points for the labels. A malformed byte becomes U+FFFD and decoding goes on at
// the next byte, so bad text never stops a label.

#include <string>
#include <vector>

namespace engine {

std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
