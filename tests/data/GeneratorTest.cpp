/*
 * Runs the table generator through the shell and compares its output folder with the committed
 * one, first by file names and then byte by byte.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/TempDir.h"

namespace {

// The committed tables are the generator's output: running it again into a fresh folder must
// give the same bytes, and assets/data/ must hold nothing else.
TEST(DataTableGenerator, CommittedTablesAreItsOutput) {
  namespace fs = std::filesystem;
  testsupport::TempDir out;
  std::string script = std::string(KIVOTRA_SOURCE_DIR) + "/tools/gen_data_tables.py";
  // Both paths are put in single quotes in the command, and a quote inside one would end the
  // quoting early.
  ASSERT_EQ(script.find('\''), std::string::npos);
  ASSERT_EQ(out.path().find('\''), std::string::npos);
  std::string command = "python3 '" + script + "' --out '" + out.path() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::set<std::string> generated, committed;
  for (const auto& entry : fs::directory_iterator(out.path())) generated.insert(entry.path().filename().string());
  fs::path data = fs::path(KIVOTRA_ASSETS_DIR) / "data";
  for (const auto& entry : fs::directory_iterator(data)) committed.insert(entry.path().filename().string());
  EXPECT_EQ(generated.size(), 13u);
  // Comparing the name sets catches a file that is missing on either side; the loop below goes
  // through the generated names only.
  EXPECT_EQ(generated, committed);
  for (const std::string& name : generated) {
    std::string fresh = out.read(name);
    std::ifstream in(data / name, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing inside EXPECT_TRUE keeps a failure short: it reports the file name, where
    // EXPECT_EQ would print both files' contents.
    EXPECT_TRUE(fresh == kept) << name << " differs from the generator's output; run tools/gen_data_tables.py";
  }
}

}  // namespace
