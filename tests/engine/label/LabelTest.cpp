/*
 * Checks how three kinds of label turn text into glyph rectangles and a content size: a strip of
 * equal cells, a bitmap font described by a text file, and a system font whose size is only
 * estimated. No text is drawn; picture files hold just headers, since the layout needs only their
 * sizes. Origins are measured with y upwards, so the first line has the highest y. The last test
 * covers the UTF-8 decoder on its own, including broken input.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/SystemFontLabel.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureInfoCache.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Only A and B are defined, with different offsets, heights and advances, so a mix-up between
// these fields changes the expected positions below.
const char* FONT = R"(info face="u0202" size=20
common lineHeight=24 base=20 scaleW=64 scaleH=32 pages=1
page id=0 file="font.png"
chars count=2
char id=65 x=0 y=0 width=10 height=18 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=0
char id=66 x=10 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=0
)";

class LabelTest : public testsupport::HeadlessFixture {
 protected:
  LabelTest() {
    dir.write("digits.png", testsupport::pngHeader(80, 40));  // 5 x 2 cells of 16 x 20
    dir.write("font.png", testsupport::pngHeader(64, 32));
    dir.write("u0202.fnt", FONT);
    // This font has no page line and so names no picture, which must make loading fail.
    dir.write("nopage.fnt", "common lineHeight=24\nchar id=65 x=0\n");
    engine::FileUtils::getInstance().setAssetRoot(dir.path());
    TextureInfoCache::getInstance().clear();
    // Fonts and texture sizes are cached under names that each test reuses, so both caches are
    // emptied before and after it.
    BitmapFont::clearCache();
  }
  ~LabelTest() override {
    TextureInfoCache::getInstance().clear();
    BitmapFont::clearCache();
    engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  }
  testsupport::TempDir dir;
};

}  // namespace

TEST_F(LabelTest, DigitStripCellsCountFromTheFirstCharacter) {
  AtlasLabel* label = AtlasLabel::create("072:", "digits.png", 16, 20, '0');
  ASSERT_TRUE(label);
  // Four characters of 16 pixels give 64, and the one past the strip counts as well.
  EXPECT_EQ(label->getContentSize(), Size(64, 20));
  std::vector<AtlasLabel::Glyph> glyphs = label->getGlyphs();
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].source, Rect(0, 0, 16, 20));
  // '7' is cell 7 counted from '0'; with five cells to a row that is row 1, column 2, hence x = 2
  // * 16 = 32 and y = 20.
  EXPECT_EQ(glyphs[1].source, Rect(32, 20, 16, 20)) << "7 is on the second row";
  EXPECT_EQ(glyphs[2].source, Rect(32, 0, 16, 20));
  // ':' follows '9', so it would be cell 10 while the last is 9. It gets an empty source but keeps
  // its place at x = 48.
  EXPECT_EQ(glyphs[3].source, Rect()) << "':' lies past the ten cells";
  EXPECT_EQ(glyphs[3].origin, Vec2(48, 0));
  label->setString("9");
  EXPECT_EQ(label->getContentSize(), Size(16, 20));

  testsupport::LogCapture log;
  EXPECT_EQ(AtlasLabel::create("1", "absent.png", 16, 20, '0'), nullptr);
  // A cell width of zero is refused before it can serve as a divisor; this and the absent picture
  // log one line each.
  EXPECT_EQ(AtlasLabel::create("1", "digits.png", 0, 20, '0'), nullptr);
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(LabelTest, DigitStripOfMoreCellsThanAnIntCountsKeepsItsGlyphs) {
  // Cells were counted as columns * rows in an int: a 65535 x 65535 strip of 1 x 1 cells
  // overflowed it (undefined behaviour; a sanitised build stopped).
  dir.write("vast.jpg", testsupport::jpegHeader(65535, 65535));
  AtlasLabel* label = AtlasLabel::create("0A", "vast.jpg", 1, 1, '0');
  ASSERT_TRUE(label);
  std::vector<AtlasLabel::Glyph> glyphs = label->getGlyphs();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].source, Rect(0, 0, 1, 1));
  // 'A' is 17 places after '0', and a row holds 65535 cells, so it stays on the first row at x =
  // 17.
  EXPECT_EQ(glyphs[1].source, Rect('A' - '0', 0, 1, 1));
}

TEST_F(LabelTest, BitmapFontLabelLaysGlyphsOutFromTheFntFile) {
  BitmapFontLabel* label = BitmapFontLabel::create("AB\nA?", "u0202.fnt");
  ASSERT_TRUE(label);
  // The width is that of the longest line, AB, with advances 12 + 9 = 21; the height is two lines
  // of 24.
  EXPECT_EQ(label->getContentSize(), Size(21, 48));
  const auto& glyphs = label->getGlyphs();
  ASSERT_EQ(glyphs.size(), 3u) << "'?' is not in the font";
  EXPECT_EQ(glyphs[0].source, Rect(0, 0, 10, 18));
  // The top of the first line is at 48; going down by the yoffset of 2 and the height of 18 puts
  // the glyph's lower edge at 28.
  EXPECT_EQ(glyphs[0].origin, Vec2(1, 48 - 2 - 18));
  EXPECT_EQ(glyphs[1].origin, Vec2(12, 48 - 20));
  // The second line starts again at x = 0 plus the xoffset of 1, and its top is at 24, so the
  // lower edge is at 4.
  EXPECT_EQ(glyphs[2].origin, Vec2(1, 24 - 2 - 18));
  EXPECT_EQ(label->getTexture()->getName(), "font.png");
  EXPECT_EQ(BitmapFont::load("u0202.fnt"), label->getFont()) << "loaded once";

  testsupport::LogCapture log;
  EXPECT_EQ(BitmapFontLabel::create("A", "absent.fnt"), nullptr);
  EXPECT_EQ(BitmapFontLabel::create("A", "nopage.fnt"), nullptr);
  EXPECT_TRUE(log.contains("absent.fnt"));
  EXPECT_TRUE(log.contains("nopage.fnt"));
}

TEST_F(LabelTest, BitmapFontGlyphIdsThatAreNoCodePointAreSkipped) {
  // A negative or huge id used to be cast straight to a code point, landing the glyph at a
  // wrapped character (a negative id became one near 2^32).
  const std::string text = std::string(FONT) +
                           "char id=-65 x=20 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9\n"
                           "char id=1e12 x=30 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9\n"
                           "char id=66.5 x=40 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9\n";
  testsupport::LogCapture log;
  BitmapFont* font = BitmapFont::parse(text, "odd.fnt");
  ASSERT_TRUE(font) << "the good glyphs still make a font";
  EXPECT_TRUE(font->findGlyph(U'A'));
  ASSERT_TRUE(font->findGlyph(U'B'));
  EXPECT_EQ(font->findGlyph(U'B')->source, Rect(10, 0, 8, 20)) << "66.5 does not overwrite 'B'";
  EXPECT_EQ(font->findGlyph(static_cast<char32_t>(-65)), nullptr);
  // This is what 1e12 leaves when cut to 32 bits; like the wrapped -65 above, it must not be
  // found.
  EXPECT_EQ(font->findGlyph(static_cast<char32_t>(0xD4A51000u)), nullptr);
  // Each of the three rejected lines is reported separately.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("odd.fnt"));
}

TEST_F(LabelTest, SystemFontLabelEstimatesNarrowAndWideCharacters) {
  // The estimate takes half the font size for a narrow character, the full size for a wide one and
  // 1.2 times the size for a line. At 20 px, two wide and two narrow characters give 2 * 20 + 2 *
  // 10 = 60 by 24. A box side of 0 leaves that side to the text, so {40, 0} breaks eight narrow
  // characters into two lines of four, 48 high.
  struct Case {
    const char* text;
    Size box;
    Size expected;
  } cases[] = {
      {"Gold", {}, {40, 24}},                  // 4 narrow at 20 px
      {"\xE9\x87\x91\xE5\xB8\x81 9", {}, {60, 24}},  // two CJK, a space and a digit
      {"ab\nabcdef", {}, {60, 48}},
      {"abcdefgh", {40, 0}, {40, 48}},         // wraps at the box width
      {"x", {100, 50}, {100, 50}},
      {"", {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SystemFontLabel* label = SystemFontLabel::create(c.text, "Arial-BoldMT", 20, c.box);
    EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
  }
  SystemFontLabel* label = SystemFontLabel::create("", "Helvetica", 10, Size(), TextAlignH::Left, TextAlignV::Top);
  label->setString("abcd");
  // Changing the string measures again at size 10: four characters of 5 give 20, and one line
  // gives 12.
  EXPECT_EQ(label->getContentSize(), Size(20, 12));
  EXPECT_EQ(label->getHorizontalAlignment(), TextAlignH::Left);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(decodeUtf8("a\xE9\x87\x91"), std::u32string(U"a\u91D1"));
  EXPECT_EQ(decodeUtf8("\xF0\x9F\x98\x80"), std::u32string(U"\U0001F600"));
  // A sequence cut short yields one replacement for each of its bytes, not one for the whole.
  EXPECT_EQ(decodeUtf8("\xE9\x87"), std::u32string(U"\uFFFD\uFFFD"));
  // Decoding resumes at the very next byte, so the z after the bad byte survives.
  EXPECT_EQ(decodeUtf8("\xFFz"), std::u32string(U"\uFFFDz"));
}
