#pragma once
// The battle world of one room: the child of the battle scene that builds the room on its map
// (the map with its decor, the scenery strips in front of it and the chapter's ambient fog, dust
// or fireflies, the treasure box, the exit door and the ladder ends, the boss panel; the heroes,
// monsters and boss as their subsystems come), walks the room through its flow from the opening
// banner to the exit or the end of the stage, and each frame moves the camera by the room-flow state. The
// banners call back into the flow when they complete. The newest battle world is
// Global::gameLayer.
//
// Room flow by room type: a start room runs 0 -> 1 (start banner) -> 3 -> 4 -> 5 -> 6 -> 7, a
// normal room 0 -> 3 -> 4 -> 5 -> 6 -> 7, a boss room 0 -> 1 (boss banner, then panel) -> 2 -> 3
// and then 5 -> 6 -> 7 when the hidden boss is revealed or 8 after the clear banner, a
// hidden-boss room 0 -> 1 -> 2 -> 3 -> 8.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "battle/world/BattleCamera.h"
#include "battle/world/BattleOpponent.h"
#include "battle/world/PauseCount.h"
#include "battle/world/ProcessState.h"
#include "battle/world/RoomSpawner.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Layer.h"

class Box;
class CombatEffect;
class GameMap;
class GameScene;
class Hero;
class UIEffect;

class GameLayer : public engine::Layer {
 public:
  // Children of the battle world (z, tag).
  static constexpr int MAP_Z = 0;
  static constexpr int MAP_TAG = 3000;
  static constexpr int BOSS_PANEL_Z = 2;
  static constexpr int BOSS_PANEL_TAG = 3420;
  static constexpr int BANNER_Z = 2;
  static constexpr int GAME_START_TAG = 3413;
  static constexpr int GAME_CLEAR_TAG = 3414;
  static constexpr int BOSS_APPEAR_TAG = 3415;
  static constexpr int RARE_BOSS_APPEAR_TAG = 3416;
  static constexpr int HIDDEN_BOSS_ANNOUNCEMENT_TAG = 3417;
  // Children of the map the camera and the flow look for.
  static constexpr int EXIT_DOOR_TAG = 201;
  static constexpr int LADDER_UP_FIRST_TAG = 202;
  static constexpr int LADDER_DOWN_FIRST_TAG = 205;
  static constexpr int EXIT_Z = 1;
  static constexpr int BOX_TAG = 208;
  static constexpr int BOX_Z = 8;
  static constexpr int LEAD_HERO_TAG = 211;
  static constexpr int LEAD_HERO_Z = 11;
  static constexpr int PARTNER_HERO_TAG = 212;
  static constexpr int PARTNER_HERO_Z = 12;
  static constexpr int HERO_BUNSHIN_Z = 10;
  // The walk-in: the lead from its start tile to its place in 1 s, the partner in 2 s.
  static constexpr float LEAD_WALK_IN_SECONDS = 1.0f;
  static constexpr float PARTNER_WALK_IN_SECONDS = 2.0f;
  static constexpr int BOSS_TAG = 4444;
  static constexpr int ENEMY_Z = 9;
  static constexpr int PICKUP_Z = 13;
  static constexpr int BOSS_DIE_Z = 14;
  static constexpr int BOSS_DIE_TAG = 214;
  static constexpr int AMBIENT_Z = 15;

  // The effects the services add to the battle world (z 2 unless said).
  static constexpr int EFFECT_Z = 2;
  static constexpr int JUMP_DUST_TAG = 3403;
  static constexpr int SLASH_TAG = 3404;
  static constexpr int CIRCLE_TAG = 3405;
  static constexpr int MARK_TAG = 3406;
  static constexpr int DIGITAL_TAG = 3407;
  static constexpr int IMPACT_DARK_TAG = 3408;
  static constexpr uint8_t IMPACT_DARK_OPACITY = 153;
  static constexpr float IMPACT_DARK_FADE_SECONDS = 0.4f;
  // The sword hero's screen-wide skill: four sparks at least 100 ms apart, the hit with the last.
  static constexpr int IMPACT_SPARKS = 4;
  static constexpr int32_t IMPACT_SPARK_INTERVAL_MS = 100;
  static constexpr int COIN_COLLECT_TAG = 3411;
  static constexpr int BOX_COLLECT_TAG = 3412;
  static constexpr int BOSS_DIE_FLASH_Z = 5;
  static constexpr int BOSS_DIE_FLASH_TAG = 3419;
  static constexpr float BOSS_DIE_FLASH_SECONDS = 0.3f;
  // The combo display and its children: background, word and number.
  static constexpr int COMBO_Z = 4;
  static constexpr int COMBO_TAG = 3450;
  static constexpr int COMBO_BACKGROUND_TAG = 1;
  static constexpr int COMBO_WORD_TAG = 2;
  static constexpr int COMBO_NUMBER_TAG = 3;
  static constexpr const char* COMBO_BACKGROUND = "combobackground.png";
  static constexpr const char* COMBO_WORD = "comboword.png";
  static constexpr float COMBO_RIGHT_MARGIN = 20;
  static constexpr float COMBO_TOP_MARGIN = 80;
  static constexpr float COMBO_FADE_SECONDS = 0.2f;
  // A damage number stands this far above the body it belongs to.
  static constexpr float DIGITAL_LIFT = 25;


  // The boss panel and its two fixed texts, the same for every boss.
  static constexpr const char* BOSS_PANEL_LAYOUT = "bui03_1.json";
  static constexpr const char* BOSS_TITLE_LABEL = "Label_0";
  static constexpr const char* BOSS_NAME_LABEL = "Label_1";
  static constexpr const char* BOSS_TITLE = "小头目";
  static constexpr const char* BOSS_NAME = "小蘑菇，LV4";
  static constexpr float BOSS_PANEL_FADE_SECONDS = 1.0f;

  // Waits of the flow, in milliseconds of getCurrentTime().
  static constexpr uint32_t BOSS_VIEW_MS = 2000;
  static constexpr uint32_t BOSS_RETURN_MS = 1000;
  static constexpr uint32_t EXIT_VIEW_MS = 2000;
  static constexpr uint32_t EXIT_RETURN_MS = 100;
  // The chapters' ambient effects on the map: fog in chapter 1 every 8 s, dust in chapter 2
  // every 6 s, a firefly in chapter 3 every 500 ms; chapter 4 has none.
  static constexpr int FOG_CHAPTER = 1;
  static constexpr int32_t FOG_INTERVAL_MS = 8000;
  static constexpr int DUST_CHAPTER = 2;
  static constexpr int32_t DUST_INTERVAL_MS = 6000;
  static constexpr float DUST_BORN_Y = 145;
  static constexpr int FIREFLY_CHAPTER = 3;
  static constexpr int32_t FIREFLY_INTERVAL_MS = 500;

  // The armature files the set-up loads, by the objects that use them; all but the exit's are
  // unloaded with the battle world (the town's fireflies share theirs, so it stays too).
  static constexpr std::array<const char*, 11> EFFECT_FILES = {
      "at_slow.ExportJson", "bufflist.ExportJson", "debuff.ExportJson", "ef01.ExportJson",
      "ef02.ExportJson",    "ef03.ExportJson",     "ef04.ExportJson",   "ef05.ExportJson",
      "rarebossappear.ExportJson", "uibattle.ExportJson", "bossdie.ExportJson"};
  static constexpr std::array<const char*, 9> HERO_FILES = {
      "h00_0.ExportJson",    "h00_1.ExportJson", "sword_01.ExportJson", "h01_0.ExportJson", "h01_1.ExportJson",
      "h01_2.ExportJson",    "staff_01.ExportJson", "hat_01.ExportJson", "hat_02.ExportJson"};
  static constexpr std::array<const char*, 10> ENEMY_FILES = {
      "e00.ExportJson", "e01.ExportJson", "e02.ExportJson", "e03.ExportJson", "e04.ExportJson",
      "e05.ExportJson", "e06.ExportJson", "e07.ExportJson", "e08.ExportJson", "e09.ExportJson"};
  static constexpr std::array<const char*, 8> BOSS_AND_BOX_FILES = {
      "eb01.ExportJson",   "eb02.ExportJson",   "eb02_1.ExportJson", "eb04.ExportJson",
      "box0_d.ExportJson", "box1_g.ExportJson", "box2_s.ExportJson", "box3_w.ExportJson"};
  static constexpr const char* EXIT_FILE = "exit.ExportJson";
  static constexpr const char* FIREFLY_FILE = "b0312.ExportJson";

  // Null when the room's map cannot be built.
  static GameLayer* create();
  ~GameLayer() override;

  // The room flow's steps.
  void endProcess1st();
  void endProcess2nd();
  void endProcess3rd();
  void endProcess4th();
  void endProcess5th();
  void endProcess6th();
  void endProcess7th();
  void endProcess8th();

  void displayBossUI();
  void hideBossUI();
  void displayExit();

  // The camera steps (per frame, whatever dt says).
  void updateSceneScroll(float dt);
  void updateSceneScrollByBoss(float dt);
  void updateSceneScrollByHero(float dt);
  void updateSceneScrollByExit(float dt);
  // Where the map stands for the current offsets: (W / 2 + viewOffsetX, viewOffsetY), W the
  // width of the map's bounding box; the map is anchored at its middle bottom.
  engine::Vec2 getCurrentMapCoord() const;
  // Upper ladder ends found on the map, 0..3.
  int getCurrentMapLadderCount() const { return ladderCount; }
  // The lead hero's body box on the map for the room's exits (Exit::leadBodyOn), looked up once a
  // frame: the exits update one after another, and nothing between them moves the lead or
  // changes its pose. Outside a frame it is looked up afresh.
  std::optional<engine::Rect> getExitsLeadBody();
  // The ladder move of the HUD's ladder buttons: kind 1 puts the lead hero on the upper end of
  // ladder `index` (0..2), kind 2 on its lower end. Another kind or index, or a missing end or
  // lead, leaves everything where it is.
  void updateHeroPosition(int kind, int index);

  // The end of the walk-in: the lead, or the partner, stands.
  void resumeHeroStand();
  void resumePartnerStand();
  // The HUD's skill button n (0..5) on the lead hero of either kind.
  void heroImpactBtn(int n);
  // The sword fighter's skill 2 pressed for the lead or the partner; when the press is accepted,
  // four clones of that fighter, ids 1..4, in its place, state and facing, on the map under the
  // heroes, each pressing the same button.
  void hero1stImpact2nd();
  void partnerImpact2nd();

  // What the camera follows: the lead hero's position, facing and knock-back, or nothing while
  // the room has no lead hero. The set-up follows the lead it puts on the map; tests may put
  // another view in its place.
  using LeadHeroView = std::function<std::optional<CameraSubject>()>;
  void setLeadHeroView(LeadHeroView view) { leadHeroView = std::move(view); }
  // The rest of what the room asks of the lead hero, installed with it: its body box on the map
  // (Hero::getBlockCollision at its own position; nullopt without a lead), the pick-up tint
  // (Hero::initHeroAddPoint, 0 after HP, 1 after MP) and the pause of its animation and logic
  // (Hero::setPause, Hero::setResume). A missing one does nothing.
  // The sword hero's screen-wide skill hit (Hero::hitAllEnemyLogic) and the clear grade 1..3 from
  // the damage it took (Hero::getStartLevel) come with them.
  struct LeadHeroHooks {
    std::function<std::optional<engine::Rect>()> body;
    std::function<void(int kind)> addPointTint;
    std::function<void(bool paused)> setPaused;
    std::function<void()> hitAllEnemies;
    std::function<int()> startLevel;
  };
  void setLeadHeroHooks(LeadHeroHooks hooks) { leadHeroHooks = std::move(hooks); }
  std::optional<engine::Rect> getLeadHeroBody() const;
  // The lead hero's clear grade 1..3; 1, the lowest, without a lead or outside 1..3 (logged).
  int getLeadHeroStartLevel() const;
  void leadHeroAddPointTint(int kind) const;

  // A monster made for a spawn entry, with its EnemyProperty::getType(): 0 stands on a ground
  // spawn tile, 1 on an air one, another keeps the place it was made at.
  struct SpawnedEnemy {
    BattleOpponent* enemy = nullptr;
    int type = 0;
  };
  // Enemy::createEnemy(id, level) of the monster subsystem, installed once per run before the
  // first room is built. Without it no monster can be made: each is logged, counted as spawned
  // and removed, and the room clears.
  using EnemyFactory = std::function<SpawnedEnemy(int enemyId, int level)>;
  static void setEnemyFactory(EnemyFactory factory);

  // Boss::createBoss(id, level) and Boss::updateAIState of the monster subsystem, installed once
  // per run. Without them a boss room has no boss of its own (a test may put one on the map);
  // a boss that the installed factory cannot make is logged and its room clears with its monsters.
  struct BossLinks {
    std::function<BattleOpponent*(int bossId, int level)> createBoss;
    std::function<void(BattleOpponent& boss, int aiState)> updateAIState;
  };
  static void setBossLinks(BossLinks links);
  static constexpr engine::Vec2 BOSS_TILE{50, 50};
  static constexpr int BOSS_ID = 0;
  static constexpr int BOSS_LEVEL = 1;
  static constexpr int HIDDEN_BOSS_LEVEL = 3;

  // Effect::createEffect(id, variant) of the monster subsystem, installed once per run; without
  // it the combat effects are left out (logged once).
  using EffectFactory = std::function<CombatEffect*(int id, int variant)>;
  static void setEffectFactory(EffectFactory factory);

  // Bullet::createHeroBullet(owner, kind, variant, facing) of the monster subsystem, returning
  // the object with its born coordinate and position set; installed once per run. Without it no
  // attack object is put on the map (logged).
  using BulletFactory =
      std::function<engine::Node*(int heroKind, int bulletKind, int variant, int facing, const engine::Vec2& position)>;
  static void setBulletFactory(BulletFactory factory);
  static constexpr int BULLET_Z = 11;
  // A hero attack object on the room map at a map point, facing as the lead when heroKind is
  // the controlled kind, else as the partner; null when it cannot be made. The moving form is
  // the same: the object's kind says how it moves.
  engine::Node* createBullet(int heroKind, int bulletKind, int variant, const engine::Vec2& position);
  engine::Node* createBullet(int heroKind, int bulletKind, int variant, const engine::Vec2& position, float rotation);
  engine::Node* createMoveBullet(int heroKind, int bulletKind, int variant, const engine::Vec2& position);

  // Spawning and the room-clear test (run by the set-up and the per-frame step).
  void initRefreshInfo();
  void refreshEnemyLogic();
  void removeEnemyLogic();
  // The group pause of the live monsters and of the lead hero (not the partner).
  void pauseEnemyLogic();
  void resumeEnemyLogic();
  void pauseHeroLogic();
  void resumeHeroLogic();
  // The pause dialog's pause of the whole room, nested by a pause count (see PauseCount): the
  // battle world's own step and actions, its banners and effects, the boss, the live monsters
  // and both heroes. The resume that ends the last pause restarts exactly what it stopped.
  void setPause();
  void setResume();
  int getPauseCount() const { return pauseCount.get(); }
  // Every monster on the map, alive or dying, in spawn order.
  const engine::Vector<BattleOpponent*>& getEnemies() const { return enemies; }
  const RoomSpawner& getSpawner() const { return spawner; }

  // Effect services. Positions are map points; the services that add to the battle world place
  // the effect at the point's screen position.
  // Marks, pick-ups and banners by (type, sub); the effect added, or null when the pair is not
  // added (coins come through appendUIEffect2nd) or its content is missing.
  UIEffect* appendUIEffect(int type, int sub, const engine::Vec2& position);
  // A coin carrying `gold`, on the map; only (2, 0) is added.
  UIEffect* appendUIEffect2nd(int type, int sub, int gold, const engine::Vec2& position);
  // A damage number of type 0 flying to `side` (0 right, 1 left) above the body.
  void appendDigitalEffect(int type, int value, int side, const engine::Rect& body, const engine::Vec2& position);
  // One more hit in the combo.
  void updateTotalCombo();
  void appendComboDigitalEffect(int n);
  void appendComboDigitalEffectInit(int n);
  // Ends the combo: the display is let go at once and fades out, removing itself; the next hit
  // makes a new one.
  void appendComboDigitalEffectEnd();
  void appendComboDigitalEffectRemove();
  int getTotalCombo() const { return totalCombo; }
  // The live combo display; null between combos.
  engine::Node* getComboDisplay() const { return comboDisplay.get(); }
  // The boss death, once per room: pauses the fight and flashes the screen white until the
  // death animation's end calls removeBossDieColorEffect.
  void appendBossDieEffect(const engine::Vec2& position);
  void removeBossDieColorEffect();
  // A hit at a random point of `area` placed at `position`: a circle and a slash, big or small,
  // turned at random for the sword hero in the lead. An area under 1 point wide or high gives
  // no offset along that side.
  void appendHitEffect(bool big, const engine::Rect& area, const engine::Vec2& position);
  void appendSpeedLineEffect04(int variant, int rotationMode, int facing);
  void appendJumpEffect(const engine::Vec2& position);
  // The hit-stop of a critical hit: an AtSlow on the battle world, which stills the lead hero and
  // the live monsters until its animation ends.
  void createAtSlow();
  // The sword hero's screen-wide skill: arms the sparks and darkens the screen for 0.4 s.
  void appendImpactHitEffectInit();
  // Per frame while the sword hero is controlled: the next spark when it is due.
  void appendImpactHitEffectLogic();
  void appendImpactHitEffect();
  void removeImpact3rdColorEffect();
  int getImpactSparkCount() const { return impactSparkCount; }
  bool getImpactActive() const { return impactActive; }

  // Screen position of a map point under the current camera.
  engine::Vec2 screenPosition(const engine::Vec2& mapPoint) const;

  // The ambient effects, each made when none was made yet in this room or its interval has
  // passed; dt is the frame's time, from which a drift computes its step.
  void createFogLogic(float dt);
  void createDustLogic(float dt);
  void createFireflyLogic(float dt);
  // A fog bank drifting right from just left of the map, at a random height.
  void createFog(float dt);
  // A dust cloud drifting right from just left of the map at y 145.
  void createDust(float dt);
  void createFirefly(float dt);

  GameMap* getGameMap() const { return gameMap; }
  // The room's treasure boxes, which the attacks test; kept until the room ends.
  const engine::Vector<Box*>& getBoxes() const { return boxes; }
  Hero* getLeadHero() const { return leadHero; }
  Hero* getPartnerHero() const { return partnerHero; }
  bool getBossUIIsVisable() const { return bossUIIsVisable; }

  // The walk-in: the flow starts at once, while the heroes still walk.
  void onEnterTransitionDidFinish() override;
  void update(float dt) override;

 private:
  GameLayer();
  bool init() override;
  // The battle scene this world belongs to; null while it hangs on none.
  GameScene* scene() const;
  int roomType() const;
  bool isBossRoom() const;
  std::optional<CameraSubject> lead() const;
  CameraView cameraView() const;
  // Stores the view in the scene and places the map at it; the view comes from cameraView() with
  // the map where it was.
  void applyCameraView(const CameraView& view);
  // One pan step toward the map child with this tag (the boss or the exit door), if present.
  void panToMapChild(int tag);
  engine::Node* mapChild(int tag) const;
  void setState(PROCESS_STATE state);
  void addClearBanner();
  void addHiddenBossAnnouncement();
  void addBossPanel();
  // The room's treasure box on the first "mapbox" tile, when the stage rolls a box kind.
  void createBox();
  // The exit door (hidden) and both ends of each ladder on their tiles.
  void createExits();
  // The lead and the partner on their start tiles, left of the map's first column.
  void createHeroes();
  Hero* addHero(int kind, bool isPartner, const engine::Vec2& tile, int z, int tag);
  void addHeroBunshins(const Hero* fighter);
  engine::Vec2 tilePosition(const engine::Vec2& tile) const;
  // The chapter's ambient effects: prepared at set-up, spawned on their interval each frame.
  void sceneEffectInit();
  void updateSceneEffect(float dt);

  // Makes one monster of the entry and puts it on its spawn tile; false when it cannot be made
  // or placed.
  bool spawnEnemy(const SpawnEntry& entry, bool withPuff);
  // A combat effect at a screen point on this layer; null when none can be made.
  CombatEffect* addCombatEffect(int id, int variant, const engine::Vec2& screenPoint, int tag);
  // The boss on the map, if the monster subsystem put one there.
  BattleOpponent* mapBoss() const;
  // The boss of a boss or hidden-boss room on its tile; its AI starts with the fight.
  void createBoss();
  void startBossAi();
  void setOpponentsPaused(bool paused);
  // Adds a banner of the flow at the centre of the screen; its completion moves the flow on.
  // When it cannot be added the flow goes on at once with `then`.
  void addBannerEffect(int type, int sub, void (GameLayer::*then)());

  // The effects the pause stopped, each resumed once.
  void setEffectsPaused(bool paused);

  engine::Vector<BattleOpponent*> enemies;
  engine::Vector<Box*> boxes;
  RoomSpawner spawner;
  PauseCount pauseCount;
  engine::Vector<engine::Node*> pausedEffects;
  int totalCombo = 0;
  engine::WeakRef<engine::Node> comboDisplay;
  bool bossDieShown = false;
  // The boss room's boss could not be made: the room clears once its monsters are gone.
  bool bossMissing = false;
  bool impactActive = false;
  int32_t impactLastTime = 0;
  int32_t impactNow = 0;
  int impactSparkCount = 0;

  GameMap* gameMap = nullptr;  // child of this layer (tag 3000), so it lives as long as the layer
  // Children of the map (tags 211, 212); null when they could not be made.
  Hero* leadHero = nullptr;
  Hero* partnerHero = nullptr;
  int ladderCount = 0;
  struct FrameLeadBody {
    uint64_t frame = 0;  // the director's frame it was looked up in (frames count from 1)
    std::optional<engine::Rect> body;
  };
  FrameLeadBody exitsLeadBody;
  // getCurrentTime() of the last ambient fog, dust or firefly of this room; 0 while none.
  int32_t fogTime = 0;
  int32_t dustTime = 0;
  int32_t fireflyTime = 0;
  LeadHeroView leadHeroView;
  LeadHeroHooks leadHeroHooks;

  // The room-flow flags and start times, ms; set up afresh with each room.
  bool bossUIIsVisable = false;
  int32_t startTime2nd = 0;
  int32_t startTime3rd = 0;
  int32_t startTime5th = 0;
  int32_t startTime6th = 0;
};
