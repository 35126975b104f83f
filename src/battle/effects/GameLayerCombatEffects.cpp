// The battle world's combat-effect services: hit marks, speed lines, jump dust and the timed
// impact sparks of the sword hero's screen-wide skill.

#include <utility>

#include "battle/effects/CombatEffect.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "front/common/SpawnTiming.h"
#include "hero/AtSlow.h"

namespace {

// Combat effect ids and the variants the services ask for.
constexpr int SLASH_ID = 1;
constexpr int CIRCLE_ID = 2;
constexpr int SPEED_LINE_ID = 4;
constexpr int STAFF_SLASH_VARIANTS = 2;  // the staff hero's slashes follow the sword hero's two
constexpr int IMPACT_SPARK_VARIANT = 2;
constexpr int RANDOM_TURN = 0;

// A static inside a function is built on first use, so the factory can be set from any start-up
// code without depending on the order of static initialisation. It is shared by all battle worlds
// and stays empty until setEffectFactory is called.
GameLayer::EffectFactory& effectFactory() {
  static GameLayer::EffectFactory factory;
  return factory;
}

bool swordHeroLeads() { return Global::getInstance()->currentHeroIndex == 0; }

// An offset within a side of the area: a side under one point gives none, and no division by 0.
float offsetWithin(float side, uint32_t draw) {
  // The side is cut to a whole number first: 40.7 becomes 40, and a draw of 95 gives 95 % 40 = 15,
  // so offsets run from 0 to 39.
  const int whole = static_cast<int>(side);
  return whole >= 1 ? static_cast<float>(draw % static_cast<uint32_t>(whole)) : 0.0f;
}

engine::Vec2 screenCentre() {
  const engine::Size window = engine::Director::getInstance().getWinSize();
  return engine::Vec2(window.width / 2, window.height / 2);
}

}  // namespace

void GameLayer::setEffectFactory(EffectFactory factory) { effectFactory() = std::move(factory); }

// Expects a point in this layer's space; callers holding a map point convert it with
// screenPosition first. Null means no effect was added, so callers test the result before turning
// it.
CombatEffect* GameLayer::addCombatEffect(int id, int variant, const engine::Vec2& screenPoint, int tag) {
  CombatEffect* effect = effectFactory() ? effectFactory()(id, variant) : nullptr;
  if (effect == nullptr) {
    // One flag covers all ids: after the first failure, later ones are silent even for another
    // effect.
    static bool reported = false;
    if (!reported) engine::logWarning("GameLayer: combat effect %d (%d) cannot be made; effects are left out", id, variant);
    reported = true;
    return nullptr;
  }
  effect->setPosition(screenPoint);
  addChild(effect, EFFECT_Z, tag);
  return effect;
}

// Places a circle and a slash on the same random point of a box. Only the size of the area is
// used; position serves as the corner the offsets are added to.
void GameLayer::appendHitEffect(bool big, const engine::Rect& area, const engine::Vec2& position) {
  // Drawn in separate statements because C++ does not fix the order in which the arguments of one
  // call are evaluated; this way the first draw is always x.
  const uint32_t u1 = engine::Platform::nextRandom();
  const uint32_t u2 = engine::Platform::nextRandom();
  const engine::Vec2 point(position.x + offsetWithin(area.size.width, u1),
                           position.y + offsetWithin(area.size.height, u2));
  const engine::Vec2 screen = screenPosition(point);
  addCombatEffect(CIRCLE_ID, 0, screen, CIRCLE_TAG);
  const int size = big ? 1 : 0;
  if (swordHeroLeads()) {
    if (CombatEffect* slash = addCombatEffect(SLASH_ID, size, screen, SLASH_TAG)) {
      slash->setEffect01RotationMode(RANDOM_TURN);
    }
  } else {
    // The staff hero's variants start after the sword hero's 0 and 1: a small hit gives 2, a big
    // one 3. These slashes are not turned.
    addCombatEffect(SLASH_ID, size + STAFF_SLASH_VARIANTS, screen, SLASH_TAG);
  }
}

void GameLayer::appendSpeedLineEffect04(int variant, int rotationMode, int facing) {
  if (CombatEffect* lines = addCombatEffect(SPEED_LINE_ID, variant, screenCentre(), engine::Node::INVALID_TAG)) {
    lines->setEffect04RotationMode(rotationMode, facing);
  }
}

void GameLayer::appendJumpEffect(const engine::Vec2& position) {
  addCombatEffect(CIRCLE_ID, 0, screenPosition(position), JUMP_DUST_TAG);
}

void GameLayer::createAtSlow() {
  if (AtSlow* slow = AtSlow::createAtSlow()) addChild(slow);
}

// Arms the spark sequence and lays a dark layer that fades out by itself. The sparks come later,
// from calls to appendImpactHitEffectLogic; a new call here restarts the count at zero.
void GameLayer::appendImpactHitEffectInit() {
  impactActive = true;
  impactLastTime = 0;
  impactNow = 0;
  impactSparkCount = 0;
  const engine::Size window = engine::Director::getInstance().getWinSize();
  engine::LayerColor* dark =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, IMPACT_DARK_OPACITY), window.width, window.height);
  addChild(dark, EFFECT_Z, IMPACT_DARK_TAG);
  dark->runAction(engine::Sequence::create(engine::FadeTo::create(IMPACT_DARK_FADE_SECONDS, 0),
                                           engine::CallFunc::create([this] { removeImpact3rdColorEffect(); })));
}

void GameLayer::removeImpact3rdColorEffect() { removeChildByTag(IMPACT_DARK_TAG, true); }

// Meant to be called repeatedly; each call adds at most one spark, and none once the count is
// reached.
void GameLayer::appendImpactHitEffectLogic() {
  if (!impactActive || impactSparkCount >= IMPACT_SPARKS) return;
  impactNow = getCurrentTime();
  // The first spark skips the wait, since impactLastTime is still the zero set at the start and
  // not a real time.
  if (impactSparkCount > 0 && elapsedMillis(impactLastTime, impactNow) < IMPACT_SPARK_INTERVAL_MS) return;
  appendImpactHitEffect();
  impactLastTime = impactNow;
}

void GameLayer::appendImpactHitEffect() {
  addCombatEffect(SPEED_LINE_ID, IMPACT_SPARK_VARIANT, screenCentre(), engine::Node::INVALID_TAG);
  if (swordHeroLeads()) {
    const engine::Size window = engine::Director::getInstance().getWinSize();
    const int w = static_cast<int>(window.width);
    const int h = static_cast<int>(window.height);
    for (int i = 0; i < 2; ++i) {
      // Keeps the slashes in the middle half of the window: at 960 by 640 the bounds are 240 and
      // 720 across, 160 and 480 up.
      const engine::Vec2 point(static_cast<float>(getRandom(w / 4, 3 * w / 4)),
                               static_cast<float>(getRandom(h / 4, 3 * h / 4)));
      if (CombatEffect* slash = addCombatEffect(SLASH_ID, 1, point, engine::Node::INVALID_TAG)) {
        slash->setEffect01RotationMode(RANDOM_TURN);
      }
    }
  }
  // Counted even when no effect could be made, so the sequence still ends and the hit on all
  // enemies still comes.
  ++impactSparkCount;
  if (impactSparkCount < IMPACT_SPARKS) return;
  // Cleared before the hook runs, so a hook that starts a new sequence does not find it switched
  // off again on return.
  impactActive = false;
  if (leadHeroHooks.hitAllEnemies) leadHeroHooks.hitAllEnemies();
}
