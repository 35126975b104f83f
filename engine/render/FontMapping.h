#pragma once
// Maps the font names the game asks for ("Arial-BoldMT", "Helvetica", a ".ttf" in the assets)
// to a font file on this machine. The game's names are phone system fonts that a desktop does
// not have, and its texts are partly Chinese, so they all map to one installed CJK-capable font;
// a bold name asks for the bold style of it.

#include <string>
#include <vector>

namespace engine {

struct FontChoice {
  std::string path;   // empty when no usable font file exists
  bool bold = false;
};

class FontMapping {
 public:
  // The system fonts tried, in order (the CJK fonts our set-up installs come first).
  static const std::vector<std::string>& systemFontCandidates();

  explicit FontMapping(std::vector<std::string> candidates = systemFontCandidates());
  // A name ending in .ttf/.ttc/.otf that the asset search path finds is used as it is.
  FontChoice resolve(const std::string& fontName) const;

 private:
  std::vector<std::string> candidates_;
  std::string systemFont_;  // first existing candidate, found once
};

}  // namespace engine
