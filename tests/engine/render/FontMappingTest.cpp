/*
 * Checks how a font name from the game becomes a file path and a bold flag, using temporary files
 * in place of installed fonts. Candidates are tried in order and the first that exists wins.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/render/FontMapping.h"
#include "support/AssetRootScope.h"
#include "support/TempDir.h"

using engine::FontChoice;
using engine::FontMapping;

TEST(FontMapping, GameFontNamesMapToTheFirstInstalledCandidate) {
  testsupport::TempDir dir;
  dir.write("first.ttc", "x");
  const FontMapping mapping({dir.file("absent.ttf"), dir.file("first.ttc"), dir.file("second.ttf")});
  struct Case {
    const char* name;
    bool bold;
  };
  // The names share one file and differ only in the flag, which follows the name; an empty name
  // resolves too.
  const Case cases[] = {{"Arial-BoldMT", true}, {"Helvetica", false}, {"", false}, {"MarkerFelt-Thin", false}};
  for (const Case& c : cases) {
    const FontChoice choice = mapping.resolve(c.name);
    EXPECT_EQ(choice.path, dir.file("first.ttc")) << c.name;
    EXPECT_EQ(choice.bold, c.bold) << c.name;
  }
}

TEST(FontMapping, AFontFileInTheAssetsIsUsedAsItIs) {
  testsupport::TempDir assets;
  assets.write("fonts/title.ttf", "x");
  // Declared after the directory, this scope ends first, while the directory still exists.
  testsupport::AssetRootScope root(assets.path());
  const FontMapping mapping({assets.file("fonts/title.ttf")});
  EXPECT_EQ(mapping.resolve("title.ttf").path, assets.file("fonts/title.ttf"));
  // A font file name that is not in the assets falls back to the system font.
  EXPECT_EQ(mapping.resolve("missing.ttf").path, assets.file("fonts/title.ttf"));
}

TEST(FontMapping, NoInstalledFontGivesAnEmptyPath) {
  testsupport::TempDir dir;
  // No candidate exists, which is reported through an empty path, so callers have to test for it.
  EXPECT_TRUE(FontMapping({dir.file("none.ttf")}).resolve("Arial-BoldMT").path.empty());
}
