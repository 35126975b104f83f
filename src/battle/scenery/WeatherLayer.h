#pragma once
// The weather over a battle room, above the battle world and below the HUD: rain under a
// darkened sky (with lightning at level 3) in chapters 1 and 3, a sand storm in chapter 2,
// fireflies in chapter 4, and a sunshine picture in chapter 1 without weather and in chapter 3
// always. The battle scene adds it at z 5, tag 20005, and hands it the room's weather level
// once; the kind and its strength then stay for the room.

#include <array>
#include <cstdint>

#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
}

// Strength of a room's weather: -1 none, 0..3 rising.
using WeatherLevel = int32_t;

class WeatherLayer : public engine::Layer {
 public:
  static constexpr int SCENE_Z = 5;
  static constexpr int SCENE_TAG = 20005;

  static constexpr int32_t WEATHER_NONE = 0;
  static constexpr int32_t WEATHER_RAIN = 1;
  static constexpr int32_t WEATHER_DUSTSTORM = 2;
  // Fog has its spawning but no chapter chooses it.
  static constexpr int32_t WEATHER_FOG = 3;
  static constexpr int32_t WEATHER_FIREFLY = 4;

  static constexpr WeatherLevel NO_WEATHER_LEVEL = -1;
  static constexpr WeatherLevel MAX_WEATHER_LEVEL = 3;

  // Children (z, tag).
  static constexpr int SUNSHINE_Z = 0;
  static constexpr int SUNSHINE_TAG = 5000;
  static constexpr int DARKNESS_Z = 1;
  static constexpr int DARKNESS_TAG = 5001;
  static constexpr int RAIN_Z = 2;
  static constexpr int RAIN_TAG = 5002;
  static constexpr int DUSTSTORM_Z = 3;
  static constexpr int DUSTSTORM_TAG = 5003;
  static constexpr int FOG_Z = 4;
  static constexpr int FOG_TAG = 5004;
  static constexpr int FIREFLY_Z = 5;
  static constexpr int FIREFLY_TAG = 5005;

  // What each weather level 0..3 makes; intervals in ms of getCurrentTime(), opacities of 255.
  struct LevelValues {
    int32_t rainIntervalMs;
    int rainStreaks;
    uint8_t darkness;
    int32_t stormIntervalMs;
    uint8_t stormOpacity;
    int32_t fogIntervalMs;
  };
  static constexpr std::array<LevelValues, 4> LEVEL_VALUES = {{
      {0, 0, 50, 8000, 100, 8000},
      {100, 20, 50, 8000, 150, 4000},
      {100, 35, 100, 8000, 200, 2000},
      {100, 50, 150, 4000, 200, 400},
  }};
  // The row of a level, levels outside 0..3 taking the nearest row.
  static const LevelValues& levelValues(int level);

  static constexpr float DARKEN_SECONDS = 0.5f;
  // From the end of the darkening to the first streaks (and the lightning at level 3).
  static constexpr float RAIN_DELAY_SECONDS = 1;
  static constexpr int LIGHTNING_LEVEL = 3;
  static constexpr int LIGHTNING_FLASHES = 3;
  static constexpr uint8_t LIGHTNING_OPACITY = 50;
  static constexpr float LIGHTNING_FLASH_STEP_SECONDS = 0.1f;
  static constexpr float LIGHTNING_REST_SECONDS = 12;

  static constexpr int FIRST_SWEEP_PICTURES = 35;
  static constexpr int LATER_SWEEP_PICTURES = 25;
  static constexpr int FOG_KIND = 1;
  static constexpr float FOG_SCALE = 2;
  static constexpr uint8_t FOG_OPACITY = 80;
  static constexpr int32_t FIREFLY_INTERVAL_MS = 500;
  static constexpr float FIREFLY_SCALE = 2;
  static constexpr const char* FIREFLY_FILE = "b0312.ExportJson";

  // An empty layer: nothing happens until setWeatherLevel.
  static WeatherLayer* create();
  ~WeatherLayer() override;

  // Once per room: the sunshine, and for a level of 0 or more the chapter's weather and its
  // per-frame spawning. A level outside -1..3 is taken as the nearest one (logged); a second
  // call is ignored (logged).
  void setWeatherLevel(WeatherLevel level);

  void sunshineInit();
  void weatherTypeInit();
  void weatherEffectInit();
  // The darkening of the sky, then the rain and, at level 3, the lightning.
  void lightningInit();
  void rainingCallback();
  // Forever: three flashes, then 12 s of rest.
  void lightningCallback();

  void updateWeatherEffect(float dt);
  void createRainLogic(float dt);
  void createDuststormLogic(float dt);
  void createFogLogic(float dt);
  void createFireflyLogic(float dt);
  void createRain(float dt);
  void createDuststorm(float dt);
  void createFog(float dt);
  void createFirefly(float dt);

  WeatherLevel getWeatherLevel() const { return weatherLevel; }
  int32_t getWeatherKind() const { return weatherKind; }
  bool getRaining() const { return raining; }
  int32_t getLastRainTime() const { return lastRainTime; }
  int32_t getLastStormTime() const { return lastStormTime; }
  int32_t getLastFogTime() const { return lastFogTime; }
  int32_t getLastFireflyTime() const { return lastFireflyTime; }
  // Null before the rain's darkening.
  engine::LayerColor* getDarkness() const;

  void update(float dt) override;

 private:
  WeatherLayer() = default;

  WeatherLevel weatherLevel = NO_WEATHER_LEVEL;
  int32_t weatherKind = WEATHER_NONE;
  bool raining = false;
  bool levelSet = false;
  bool loadedFireflies = false;
  int32_t lastRainTime = 0;
  int32_t lastStormTime = 0;
  int32_t lastFogTime = 0;
  int32_t lastFireflyTime = 0;
};
