/*
 * Parses text font descriptions and keeps each parsed font in a cache keyed by its full path. load
 * resolves the name, looks in the cache and otherwise reads the file and hands it to parse, which
 * splits every line into a tag and key/value pairs and keeps what the common, page and char lines
 * say. Lines with other tags are ignored. A font that parse refuses is not cached.
 */
#include "engine/label/BitmapFont.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The cache holds a reference to each font, so a font stays alive between loads until clearCache.
std::unordered_map<std::string, RefPtr<BitmapFont>>& cache() {
  static std::unordered_map<std::string, RefPtr<BitmapFont>> fonts;
  return fonts;
}

// `key=value` pairs of one line after its tag; quoted values may hold spaces.
std::map<std::string, std::string> readPairs(const std::string& line, std::string& tag) {
  std::map<std::string, std::string> pairs;
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  // The tag is the first word of the line; an empty line gives an empty tag, which parse ignores.
  skipSpaces();
  size_t tagStart = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  tag = line.substr(tagStart, i - tagStart);
  while (true) {
    skipSpaces();
    if (i >= line.size()) break;
    // The key is everything up to the next '='; text with no '=' after it ends the line.
    size_t eq = line.find('=', i);
    if (eq == std::string::npos) break;
    std::string key = line.substr(i, eq - i);
    i = eq + 1;
    std::string value;
    if (i < line.size() && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      // An unclosed quote takes the rest of the line. The index then lies one past the line's
      // size, which the >= test at the top of the loop covers.
      if (close == std::string::npos) close = line.size();
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      value = line.substr(i, end - i);
      i = end;
    }
    // A key repeated in one line keeps its last value.
    pairs[key] = value;
  }
  return pairs;
}

// A missing key and a value that does not start with a number both give 0, so optional metrics
// need no test by the caller.
float number(const std::map<std::string, std::string>& pairs, const char* key) {
  auto it = pairs.find(key);
  if (it == pairs.end()) return 0;
  std::istringstream in(it->second);
  float value = 0;
  in >> value;
  return in.fail() ? 0 : value;
}

// Highest code point a glyph may name.
constexpr float MAX_CODE_POINT = 0x10FFFF;

// The code point a "char" line names, or false when its id is not a whole number in range:
// converting a negative or huge float to a code point is undefined.
bool codePoint(const std::map<std::string, std::string>& pairs, char32_t& out) {
  auto it = pairs.find("id");
  if (it == pairs.end()) return false;
  std::istringstream in(it->second);
  // Float holds every whole number up to 16777216 exactly, well above the highest code point, so
  // no id in range is rounded.
  float value = -1;
  in >> value;
  // The range test is written negated so that a NaN fails it too; it has to come before the cast.
  if (in.fail() || !(value >= 0 && value <= MAX_CODE_POINT) || value != std::floor(value)) return false;
  out = static_cast<char32_t>(value);
  return true;
}

}  // namespace

BitmapFont* BitmapFont::parse(const std::string& text, const std::string& name) {
  BitmapFont* font = new BitmapFont();
  bool sawCommon = false;
  std::istringstream lines(text);
  std::string line, tag;
  while (std::getline(lines, line)) {
    auto pairs = readPairs(line, tag);
    if (tag == "common") {
      sawCommon = true;
      font->lineHeight_ = number(pairs, "lineHeight");
      font->base_ = number(pairs, "base");
    } else if (tag == "page" && font->pageFile_.empty()) {
      // Only the first page that names a file counts. A page line without one leaves the name
      // empty, so a later page line can still set it.
      font->pageFile_ = pairs["file"];
    } else if (tag == "char" && pairs.count("id")) {
      char32_t id = 0;
      if (!codePoint(pairs, id)) {
        logWarning("bitmap font: %s: glyph id \"%s\" is not a code point; the glyph is skipped", name.c_str(),
                   pairs["id"].c_str());
        // One bad glyph costs only itself; the rest of the font is still read.
        continue;
      }
      BitmapGlyph glyph;
      glyph.source = Rect(number(pairs, "x"), number(pairs, "y"), number(pairs, "width"), number(pairs, "height"));
      glyph.xOffset = number(pairs, "xoffset");
      glyph.yOffset = number(pairs, "yoffset");
      glyph.xAdvance = number(pairs, "xadvance");
      // A second char line with the same id replaces the first.
      font->glyphs_[id] = glyph;
    }
  }
  // The line height must be positive, so a common line that lacks it makes the font unusable as
  // well.
  bool usable = sawCommon && font->lineHeight_ > 0 && !font->pageFile_.empty() && !font->glyphs_.empty();
  if (!usable) logError("bitmap font: %s has no usable common line, page or glyphs", name.c_str());
  return autoreleasedOrNull(font, usable);
}

BitmapFont* BitmapFont::load(const std::string& fntFile) {
  std::string path = FileUtils::getInstance().fullPathForFilename(fntFile);
  if (path.empty()) {
    logError("bitmap font: file not found: %s", fntFile.c_str());
    return nullptr;
  }
  // Looked up by full path, so two names that lead to the same file share one font.
  auto cached = cache().find(path);
  if (cached != cache().end()) return cached->second.get();
  std::optional<std::string> text = FileUtils::getInstance().getStringFromFile(path);
  BitmapFont* font = text ? parse(*text, fntFile) : nullptr;
  if (!text) logError("bitmap font: cannot read %s", path.c_str());
  // Only a usable font is stored; after a failure the next load reads the file again.
  if (font) cache()[path] = font;
  return font;
}

// Drops the cache's references only: a font that a label still holds lives on, and a later load
// parses a new one.
void BitmapFont::clearCache() { cache().clear(); }

// The pointer leads into the font's own map, so it must not outlive the font.
const BitmapGlyph* BitmapFont::findGlyph(char32_t cp) const {
  auto it = glyphs_.find(cp);
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace engine
