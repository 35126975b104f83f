#pragma once
// Shared by the inventory tests: a new-game save in a fresh writable folder, the committed
// tables (or fixture tables written over them), both heroes bound, GameData built, and a
// scripted random source. Helpers check that the save file on disk is the document in memory
// and that the document holds what GameData holds.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "data/DataTestSupport.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace inventorytest {

class InventoryFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the tables from a folder holding the committed tables with these files written over
  // them ("equip.json" -> its text), then rebuilds GameData from a new-game save.
  void useTables(const std::map<std::string, std::string>& files);
  // Replaces the save file and the document with this text, then rebuilds GameData from it as
  // the next start would.
  void restartWithSave(const std::string& saveText);
  // Rebuilds GameData from the save file on disk, as the next start would.
  void restart();

  // Makes the next getRandom(lo, hi) give value.
  void scriptRoll(int lo, int value);

  // The save file parsed; the test fails when it does not parse.
  rapidjson::Document savedFile() const;
  // The file on disk holds the document in memory, and the document holds GameData's gold,
  // diamonds, pieces, stacks and skill levels.
  void expectSaveInStep() const;
  rapidjson::Value& gamedata();

  testsupport::TempDir writable_;
  testsupport::TempDir tables_;
  std::shared_ptr<engine::ScriptedRandom> random_;
  testsupport::LogCapture logs_;

 private:
  void loadTables(const std::string& root);
  void rebuild();
  bool customTables_ = false;
  // The asset root of the tables in use; the one before the test comes back at its end.
  std::optional<datatest::AssetRootScope> assetRoot_;
};

}  // namespace inventorytest
