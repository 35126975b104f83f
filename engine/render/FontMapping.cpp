/*
 * Picks a font file and a bold flag for a requested font name. The constructor probes the
 * candidates once and keeps the first that exists; resolve() then tries a font file name through
 * FileUtils and otherwise answers with that kept font. If no candidate exists, the fallback path
 * stays empty.
 */
#include "engine/render/FontMapping.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

std::string lowerCase(std::string text) {
  // tolower is undefined for negative values other than EOF, so bytes of UTF-8 names must arrive
  // as unsigned char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool endsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first because the subtraction would wrap for a text shorter than the
  // suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isFontFileName(const std::string& name) {
  const std::string lower = lowerCase(name);
  return endsWith(lower, ".ttf") || endsWith(lower, ".ttc") || endsWith(lower, ".otf");
}

}  // namespace

const std::vector<std::string>& FontMapping::systemFontCandidates() {
  static const std::vector<std::string> candidates = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
      // No CJK glyphs, but Latin text and digits still show.
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  return candidates;
}

FontMapping::FontMapping(std::vector<std::string> candidates) : candidates_(std::move(candidates)) {
  std::error_code error;
  for (const std::string& path : candidates_) {
    // The error_code overload returns false for a path that cannot be examined instead of
    // throwing, so the search goes on.
    if (std::filesystem::is_regular_file(path, error)) {
      systemFont_ = path;
      break;
    }
  }
}

FontChoice FontMapping::resolve(const std::string& fontName) const {
  if (isFontFileName(fontName)) {
    std::string path = FileUtils::getInstance().fullPathForFilename(fontName);
    if (!path.empty()) return FontChoice{path, false};
  }
  // Also reached by font file names that were not found. "Arial-BoldMT" gives bold, "Helvetica"
  // does not.
  return FontChoice{systemFont_, lowerCase(fontName).find("bold") != std::string::npos};
}

}  // namespace engine
