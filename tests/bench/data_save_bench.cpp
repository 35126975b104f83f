// One whole-document save of a late-game save: every stage open with three stars, 200 goods
// stacks and 60 equipment pieces. The save is also split into its two halves, the compact
// serialisation and the atomic write (whose fsync the save cannot skip).

#include <benchmark/benchmark.h>

#include <cstdio>

#include "data/DataBase.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"

namespace {

class LateGameSave {
 public:
  LateGameSave() {
    previousSink_ = engine::setLogSink([](engine::LogLevel, const std::string&) {});
    engine::FileUtils::getInstance().setWritablePath(dir_.path());
    DataBase& db = *DataBase::getInstance();
    db.writeRawData();
    db["gamedata"]["currentGold"].SetInt(987654321);
    db["gamedata"]["currentDiamond"].SetInt(123456);
    // By name: walking a mutable rapidjson object's members trips clang's C++20 operator check.
    for (const char* chapter : {"map1Vector", "map2Vector", "map3Vector", "map4Vector"}) {
      for (const char* difficulty : {"normal", "hard", "hell"}) {
        for (auto& stage : db["gamedata"]["WorldMap"][chapter][difficulty].GetArray()) {
          stage[0].SetInt(1);
          stage[1].SetInt(3);
        }
      }
    }
    for (int i = 0; i < 200; ++i) db.addGoods(1 + i % 3, 1001 + i, 1 + i % 99);
    for (int i = 0; i < 60; ++i) db.addEquip(true, i % 10, 1, 10001 + i % 27, 1 + i / 27, 1 + i % 8, 10 + i, "");
    for (auto& skill : db["gamedata"]["hero1stSkillVector"].GetArray()) skill[1].SetInt(10);
    db.upDataDB();
  }
  ~LateGameSave() { engine::setLogSink(previousSink_); }

 private:
  testsupport::TempDir dir_;
  engine::LogSink previousSink_;
};

void BM_SaveLateGame(benchmark::State& state) {
  LateGameSave save;
  for (auto _ : state) benchmark::DoNotOptimize(DataBase::getInstance()->upDataDB());
  state.counters["bytes"] = static_cast<double>(DataBase::getInstance()->serialize().size());
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMicrosecond);

void BM_SerializeLateGame(benchmark::State& state) {
  LateGameSave save;
  for (auto _ : state) benchmark::DoNotOptimize(DataBase::getInstance()->serialize());
}
BENCHMARK(BM_SerializeLateGame)->Unit(benchmark::kMicrosecond);

void BM_WriteLateGameFile(benchmark::State& state) {
  LateGameSave save;
  const std::string text = DataBase::getInstance()->serialize();
  for (auto _ : state) benchmark::DoNotOptimize(engine::FileUtils::writeFileAtomically(DataBase::savePath(), text));
}
BENCHMARK(BM_WriteLateGameFile)->Unit(benchmark::kMicrosecond);

// For comparison only: the same temporary file and rename without the fsync, which the game's
// save has no way to skip.
void BM_WriteLateGameFileWithoutFsync(benchmark::State& state) {
  LateGameSave save;
  const std::string text = DataBase::getInstance()->serialize();
  const std::string path = DataBase::savePath();
  for (auto _ : state) {
    std::FILE* file = std::fopen((path + ".tmp").c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(std::rename((path + ".tmp").c_str(), path.c_str()));
  }
}
BENCHMARK(BM_WriteLateGameFileWithoutFsync)->Unit(benchmark::kMicrosecond);

}  // namespace
