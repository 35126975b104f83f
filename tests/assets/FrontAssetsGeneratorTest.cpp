// The committed front-end content (and the tiled test maps) must be exactly what their generators
// in tools/ write, so that an edit of a name list in a generator cannot be forgotten in assets/
// and a hand edit of a generated file cannot silently diverge from its generator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Single-quoted for the shell; our own paths never hold a quote, and one that does is refused.
bool shellQuote(const std::string& text, std::string& quoted) {
  if (text.find('\'') != std::string::npos) return false;
  quoted = "'" + text + "'";
  return true;
}

int runGenerator(const std::string& script, const std::string& outDir) {
  std::string scriptArg, outArg;
  if (!shellQuote(std::string(KIVOTRA_SOURCE_DIR) + "/tools/" + script, scriptArg) ||
      !shellQuote(outDir, outArg)) {
    return -1;
  }
  std::string command = "python3 -B " + scriptArg + " --out " + outArg + " > /dev/null";
  return std::system(command.c_str());
}

// Relative paths of the generated files that are missing from assets/ or differ from it.
std::vector<std::string> differences(const fs::path& generated, const fs::path& committed, int& fileCount) {
  std::vector<std::string> found;
  fileCount = 0;
  for (const auto& entry : fs::recursive_directory_iterator(generated)) {
    if (!entry.is_regular_file()) continue;
    ++fileCount;
    fs::path relative = fs::relative(entry.path(), generated);
    fs::path twin = committed / relative;
    if (!fs::exists(twin)) {
      found.push_back(relative.string() + " (not committed)");
    } else if (readBytes(entry.path()) != readBytes(twin)) {
      found.push_back(relative.string() + " (differs)");
    }
  }
  return found;
}

struct GeneratorCase {
  const char* script;
  std::vector<const char*> mustWrite;
  std::string committed = KIVOTRA_ASSETS_DIR;  // the folder its output is committed in
};

void PrintTo(const GeneratorCase& generatorCase, std::ostream* out) { *out << generatorCase.script; }

class FrontAssetsGenerator : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(FrontAssetsGenerator, RewritesTheCommittedFilesByteForByte) {
  testsupport::TempDir out;
  ASSERT_EQ(runGenerator(GetParam().script, out.path()), 0) << GetParam().script << " failed";
  for (const char* file : GetParam().mustWrite) {
    EXPECT_TRUE(fs::exists(fs::path(out.path()) / file)) << file;
  }
  int fileCount = 0;
  std::vector<std::string> found = differences(out.path(), GetParam().committed, fileCount);
  EXPECT_GT(fileCount, 0);
  std::string list;
  for (const std::string& line : found) list += "\n  " + line;
  EXPECT_TRUE(found.empty()) << "regenerate with tools/" << GetParam().script << ":" << list;
}

// A dictionary literal that names a key twice keeps only the later value, so the earlier entry
// is silently lost (one armature's list of play-once animations once lost "compact" so).
TEST(GeneratorSources, NoDictionaryLiteralNamesAKeyTwice) {
  testsupport::TempDir work;
  work.write("repeats.py", R"(import ast, pathlib, sys
root = pathlib.Path(sys.argv[1])
for path in sorted(root.rglob("*.py")):
    for node in ast.walk(ast.parse(path.read_text(encoding="utf-8"), str(path))):
        if isinstance(node, ast.Dict):
            seen = set()
            for key in node.keys:
                if isinstance(key, ast.Constant):
                    if key.value in seen:
                        print("%s:%d: %r" % (path.relative_to(root), key.lineno, key.value))
                    seen.add(key.value)
)");
  std::string scriptArg, toolsArg, outArg;
  ASSERT_TRUE(shellQuote(work.file("repeats.py"), scriptArg) &&
              shellQuote(std::string(KIVOTRA_SOURCE_DIR) + "/tools", toolsArg) &&
              shellQuote(work.file("out.txt"), outArg));
  ASSERT_EQ(std::system(("python3 -B " + scriptArg + " " + toolsArg + " > " + outArg).c_str()), 0);
  EXPECT_EQ(work.read("out.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Generators, FrontAssetsGenerator,
    ::testing::Values(
        GeneratorCase{"gen_front_assets.py",
                      {"ui/u00_1.json", "ui/u26_1.json", "armatures/h00_0.ExportJson",
                       "armatures/b0312.ExportJson", "maps/map0001.tmx", "maps/map0002.json"}},
        GeneratorCase{"gen_placeholder_images.py",
                      {"images/worldmap_0.jpg", "images/tips.png", "images/u0120.png",
                       "images/w10027.png", "images/w20020_1.png", "maps/map0001_tiles.png"}},
        GeneratorCase{"gen_tiled_fixtures.py",
                      {"flips.tmx", "infinite_zlib.tmx", "groups.gids", "desert.gids"},
                      std::string(KIVOTRA_TESTDATA_DIR) + "/tiled"}),
    [](const ::testing::TestParamInfo<GeneratorCase>& info) {
      return std::string(info.param.script).substr(4, std::string(info.param.script).size() - 7);
    });

}  // namespace
