#pragma once
// Small data tables written for one test into a temporary asset folder. Each row builder starts
// from a row holding every key of its table (zeros and empty texts) so a test sets only the
// values it is about. The fixture points the asset search path at the folder while it lives and
// empties all thirteen loaders on both ends, so no test sees another's tables.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/DataTestSupport.h"
#include "support/TempDir.h"

namespace datatest {

class FixtureRow {
 public:
  using Value = std::variant<int64_t, double, std::string>;

  FixtureRow& set(const std::string& key, int64_t value) { return put(key, value); }
  FixtureRow& set(const std::string& key, int value) { return put(key, static_cast<int64_t>(value)); }
  FixtureRow& set(const std::string& key, double value) { return put(key, value); }
  FixtureRow& set(const std::string& key, const char* value) { return put(key, std::string(value)); }
  FixtureRow& set(const std::string& key, const std::string& value) { return put(key, value); }
  std::string json() const;

 private:
  FixtureRow& put(const std::string& key, Value value);
  std::vector<std::pair<std::string, Value>> values_;
};

FixtureRow heroRow(int id);
FixtureRow opponentRow(int id);
FixtureRow skillRow(int id);
FixtureRow equipRow(int id);
FixtureRow weaponEffectRow(int effect);
FixtureRow gemRow(int id);
FixtureRow itemRow(int id);
FixtureRow missionRow(int missionId);

class TableFixture {
 public:
  TableFixture();
  // Reads the tables of another folder (the committed assets) instead of a fresh one.
  explicit TableFixture(const std::string& assetRoot);
  ~TableFixture();
  TableFixture(const TableFixture&) = delete;
  TableFixture& operator=(const TableFixture&) = delete;

  // Writes a table file of these rows into the folder.
  void write(const std::string& fileName, const std::vector<FixtureRow>& rows) const;
  // Empties every loader and loads all thirteen from the folder (a table not written stays
  // empty); false when a written table was refused.
  bool loadAll() const;
  const std::string& folder() const { return dir_.path(); }

 private:
  testsupport::TempDir dir_;
  AssetRootScope root_{dir_.path()};
};

// A fresh new-game save in its own writable folder and an empty inventory, for as long as it
// lives; the writable folder is restored and the inventory emptied afterwards.
class SaveFixture {
 public:
  SaveFixture();
  ~SaveFixture();
  SaveFixture(const SaveFixture&) = delete;
  SaveFixture& operator=(const SaveFixture&) = delete;

  // The save file as it is on disk.
  std::string fileText() const { return dir_.read("myDB.json"); }

 private:
  testsupport::TempDir dir_;
  std::string previousWritable_;
};

}  // namespace datatest
