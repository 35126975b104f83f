// One frame of a busy scene: 2,000 nodes, of which 500 run actions and 500 have per-frame updates.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

constexpr int NODES = 2000;
constexpr int WITH_ACTIONS = 500;
constexpr int WITH_UPDATES = 500;

class Drifter : public engine::Node {
 public:
  static Drifter* create() { return engine::autoreleasedOrNull(new Drifter(), true); }
  void update(float dt) override { setPositionX(getPositionX() + 10 * dt); }
};

void BM_FrameOfBusyScene(benchmark::State& state) {
  engine::Director& director = engine::Director::getInstance();
  // Nodes 0 to 499 are Drifters and nodes 1500 to 1999 run actions; the ranges do not meet, so the
  // thousand between them cost only the walk.
  benchsupport::runLayeredScene(NODES, [](int i) {
    engine::Node* node = i < WITH_UPDATES ? Drifter::create() : engine::Node::create();
    if (i < WITH_UPDATES) node->scheduleUpdate();
    if (i >= NODES - WITH_ACTIONS) {
      // One round lasts 1.25 s and its two moves cancel out, so however many frames are measured a
      // node stays within 20 units of its start.
      node->runAction(engine::RepeatForever::create(engine::Sequence::create(
          engine::MoveBy::create(0.5f, engine::Vec2(20, 0)), engine::RotateBy::create(0.25f, 90),
          engine::MoveBy::create(0.5f, engine::Vec2(-20, 0)))));
    }
    return node;
  });
  for (auto _ : state) director.mainLoop(1.0f / 60);
  // The director is shared by the whole process, so the scene must not outlive this benchmark.
  director.reset();
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
