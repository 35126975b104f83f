// Loading all thirteen committed data tables from disk, as the first town entry does.

#include <benchmark/benchmark.h>

#include "data/BossLoad.h"
#include "data/ChipLoad.h"
#include "data/DropLoad.h"
#include "data/DungeonsLoad.h"
#include "data/EnemyLoad.h"
#include "data/EquipLoad.h"
#include "data/GemLoad.h"
#include "data/HeroLoad.h"
#include "data/ItemLoad.h"
#include "data/MissionLoad.h"
#include "data/SkillLoad.h"
#include "data/WeaponEffectLoad.h"
#include "data/WorldMapLoad.h"
#include "engine/platform/FileUtils.h"

namespace {

template <class Loader>
bool reload() {
  // The loader is a singleton that outlives the iteration, so it is cleared before each load; the
  // clearing is part of the measured time.
  Loader::getInstance()->clearJson();
  return Loader::getInstance()->loadJson();
}

void BM_LoadAllDataTables(benchmark::State& state) {
  engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  size_t records = 0;
  for (auto _ : state) {
    // The chain stops at the first table that fails, so a failed pass never counts as a full load.
    bool ok = reload<WeaponEffectLoad>() && reload<EquipLoad>() && reload<ItemLoad>() && reload<GemLoad>() &&
              reload<ChipLoad>() && reload<MissionLoad>() && reload<SkillLoad>() && reload<DropLoad>() &&
              reload<DungeonsLoad>() && reload<WorldMapLoad>() && reload<HeroLoad>() && reload<EnemyLoad>() &&
              reload<BossLoad>();
    if (!ok) {
      state.SkipWithError("a committed table did not load");
      // SkipWithError does not leave the loop by itself.
      break;
    }
    // Assigned, not added up: the counter shows the rows of one pass, and stays 0 if the first
    // pass fails.
    records = DungeonsLoad::getInstance()->size() + DropLoad::getInstance()->size();
    benchmark::DoNotOptimize(records);
  }
  state.counters["dungeonAndDropRows"] = static_cast<double>(records);
}

BENCHMARK(BM_LoadAllDataTables)->Unit(benchmark::kMillisecond);

}  // namespace
