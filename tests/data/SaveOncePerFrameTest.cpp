// Entering the town changes the save many times (the goods, the 24 skill levels, both heroes);
// inside a frame those changes reach the file in one write at the frame's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/TownDataStartup.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class SaveOncePerFrameTest : public testsupport::HeadlessFixture {
 protected:
  SaveOncePerFrameTest() : previousWritablePath_(engine::FileUtils::getInstance().getWritablePath()) {}
  ~SaveOncePerFrameTest() override {
    GameData::getInstance()->clearVector();
    engine::FileUtils::getInstance().setWritablePath(previousWritablePath_);
  }

  // The save of a fresh folder read as the title reads it, before the town; the write counts
  // start from there.
  void startFrom(const testsupport::TempDir& folder) {
    engine::FileUtils::getInstance().setWritablePath(folder.path());
    GameData::getInstance()->clearVector();
    DataBase::getInstance()->SetNull();
    DataBase::getInstance()->initDB();
    engine::FileUtils::resetWriteStats();
    logs_.clear();
  }
  // The "%s" lines of whole documents.
  size_t documentLines() const {
    return static_cast<size_t>(std::count_if(logs_.lines().begin(), logs_.lines().end(),
                                             [](const std::string& line) { return line.rfind(R"({"gamedata":)", 0) == 0; }));
  }

  testsupport::AssetRootScope assets_{KIVOTRA_ASSETS_DIR};
  testsupport::TempDir perChange_;
  testsupport::TempDir perFrame_;
  testsupport::LogCapture logs_;

 private:
  std::string previousWritablePath_;
};

TEST_F(SaveOncePerFrameTest, EnteringTheTownInAFrameWritesOnceWhatEveryChangeWouldHaveWritten) {
  startFrom(perChange_);
  ASSERT_TRUE(TownDataStartup::run());
  const uint64_t writesPerChange = engine::FileUtils::writeStats().writes;
  EXPECT_GT(writesPerChange, 20u) << "outside a frame every change is written at once";
  EXPECT_EQ(documentLines(), writesPerChange);

  startFrom(perFrame_);
  bool entered = false;
  engine::Node* town = engine::Node::create();
  scene()->addChild(town);
  town->scheduleOnce(
      [&](float) {
        entered = TownDataStartup::run();
        EXPECT_EQ(engine::FileUtils::writeStats().writes, 0u) << "nothing is written while the frame runs";
      },
      0, "enter");
  step();
  ASSERT_TRUE(entered);
  EXPECT_EQ(engine::FileUtils::writeStats().writes, 1u);
  EXPECT_EQ(engine::FileUtils::writeStats().folderSyncs, 1u);
  EXPECT_EQ(documentLines(), 1u);
  EXPECT_EQ(perFrame_.read("myDB.json"), perChange_.read("myDB.json"));
  EXPECT_EQ(perFrame_.read("myDB.json"), DataBase::getInstance()->serialize());

  // A frame without changes writes nothing; a change outside a frame is written at once.
  step(2);
  EXPECT_EQ(engine::FileUtils::writeStats().writes, 1u);
  GameData::getInstance()->setGold(7);
  EXPECT_EQ(engine::FileUtils::writeStats().writes, 2u);
  EXPECT_NE(perFrame_.read("myDB.json").find(R"("currentGold":1007)"), std::string::npos);
}

// Reading the save again in the frame that changed it keeps the change.
TEST_F(SaveOncePerFrameTest, ReadingTheSaveInTheFrameOfAChangeKeepsTheChange) {
  startFrom(perFrame_);
  engine::Node* reader = engine::Node::create();
  scene()->addChild(reader);
  reader->scheduleOnce(
      [](float) {
        (*DataBase::getInstance())["gamedata"]["currentGold"].SetInt(4321);
        DataBase::getInstance()->upDataDB();
        DataBase::getInstance()->initDB();
      },
      0, "read again");
  step();
  EXPECT_EQ((*DataBase::getInstance())["gamedata"]["currentGold"].GetInt(), 4321);
  EXPECT_NE(perFrame_.read("myDB.json").find(R"("currentGold":4321)"), std::string::npos);
}

}  // namespace
