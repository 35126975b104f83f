#pragma once
// One ordinary monster of a battle room: its armature, level-scaled statistics, a state machine
// whose state number is the index of the animation that plays, the HP bar, the red hit flash,
// pause, its boxes, its death with the drops, and its fighting side: the reaction to a hero's
// hit, the knock-back steps its reaction animations drive, the fall and landing that end every
// launch, and its own strikes on the two heroes. The battle world makes, places, pauses and
// drops monsters; the hero attack objects turn them, read their boxes and hit them.
//
// Positions are map pixels with y upward, the point under the monster's feet. Times are
// getCurrentTime() milliseconds.

#include <array>
#include <optional>
#include <string>

#include "battle/world/BattleOpponent.h"
#include "data/CollisionResult.h"
#include "data/Drop.h"
#include "data/EnemyProperty.h"
#include "data/SharedConstants.h"
#include "enemy/BlowFlash.h"
#include "engine/armature/Armature.h"
#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "enemy/EnemyLinks.h"
#include "enemy/KnockbackStep.h"
#include "enemy/OpponentDebuff.h"

// Index of enemyActionName: the animation each state plays.
enum EnemyState {
  esStand = 0,
  esMove = 1,
  esAttack = 2,
  esNormal = 3,
  esStay = 4,
  esBlast = 5,
  esHighblast = 6,
  esPursuit = 7,
  esFlydown = 8,
  esLanding = 9,
  esDie = 10,
  esBullet = 11,
};

// The hero hits a monster receives, each the state of its reaction.
enum EnemyHitKind {
  ht_normal = 3,
  ht_stay = 4,
  ht_blast = 5,
  ht_highblast = 6,
  ht_pursuit = 7,
};

enum EnemyKind { ekEagle, ekMushroom, ekSnail, ekSlime, ekPig, ekBat, ekCactus, ekBee, ekMouse, ekScorpion };

enum EnemyAiMode { eamWander = 1, eamHunt = 2 };
using EnemyAiPhase = int;

inline constexpr std::array<KnockbackStep, 6> enemyKnockbackNormal = {{{14, 0}, {28, 0}, {13, 0}, {3, 0}, {1, 0}, {0, 0}}};
inline constexpr std::array<KnockbackStep, 11> enemyKnockbackBlast = {
    {{20, 14}, {88, 50}, {67, 33}, {40, 9}, {30, 3}, {20, 0}, {15, -4}, {10, -8}, {8, -14}, {5, -28}, {3, -50}}};
inline constexpr std::array<KnockbackStep, 13> enemyKnockbackHighblast = {{{14, 35},
                                                                            {12, 51},
                                                                            {10, 112},
                                                                            {8, 83},
                                                                            {7, 32},
                                                                            {3, 12},
                                                                            {2, 5},
                                                                            {2, 3},
                                                                            {2, 2},
                                                                            {1, -1},
                                                                            {1, -3},
                                                                            {1, -7},
                                                                            {1, -13}}};
inline constexpr std::array<KnockbackStep, 8> enemyKnockbackPursuit = {
    {{14, 30}, {12, 44}, {10, 14}, {8, 12}, {7, 5}, {3, 1}, {2, 0}, {2, 0}}};

class Enemy : public BattleOpponent {
 public:
  // The knock-back events of the reactions are these followed by their step, "normaloffsetxy0"..
  static constexpr const char* NORMAL_OFFSET_EVENT = "normaloffsetxy";
  static constexpr const char* BLAST_OFFSET_EVENT = "blastoffsetxy";
  static constexpr const char* HIGHBLAST_OFFSET_EVENT = "highblastoffsetxy";
  static constexpr const char* PURSUIT_OFFSET_EVENT = "pursuitoffsetxy";
  static constexpr int HP_BAR_FRAME_TAG = 1515;
  static constexpr int HP_BAR_TAG = 1516;
  static constexpr const char* HP_BAR_FRAME_PICTURE = "enemyhp2.png";
  static constexpr const char* HP_BAR_PICTURE = "enemyhp1.png";
  static constexpr float HP_BAR_RISE = 10;
  static constexpr int HP_BAR_SHOW_MS = 299;
  static constexpr int COIN_COUNT = 4;
  static constexpr float PUSH_SPEED = 1800;
  static constexpr engine::Vec2 enemyGravity = {0, -600};
  // The fall velocity is held within these before gravity is added, px/s.
  struct FallClamp {
    float maxX;
    float minY;
    float maxY;
  };
  static constexpr FallClamp enemyFallClamp = {60, -600, 120};
  // The landing search: rows above the tile reached, and how far below it ground still catches.
  static constexpr int LANDING_SEARCH_UP = 9;
  static constexpr int LANDING_CATCH_BELOW = 3;
  // Share of the attack a strike deals: [0] in every state but esAttack, [1] in esAttack.
  static constexpr std::array<float, 2> enemyActionFactor = {0.2f, 1.0f};
  static constexpr int LOCK_MODE_FALL = 1;
  static constexpr int LOCK_MODE_FLYER = 3;

  // Null (logged) when the id has no row in "enemy.json" or its armature is not loaded.
  static Enemy* createEnemy(int id, int level);
  ~Enemy() override;

  // The links of every monster of the run; see EnemyLinks.
  static void setLinks(EnemyLinks links);
  static const EnemyLinks& links();

  // Kind 0..9 and grade 1..3 of an id; whether it flies.
  static int kindOf(int id) { return id % 10; }
  static int gradeOf(int id) { return id / 10 + 1; }
  static bool isFlyer(int id);
  // "创建小怪" + the kind's name + "LV" + the grade; empty outside 0..29.
  static std::string creationText(int id);

  // State machine.
  void updateState(int state);
  void updateAnimation(int state);
  void updateDirection(int newDirection);
  void updateArmatureDirection();

  // A landed hero hit of an EnemyHitKind with its damage.
  void hitSetState(int kind, int damage);
  // The push of a normal hit: away from the lead hero, and the switch to hunting.
  void attackHitMove(const engine::Vec2& pushVelocity, float frameTime);
  // One knock-back step of the reaction animations.
  void normalOffset(int step);
  void blastOffset(int step);
  void highblastOffset(int step);
  void pursuitOffset(int step);
  // The frame event's step when it names one of the list; false when it names none.
  bool normalOffsetLogic(const std::string& event);
  bool blastOffsetLogic(const std::string& event);
  bool highblastOffsetLogic(const std::string& event);
  bool pursuitOffsetLogic(const std::string& event);
  CollisionResult highblastCollisionDetection(const engine::Size& mapSize, const engine::Vec2& position) const;
  // One frame of a fall on a map of mapSize pixels.
  void flydown(const engine::Size& mapSize, float frameTime);
  // Whether a block-layer tile counts as solid for the fall (mode 1) or the flyers (mode 3).
  static bool checkLock(uint32_t tileId, int mode);
  // One attack frame against the lead hero or the partner.
  void atkHeroLogic(const std::string& event);
  void atkPartnerLogic(const std::string& event);
  float getEnemyActionFactor() const;

  bool getDead() const override { return isDead; }
  void setDead(bool dead) { isDead = dead; }
  // Counted: each pause needs its resume, and a resume with none pending does nothing.
  void setPause() override;
  void setResume() override;
  bool getPause() const { return pauseCount > 0; }

  // Boxes in map pixels at a position, mirrored by the facing; empty for a missing bone.
  engine::Rect getBlockCollision(const engine::Vec2& position) const;
  engine::Rect getCenterHalfBlockCollision(const engine::Vec2& position) const;
  engine::Rect getIgnoreCollision(const engine::Vec2& position) const;
  engine::Rect getHitCollision(const std::string& bone, const engine::Vec2& position) const;

  void showHpBarInit();
  void setShowHpBar(bool show);
  void updateShowHpBar();
  void updateHpBar();
  // Percent of the bar: current HP × 100 / maximum HP, 0 for a maximum of 0.
  float hpPercent() const;

  // Both do nothing while a status effect runs: its own tint shows instead.
  void initEnemyBlowColor();
  void updateEnemyBlowColor();
  void updateEnemyBlowColor(long now);

  // Status effects (0 stun, 1 burn, 2 freeze): nothing in the game starts one on a monster, and
  // the per-frame step is not part of the monster's update.
  void initEnemyDebuff(int type);
  void updateEnemyDebuff();
  void createEnemyDebuff(int type);
  bool getStun() const { return debuff.getStun(); }
  bool getBurn() const { return debuff.getBurn(); }
  bool getFreeze() const { return debuff.getFreeze(); }

  void initEnemyDrop(int dropId);
  void dropGoods();

  void update(float dt) override;
  void animationEvent(engine::Armature* source, engine::MovementEventType type, const std::string& name);
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame, int currentFrame);

  // The AI of the wander and hunt modes (EnemyAi.cpp) and the per-kind hunt (EnemyKindRules.cpp).
  // Fills the AI links with these steps.
  static void installAi(EnemyLinks& links);
  void case1WaitInit();
  void case1WaitOver();
  void case1SteeringInit();
  void case1MoveInit();
  void case1MoveOver();
  void case2WaitInit();
  void case2WaitOver();
  void case2FindInit();
  void case2MoveInit();
  void case2MoveOver();
  void case2AttackInit();
  void case2AttackOver();
  void runLocation();
  void runLocationOver();
  void attackHitOver();
  // The end of an "attack" animation loop.
  void attackLoopOver();
  // Per frame: the switch between the modes, the step in esMove, the dash or charge in esAttack.
  void updateAiMode(float dt);
  void moveStep(float dt);
  void SprintmoveLeft(float frameTime);
  void SprintmoveRight(float frameTime);
  void moveLeft(float frameTime);
  void moveRight(float frameTime);
  // The speed a reaction of the current state writes into moveSpeed, px/s.
  float reactionSpeed() const;
  CollisionResult moveCollisionDetection(const engine::Size& mapSize, const engine::Vec2& p) const;
  CollisionResult moveCollisionDetection1(const engine::Size& mapSize, const engine::Vec2& p) const;

  // What the AI of the modes reads and sets.
  EnemyProperty* getEnemyProperty() const { return enemyProperty; }
  Drop* getEnemyDrop() const { return enemyDrop.get(); }
  engine::Armature* getArmature() const { return armature; }
  int getEnemyID() const { return enemyID; }
  int getDirection() const { return direction; }
  int getCurrentState() const { return currentState; }
  bool isAirborne() const;
  float moveSpeed = 0;                 // px/s
  engine::Vec2 nextPosition;           // the step's target before the map test accepts it
  engine::Vec2 velocity;               // fall velocity, px/s; never reset
  int loopCount = 0;
  int loopTarget = 0;
  EnemyAiPhase aiPhase = 0;
  int aiMode = eamWander;
  bool isApproaching = false;
  bool attackOnArrival = false;
  bool waitOnArrival = false;
  bool isCharging = false;
  float huntTime = 0;  // s
  float attackLoops = 0;
  int attackRepeat = 0;
  int stopDistanceX = 0;  // px
  int stopDistanceY = 0;  // px
  float verticalSpeed = 0;  // px/s
  bool isBounced = false;
  bool isRunning = false;
  bool getShowHpBar() const { return isShowHpBar; }
  bool getBlowColorRunning() const { return blowFlash.running(); }
  engine::Color3B getBlowColor() const { return blowFlash.color(); }

  // The row a fall at `tile` (tile coordinates of the room map) lands on, or -1 to fall on:
  // monsters and the boss share it.
  static int landingRow(const engine::Vec2& tile);
  // Where a fall to `next` (a map point) lands on the running room's map, for a body of
  // `bodyWidth`, or nullopt to fall on.
  static std::optional<engine::Vec2> landingPoint(const engine::Vec2& next, float bodyWidth);

 private:
  Enemy() = default;
  bool enemyInit(int id, int level);
  void enemyExtraInit(int id, int level);
  // AI helpers: dx, dy to the lead hero (false without one), facing, the attack state, the
  // map test of this monster's kind, and one move by the facing.
  bool heroOffset(float& dx, float& dy) const;
  void faceHero(float dx);
  void faceAway(float dx);
  void turnAround();
  void enterAttack();
  bool stepFree(const engine::Vec2& next, CollisionResult* result = nullptr) const;
  void moveBy(int sign, float frameTime);
  void moveByFacing(float frameTime);
  void flyerSplit(float dx, float dy, float speed);
  void startApproach(float dx);
  float kindMoveSpeed() const;
  bool inWindow(const EnemyWindow& window, float dx, float dy) const;
  void sprint(int sign, float frameTime);
  void arrive();
  CollisionResult applyKnockback(const KnockbackStep& step);
  void attackHero(int which, const std::string& event);
  void tint(const engine::Color3B& color);
  // The ground row of a column seen from `row` (tiles of checkLock's mode): with ground just
  // above, the topmost of the rows up to LANDING_SEARCH_UP above; otherwise the first at or
  // below; 0 when there is none.
  static int groundRow(int column, int row, int lockMode);

  EnemyProperty* enemyProperty = nullptr;  // owned
  engine::RefPtr<Drop> enemyDrop;          // null when the drop id names no drop
  engine::Armature* armature = nullptr;    // first child
  bool isDead = false;
  int enemyID = 0;
  int direction = 0;  // 0 left (mirrored), 1 right
  int currentState = esStand;
  int pauseCount = 0;
  // A hunter of grade 3 decides on its first update, once the battle world has placed it.
  bool firstDecisionPending = false;
  // A fatal hit landed while paused: the launch waits for the resume.
  bool launchOnResume = false;
  bool isShowHpBar = false;
  int hpBarShowTime = 0;
  BlowFlash blowFlash;
  OpponentDebuff debuff;
};
