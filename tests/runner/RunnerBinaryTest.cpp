// Starts the real runner from a working directory of its own, with folders given relative to it,
// as a new user would, and looks at what it leaves behind.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/shell/InputScript.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The log lines of files that were not found, but for the sounds, which the assets do not hold.
std::string missingFiles(const std::string& log) {
  std::istringstream lines(log);
  std::string missing;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("not found") != std::string::npos && line.find("sound file not found") == std::string::npos) {
      missing += line + "\n";
    }
  }
  return missing;
}

class RunnerBinaryTest : public ::testing::Test {
 protected:
  // The committed assets as seen from the working directory.
  std::string relativeAssets() const { return fs::relative(KIVOTRA_ASSETS_DIR, work_.path()).string(); }

  // Runs the runner in the working directory; its exit status. Its standard output and error
  // go to "out.txt".
  int run(const std::string& arguments) const {
    std::string command = "cd '" + work_.path() + "' && '" KIVOTRA_RUNNER_BINARY "' " + arguments + " > out.txt 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const { return work_.read("out.txt"); }

  testsupport::TempDir work_;
};

// The title stands by after its opening; the tap leads to the town.
constexpr const char* TO_THE_TOWN = "100 tap 400 240\n";

TEST_F(RunnerBinaryTest, RelativeFoldersMeanTheSameFoldersOnEveryRun) {
  work_.write("to-town.txt", TO_THE_TOWN);
  const std::string arguments = "--assets " + relativeAssets() + " --save-dir save --script to-town.txt --frames 300";
  ASSERT_EQ(run(arguments + " --log first.log"), 0) << output();
  const std::string firstLog = work_.read("first.log");
  EXPECT_NE(firstLog.find("HomeCityScene: the town is built"), std::string::npos);
  EXPECT_NE(firstLog.find("myDB.json: no save yet; a new game begins"), std::string::npos);
  EXPECT_EQ(missingFiles(firstLog), "");
  ASSERT_TRUE(fs::is_regular_file(work_.file("save/myDB.json")));

  // Progress made in the first run.
  std::string save = work_.read("save/myDB.json");
  const std::string gold = R"("currentGold":1000)";
  ASSERT_NE(save.find(gold), std::string::npos);
  work_.write("save/myDB.json", save.replace(save.find(gold), gold.size(), R"("currentGold":4321)"));

  ASSERT_EQ(run(arguments + " --log second.log"), 0) << output();
  const std::string secondLog = work_.read("second.log");
  EXPECT_EQ(secondLog.find("GetParseError"), std::string::npos);
  EXPECT_NE(secondLog.find("HomeCityScene: the town is built"), std::string::npos);
  EXPECT_NE(work_.read("save/myDB.json").find(R"("currentGold":4321)"), std::string::npos);
  EXPECT_FALSE(fs::exists(work_.file("save/myDB.json.bad")));
}

#if KIVOTRA_HAS_DRAWING
TEST_F(RunnerBinaryTest, RelativeShotsFolderHoldsTheSnapshotAndCountsItInTheSingular) {
  work_.write("shot.txt", "10 shot title\n");
  ASSERT_EQ(run("--assets " + relativeAssets() + " --save-dir save --script shot.txt --shots shots --frames 20"), 0)
      << output();
  EXPECT_TRUE(fs::is_regular_file(work_.file("shots/title.png")));
  EXPECT_NE(output().find("kivotra: 1 snapshot in " + work_.path() + "/shots\n"), std::string::npos) << output();
}
#endif

// A run whose tap on the title cannot lead to the town (its map is missing) fails, and says so.
TEST_F(RunnerBinaryTest, ATitleThatCannotLeaveForTheTownFailsTheRun) {
  fs::copy(KIVOTRA_ASSETS_DIR, work_.file("assets"), fs::copy_options::recursive);
  ASSERT_TRUE(fs::remove(work_.file("assets/maps/map0001.tmx")));
  work_.write("to-town.txt", TO_THE_TOWN);
  EXPECT_EQ(run("--assets assets --save-dir save --script to-town.txt --frames 300"), 1) << output();
  EXPECT_NE(output().find("kivotra: the town could not be built; the run never left the title\n"), std::string::npos)
      << output();
}

// A script that waits for what never comes stops at its limit and says so, with status 1.
TEST_F(RunnerBinaryTest, WaitThatRunsOutStopsTheRunWithStatusOne) {
  work_.write("waits.txt", "0 wait 300 standing by for a tap\n+10 wait 30 no such line\n+0 quit\n");
  EXPECT_EQ(run("--assets " + relativeAssets() + " --save-dir save --script waits.txt --frames 2000"), 1) << output();
  EXPECT_NE(output().find("waits.txt: line 2: \"no such line\" was not logged within 30 frames"), std::string::npos)
      << output();
}

// The demo as scripts/run.sh plays it without a display, from a folder of its own: the whole road
// of a new game, which waits for the game wherever the battle decides the timing.
TEST_F(RunnerBinaryTest, DemoPlaysTheWholeRoadWithASnapshotOfEveryScreen) {
  const std::string demo = std::string(KIVOTRA_SOURCE_DIR) + "/scripts/demo.txt";
  // With the seed scripts/run.sh gives it.
  ASSERT_EQ(run("--assets " + relativeAssets() + " --save-dir save --script '" + demo +
                "' --seed 12 --shots shots --frames 60000 --log demo.log"),
            0)
      << output();
  const std::string log = work_.read("demo.log");
  EXPECT_EQ(missingFiles(log), "");
#if KIVOTRA_HAS_DRAWING
  engine::InputScriptResult script = engine::loadInputScript(demo);
  ASSERT_TRUE(script.events) << script.error;
  for (const engine::ScriptEvent& event : *script.events) {
    if (event.kind != engine::ScriptEvent::Kind::Shot) continue;
    EXPECT_TRUE(fs::is_regular_file(work_.file("shots/" + event.name + ".png"))) << event.name;
  }
#endif
  // Every room of stage 1-1 was entered, the last one the boss's, and the results were shown.
  EXPECT_EQ(log.find("cannot be built"), std::string::npos);
  EXPECT_NE(log.find("普通Boss提示"), std::string::npos);
  EXPECT_NE(log.find("totalGainExp"), std::string::npos);

  rapidjson::Document save;
  save.Parse(work_.read("save/myDB.json").c_str());
  ASSERT_TRUE(save.IsObject());
  const rapidjson::Value& gamedata = save["gamedata"];
  // Stage 1-1 won with its stars, which opens stage 1-2.
  const rapidjson::Value& stages = gamedata["WorldMap"]["map1Vector"]["normal"];
  EXPECT_GT(stages[0][1].GetInt(), 0);
  EXPECT_EQ(stages[1][0].GetInt(), 1);
  // The win's diamonds came, the draw's went; both heroes gained the stage's experience.
  EXPECT_EQ(gamedata["currentDiamond"].GetInt(), 100 + 10 - 25);
  // The battle's gold and its won drops reached the bag: a new game holds 1000 gold and no gems or
  // chips. Which of the two the drops are is the seed's draw.
  EXPECT_GT(gamedata["currentGold"].GetInt(), 1000);
  EXPECT_GT(gamedata["gemVector"].Size() + gamedata["chipVector"].Size(), 0u);
  for (const char* hero : {"property1", "property2"}) {
    const rapidjson::Value& property = save["property"][hero];
    EXPECT_TRUE(property["currentExp"].GetInt() > 0 || property["currentLevel"].GetInt() > 1) << hero;
  }
}

// Faults in what the user gave stop the runner before the game starts.
TEST_F(RunnerBinaryTest, RefusesBadInputBeforeTheGameStarts) {
  work_.write("backwards.txt", "20 tap 400 240\n# then\n10 tap 400 240\n");
  work_.write("forward.txt", "10 shot a\n");
  work_.write("plain-file", "x");
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"--script backwards.txt", "backwards.txt: line 3: frame 10 comes before frame 20 of line 1"},
      {"--script forward.txt --shots plain-file/shots", "cannot create the snapshot folder " + work_.path() + "/plain-file/shots"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run("--assets " + relativeAssets() + " --save-dir save --frames 30 " + c.arguments), 2) << c.arguments;
    EXPECT_NE(output().find(c.message), std::string::npos) << output();
    EXPECT_EQ(output().find("ran "), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(work_.file("save/myDB.json"))) << c.arguments;
  }
}

}  // namespace
