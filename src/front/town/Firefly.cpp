/*
 * Creates a firefly whose armature carries out its whole life as one action sequence, ending in
 * its own removal. The two factories differ in who loads the armature file and in how the
 * animation is picked; both then go through setUp(). The flight area comes from Global's current
 * map, so a map must exist before a firefly is made.
 */
#include "front/town/Firefly.h"

#include <algorithm>

#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/BlendFunc.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "front/common/GameMap.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.5f;
constexpr int MIN_DRIFT_SECONDS = 10;
constexpr int MAX_DRIFT_SECONDS = 20;

template <class Init>
Firefly* createWith(Firefly* firefly, Init init) {
  // A failed set-up deletes the firefly at once, and its destructor gives back a file load it had
  // already made.
  if (!init(firefly)) {
    delete firefly;
    return nullptr;
  }
  firefly->autorelease();
  return firefly;
}

}  // namespace

Firefly* Firefly::createFirefly() {
  return createWith(new Firefly(), [](Firefly* firefly) { return firefly->fireflyInit(); });
}

Firefly* Firefly::createFirefly(int level) {
  return createWith(new Firefly(), [level](Firefly* firefly) { return firefly->fireflyInit(level); });
}

Firefly::~Firefly() {
  if (holdsFileLoad_) engine::ArmatureDataCache::getInstance().removeArmatureFile(ARMATURE_FILE);
}

bool Firefly::fireflyInit() {
  holdsFileLoad_ = engine::ArmatureDataCache::getInstance().addArmatureFile(ARMATURE_FILE);
  // The mask keeps the two lowest bits, giving 0 to 3, which matches the four animation names; a
  // random 14 gives 2, the animation "2".
  return setUp(engine::Platform::nextRandom() & 3u);
}

// A negative number would turn into a huge unsigned index here, which setUp() refuses.
bool Firefly::fireflyInit(int level) { return setUp(static_cast<uint32_t>(getRandom(0, level))); }

bool Firefly::setUp(uint32_t animationIndex) {
  if (animationIndex >= ANIMATION_NAMES.size()) {
    engine::logError("Firefly: no animation of index %u", animationIndex);
    return false;
  }
  // The range is the map's own size, unscaled: callers add fireflies to nodes of that size.
  const GameMap* map = Global::getInstance()->gameMap;
  const engine::Size area = map ? map->getContentSize() : engine::Size();
  // The fraction is dropped and a negative size becomes 0, so the unsigned conversion cannot wrap.
  const auto width = static_cast<uint32_t>(std::max(0, static_cast<int>(area.width)));
  const auto height = static_cast<uint32_t>(std::max(0, static_cast<int>(area.height)));
  // Both values are divisors of the % operations below, where zero would be undefined behaviour.
  if (width == 0 || height == 0) {
    engine::logWarning("Firefly: the current map has no area (%u x %u), so no firefly", width, height);
    return false;
  }
  engine::Armature* armature = engine::Armature::create(ARMATURE_NAME);
  if (armature == nullptr) return false;
  armature->getAnimation()->play(ANIMATION_NAMES[animationIndex]);

  const uint32_t r1 = engine::Platform::nextRandom();
  const uint32_t r2 = engine::Platform::nextRandom();
  const uint32_t r3 = engine::Platform::nextRandom();
  const uint32_t r4 = engine::Platform::nextRandom();
  // The remainder keeps each coordinate between 0 and size - 1: with a width of 960, a random 2500
  // gives x = 580.
  const engine::Vec2 start(static_cast<float>(r1 % width), static_cast<float>(r2 % height));
  const engine::Vec2 end(static_cast<float>(r3 % width), static_cast<float>(r4 % height));

  armature->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::DST_ALPHA});
  // Starts invisible so that the fade-in has something to raise.
  armature->setOpacity(0);
  armature->setPosition(start);
  const auto driftSeconds = static_cast<float>(getRandom(MIN_DRIFT_SECONDS, MAX_DRIFT_SECONDS));
  // It glows up in place for 0.5 s, then moves and fades over the same drift time, so it vanishes
  // just as it arrives. With a drift of 10 s it is removed after 10.5 s.
  armature->runAction(engine::Sequence::create(
      engine::FadeIn::create(FADE_IN_SECONDS),
      engine::Spawn::create(engine::MoveTo::create(driftSeconds, end), engine::FadeOut::create(driftSeconds)),
      engine::CallFunc::create([this] { removeFirefly(); })));
  addChild(armature);
  armature_ = armature;
  return true;
}

void Firefly::setFireflyScale(float scale) {
  // Scales the armature alone; before a successful set-up there is none and the call does nothing.
  if (armature_) armature_->setScale(scale);
}

void Firefly::removeFirefly() { removeFromParent(); }
