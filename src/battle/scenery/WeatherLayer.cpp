/*
 * Picks a room's weather from the chapter and the level, then spawns its sprites over time.
 * setWeatherLevel is the entry: it fixes the level, adds the sunshine, chooses the kind, prepares
 * it and schedules the updates. From then on update dispatches on weatherKind to the logic method
 * of that kind, which checks the clock and calls the matching create method. Rain also waits for
 * the raining flag, which an action on the darkness layer sets. A last spawn time of 0 stands for
 * nothing spawned yet.
 */
#include "battle/scenery/WeatherLayer.h"

#include <algorithm>

#include "battle/scenery/Duststorm.h"
#include "battle/scenery/FogSprite.h"
#include "battle/scenery/RainSprite.h"
#include "battle/scenery/SceneryGeometry.h"
#include "battle/scenery/SunshineSprite.h"
#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "front/common/SpawnTiming.h"
#include "front/town/Firefly.h"

namespace {

int chapter() { return Global::getInstance()->currentSceneID; }

}  // namespace

const WeatherLayer::LevelValues& WeatherLayer::levelValues(int level) {
  // The clamp keeps the index inside the table: level -1 reads row 0 and level 7 reads row 3.
  return LEVEL_VALUES[static_cast<size_t>(std::clamp(level, 0, MAX_WEATHER_LEVEL))];
}

WeatherLayer* WeatherLayer::create() {
  auto* layer = new WeatherLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

WeatherLayer::~WeatherLayer() {
  // The flag pairs this removal with the layer's own addArmatureFile; a layer with any other
  // weather never added the file and must not take it out of the shared cache.
  if (loadedFireflies) engine::ArmatureDataCache::getInstance().removeArmatureFile(FIREFLY_FILE);
}

void WeatherLayer::setWeatherLevel(WeatherLevel level) {
  if (levelSet) {
    engine::logWarning("WeatherLayer: the weather level is already %d, level %d ignored", weatherLevel, level);
    return;
  }
  // Set before the range check, so a first call with a bad level still uses up the one call: 7 is
  // stored as 3, and a later 2 is ignored.
  levelSet = true;
  if (level < NO_WEATHER_LEVEL || level > MAX_WEATHER_LEVEL) {
    const WeatherLevel nearest = std::clamp(level, NO_WEATHER_LEVEL, MAX_WEATHER_LEVEL);
    engine::logWarning("WeatherLayer: weather level %d is outside -1..3, taken as %d", level, nearest);
    level = nearest;
  }
  weatherLevel = level;
  // Needs weatherLevel already stored, because chapter 1 decides by it. It runs before the early
  // return below so that a room without weather can still have its sunshine.
  sunshineInit();
  if (weatherLevel == NO_WEATHER_LEVEL) {
    weatherKind = WEATHER_NONE;
    return;
  }
  // The kind must be chosen first: weatherEffectInit switches on it, and so does each update.
  weatherTypeInit();
  weatherEffectInit();
  scheduleUpdate();
}

void WeatherLayer::sunshineInit() {
  const int c = chapter();
  // Chapter 1 shines at level -1 but not at level 0, which already darkens the sky; chapter 3
  // shines at either.
  const bool shines = c == 3 || (c == 1 && weatherLevel == NO_WEATHER_LEVEL);
  if (!shines) return;
  SunshineSprite* sunshine = SunshineSprite::createSunshineSprite();
  if (sunshine == nullptr) return;
  sunshine->setAnchorPoint(engine::Vec2(0, 0));
  sunshine->setPosition(0, 0);
  addChild(sunshine, SUNSHINE_Z, SUNSHINE_TAG);
}

void WeatherLayer::weatherTypeInit() {
  switch (chapter()) {
    case 1:
    case 3:
      weatherKind = WEATHER_RAIN;
      break;
    case 2:
      weatherKind = WEATHER_DUSTSTORM;
      break;
    case 4:
      weatherKind = WEATHER_FIREFLY;
      break;
    default:
      engine::logWarning("WeatherLayer: chapter %d has no weather", chapter());
      // The update is still scheduled after this, but its switch then ends in the default branch
      // and spawns nothing.
      weatherKind = WEATHER_NONE;
      break;
  }
}

void WeatherLayer::weatherEffectInit() {
  switch (weatherKind) {
    case WEATHER_RAIN:
      // Holds createRainLogic back until the callback behind the darkening sets the flag.
      raining = false;
      lastRainTime = 0;
      lightningInit();
      break;
    case WEATHER_DUSTSTORM:
      lastStormTime = 0;
      break;
    case WEATHER_FOG:
      lastFogTime = 0;
      break;
    case WEATHER_FIREFLY:
      // Loaded before the first update can ask for a firefly; the flag below makes the destructor
      // give the file back.
      engine::ArmatureDataCache::getInstance().addArmatureFile(FIREFLY_FILE);
      loadedFireflies = true;
      lastFireflyTime = 0;
      break;
    default:
      break;
  }
}

void WeatherLayer::lightningInit() {
  // Starts fully transparent black and fades to the level's darkness, for example 100 of 255 at
  // level 2.
  engine::LayerColor* darkness = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
  addChild(darkness, DARKNESS_Z, DARKNESS_TAG);
  const uint8_t dark = levelValues(weatherLevel).darkness;
  engine::FiniteTimeAction* darken = engine::FadeTo::create(DARKEN_SECONDS, dark);
  // Level 0 only darkens: it never rains.
  if (weatherLevel == 0) {
    darkness->runAction(darken);
    return;
  }
  const bool lightning = weatherLevel == LIGHTNING_LEVEL;
  // The rain begins about 0.5 + 1 = 1.5 s after this call. By then the darkening has ended, so it
  // and the lightning never drive the opacity at the same time.
  darkness->runAction(engine::Sequence::create(darken, engine::DelayTime::create(RAIN_DELAY_SECONDS),
                                               engine::CallFunc::create([this, lightning] {
                                                 if (lightning) lightningCallback();
                                                 rainingCallback();
                                               })));
}

void WeatherLayer::rainingCallback() { raining = true; }

void WeatherLayer::lightningCallback() {
  engine::LayerColor* darkness = getDarkness();
  if (darkness == nullptr) return;
  const uint8_t dark = levelValues(weatherLevel).darkness;
  // A flash lowers the opacity and so brightens the sky: at level 3 it goes from 150 to 50 and
  // back to 150, 0.1 s each way. Ending at the level's own darkness lets the next flash start from
  // the same sky. Three flashes and the rest make a cycle of 0.6 + 12 = 12.6 s.
  auto* flash = engine::Sequence::create(engine::FadeTo::create(LIGHTNING_FLASH_STEP_SECONDS, LIGHTNING_OPACITY),
                                         engine::FadeTo::create(LIGHTNING_FLASH_STEP_SECONDS, dark));
  darkness->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::Repeat::create(flash, LIGHTNING_FLASHES), engine::DelayTime::create(LIGHTNING_REST_SECONDS))));
}

engine::LayerColor* WeatherLayer::getDarkness() const {
  return dynamic_cast<engine::LayerColor*>(getChildByTag(DARKNESS_TAG));
}

void WeatherLayer::update(float dt) { updateWeatherEffect(dt); }

void WeatherLayer::updateWeatherEffect(float dt) {
  switch (weatherKind) {
    case WEATHER_RAIN:
      createRainLogic(dt);
      break;
    case WEATHER_DUSTSTORM:
      createDuststormLogic(dt);
      break;
    case WEATHER_FOG:
      createFogLogic(dt);
      break;
    case WEATHER_FIREFLY:
      createFireflyLogic(dt);
      break;
    default:
      break;
  }
}

void WeatherLayer::createRainLogic(float dt) {
  // At level 0 the flag is never set, so the zero interval and zero streaks of that row are not
  // reached from here.
  if (!raining) return;
  const int32_t now = getCurrentTime();
  if (!isSpawnDue(lastRainTime, now, levelValues(weatherLevel).rainIntervalMs)) return;
  if (lastRainTime == 0) engine::log("首次生成雨");
  createRain(dt);
  lastRainTime = now;
}

void WeatherLayer::createDuststormLogic(float dt) {
  const int32_t now = getCurrentTime();
  if (!isSpawnDue(lastStormTime, now, levelValues(weatherLevel).stormIntervalMs)) return;
  if (lastStormTime == 0) engine::log("首次生成沙尘暴");
  createDuststorm(dt);
  // Must stay after createDuststorm, which knows the first sweep by lastStormTime still being 0;
  // stamped earlier, the room would open with 25 pictures instead of 35.
  lastStormTime = now;
}

void WeatherLayer::createFogLogic(float dt) {
  const int32_t now = getCurrentTime();
  // The level sets the density of the fog through this interval alone: 8000 ms at level 0 down to
  // 400 ms at level 3.
  if (!isSpawnDue(lastFogTime, now, levelValues(weatherLevel).fogIntervalMs)) return;
  if (lastFogTime == 0) engine::log("首次生成雾");
  createFog(dt);
  lastFogTime = now;
}

void WeatherLayer::createFireflyLogic(float dt) {
  const int32_t now = getCurrentTime();
  // The interval is the same for each level; the level goes to the firefly itself in
  // createFirefly.
  if (!isSpawnDue(lastFireflyTime, now, FIREFLY_INTERVAL_MS)) return;
  if (lastFireflyTime == 0) engine::log("首次生成萤火虫");
  createFirefly(dt);
  lastFireflyTime = now;
}

void WeatherLayer::createRain(float /*dt*/) {
  // At level 3 a batch is 50 streaks every 100 ms. Each removes itself after at most 0.5 s, which
  // keeps the number of children near 250 or below.
  const int streaks = levelValues(weatherLevel).rainStreaks;
  for (int i = 0; i < streaks; ++i) {
    if (RainSprite* rain = RainSprite::createRainSprite()) addChild(rain, RAIN_Z, RAIN_TAG);
  }
}

void WeatherLayer::createDuststorm(float dt) {
  const engine::Size window = engine::Director::getInstance().getWinSize();
  // The last time is still 0 while the room's first sweep is being made.
  const int pictures = lastStormTime == 0 ? FIRST_SWEEP_PICTURES : LATER_SWEEP_PICTURES;
  for (int i = 0; i < pictures; ++i) {
    Duststorm* storm = Duststorm::createDuststorm(weatherLevel);
    if (storm == nullptr) continue;
    storm->setDuststormMoveDirection(0, dt);
    // One picture per window width, in a row to the right: in a window 960 wide they stand at x
    // 480, 1440, 2400 and so on. A picture that could not be made leaves its place empty.
    const engine::Vec2 born(window.width / 2 + static_cast<float>(i) * window.width, window.height / 2);
    storm->setBornCoord(born);
    storm->setPosition(born);
    addChild(storm, DUSTSTORM_Z, DUSTSTORM_TAG);
  }
}

void WeatherLayer::createFog(float dt) {
  FogSprite* fog = FogSprite::createFogSprite(FOG_KIND);
  if (fog == nullptr) return;
  fog->setAnchorPoint(engine::Vec2(0, 0));
  fog->setScale(FOG_SCALE);
  fog->setOpacity(FOG_OPACITY);
  const int direction = getRandom(0, 1);
  fog->setFogMoveDirection(direction, dt);
  // Direction 0 starts at the right edge of the zoomed room, x 3000 for a map 2000 wide at zoom
  // 1.5; direction 1 starts one fog width left of 0. The lower-left anchor set above makes x the
  // left edge of the picture.
  const float x = direction == 0 ? roomMapWidth() * Global::getInstance()->mapZoom : -fog->getFogWidth();
  const engine::Vec2 born(x, fog->randomBornY());
  fog->setBornCoord(born);
  fog->setPosition(born);
  addChild(fog, FOG_Z, FOG_TAG);
}

void WeatherLayer::createFirefly(float /*dt*/) {
  Firefly* firefly = Firefly::createFirefly(weatherLevel);
  if (firefly == nullptr) return;
  firefly->setFireflyScale(FIREFLY_SCALE);
  addChild(firefly, FIREFLY_Z, FIREFLY_TAG);
}
