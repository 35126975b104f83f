#pragma once
// Standard base64 (RFC 4648 alphabet, '=' padding) as TMX layer data uses it. Whitespace is
// skipped because editors wrap and indent the encoded text.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// nullopt on a character outside the alphabet or a malformed length or padding.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
