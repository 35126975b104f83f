#pragma once
// The opponent of a boss room: one node carrying the boss's armature and level-scaled
// statistics, a state machine whose state number is the index of the animation that plays
// (BossState), walking, the fall and landing on the room map, the reaction to a hero's hit with
// its super-armour roll, the knock-back steps its reaction animations drive, its strikes on both
// heroes, the red hit flash and the death; and its table-driven AI (BossAIState): approach, stand,
// walk past the hero, pick an attack by the HP left, rage. The battle world makes, places,
// pauses, starts and removes it; the hero attack objects turn it, read its boxes and hit it.
//
// Ids 0, 3 and 501..510 run the boss rules (tables keyed by bossTableRow); any other id only
// flashes and keeps its frame-event strikes and knock-back. Positions are map pixels with y
// upward, the point under the boss's feet; times are getCurrentTime() milliseconds.

#include <array>
#include <optional>
#include <string>

#include "battle/world/BattleOpponent.h"
#include "battle/world/PauseCount.h"
#include "data/BossProperty.h"
#include "data/CollisionResult.h"
#include "data/Drop.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "enemy/BlowFlash.h"
#include "enemy/BossTables.h"
#include "enemy/OpponentDebuff.h"

// What the lunge's bounds test answers at a side of the map, instead of COLLISION_SIDE.
enum LungeEdge {
  LUNGE_EDGE_LEFT = -10,
  LUNGE_EDGE_RIGHT = 10,
};

class Boss : public BattleOpponent {
 public:
  static constexpr float GREAT_BOSS_SCALE = 1.5f;
  // Reach of the lunges and of the bsAttack2 dash, px; the dash covers it in this many steps.
  static constexpr float LUNGE_REACH = 200;
  static constexpr float DASH_STEPS = 8;
  static constexpr float ATTACK4_LUNGE_SECONDS = 0.4f;
  static constexpr float ATTACK5_LUNGE_SECONDS = 0.2f;
  // The fall velocity is held within [FALL_MIN_Y, 0] px/s before gravity is added.
  static constexpr float FALL_MIN_Y = -1200;
  // The mark shown when the boss starts its impact chain: UI effect (1, 3).
  static constexpr int IMPACT_MARK_TYPE = 1;
  static constexpr int IMPACT_MARK_SUB = 3;
  static constexpr int BUFF_TAG_BASE = 2000;
  static constexpr int BOSS_BUFF_TYPE = 3;
  static constexpr int BUFF_Z = 2;

  // Null (logged) when "enemyboss.json" has no row with the id or its armature is not loaded.
  // The first boss made while Global::boss is null is stored there.
  static Boss* createBoss(int id, int level);
  ~Boss() override;

  // Whether the id runs the boss rules: walking, falling, AI and animation ends.
  static bool runsBossRules(int id) { return bossTableRow(id) == 0 || bossTableRow(id) == 3 || isGreatBoss(id); }
  static bool isGreatBoss(int id) { return id >= FIRST_GREAT_BOSS_ID && id <= LAST_GREAT_BOSS_ID; }

  // Body (Boss.cpp).
  void updateState(int state);
  void updateAnimation(int state);
  void updateDirection(int newDirection);
  void updateArmatureDirection();
  float getBossActionFactor() const;
  bool getDead() const override { return isDead; }
  void setDead(bool dead) { isDead = dead; }
  // Counted: each pause needs its resume, and a resume with none pending does nothing.
  void setPause() override;
  void setResume() override;
  bool getPause() const { return pauseCount.get() > 0; }
  // Boxes in map pixels at a position, mirrored by the facing; empty for a missing bone.
  engine::Rect getBlockCollision(const engine::Vec2& position) const;
  engine::Rect getCenterHalfBlockCollision(const engine::Vec2& position) const;
  engine::Rect getIgnoreCollision(const engine::Vec2& position) const;
  engine::Rect getHitCollision(const std::string& bone, const engine::Vec2& position) const;
  // Both do nothing while a status effect runs: its own tint shows instead.
  void initBossBlowColor();
  void updateBossBlowColor();
  // Status effects (0 stun, 1 burn, 2 freeze), which only tint the boss and show their marks:
  // nothing in the game starts one, and the per-frame step is not part of the boss's update.
  void initBossDebuff(int type);
  void updateBossDebuff();
  void createBossDebuff(int type);
  // The boss's aura, under tag BUFF_TAG_BASE + type; only type BOSS_BUFF_TYPE has one (a new
  // one replaces the running one).
  void createBossBuff(int type);
  void removeBossBuff(int type);
  bool getStun() const { return debuff.getStun(); }
  bool getBurn() const { return debuff.getBurn(); }
  bool getFreeze() const { return debuff.getFreeze(); }
  void initBossDrop(int dropId);
  void update(float dt) override;
  void animationEvent(engine::Armature* source, engine::MovementEventType type, const std::string& name);
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame, int currentFrame);

  // Fighting side (BossFight.cpp).
  // A landed hero hit: kind 2..6 is the reaction asked for (bsNormal..bsPursuit).
  void updateBlowState(int kind, int damage);
  void moveLeft(const engine::Size& mapSize, float frameTime);
  void moveRight(const engine::Size& mapSize, float frameTime);
  CollisionResult moveCollisionDetection(const engine::Size& mapSize, const engine::Vec2& point) const;
  CollisionResult attackCollisionDetection(const engine::Size& mapSize, const engine::Vec2& point) const;
  CollisionResult blowCollisionDetection(const engine::Size& mapSize, const engine::Vec2& point) const;
  // As the others, with LUNGE_EDGE_LEFT or LUNGE_EDGE_RIGHT at a side.
  int XattackCollisionDetection(const engine::Size& mapSize, const engine::Vec2& point) const;
  // The point moved back inside the map by the block box there: the first side it crosses
  // (left, right, then top) decides; nothing in the game asks it.
  engine::Vec2 moveCollisionDetectionCorrection(const engine::Size& mapSize, const engine::Vec2& point) const;
  // One frame of the fall: gravity acts only in bsFlydown, which ends on the ground in bsLanding.
  void flydown(float frameTime);
  // One knock-back step of a reaction.
  void normalOffset(int step);
  void blastOffset(int step);
  void highblastOffset(int step);
  void pursuitOffset(int step);
  // The strike of an "attack_rect" / "attack_rect2" event on the lead hero, then the partner.
  void atkHeroLogic(const std::string& event);
  void atkPartnerLogic(const std::string& event);

  // AI (BossAi.cpp).
  void updateAIState(int aiState);
  void boss1stUpdateAIState(int aiState);
  void boss1stUpdate(float frameTime);
  void boss1stAnimationEvent(const std::string& name);
  void boss1stBlowOver();
  void boss1stAttackOver();
  void setAttackLv(int level);
  static void cleanFirstUseAttackLvFlag(int level);
  // The process-wide flags of the attack levels' forced openers, {false, true, true, true, true}
  // at program start; nothing in the game sets them again.
  static std::array<bool, 5>& isFirstUseAttackLv();

  BossProperty* getBossProperty() const { return bossProperty; }
  Drop* getBossDrop() const { return bossDrop.get(); }
  engine::Armature* getArmature() const { return armature; }
  int getBossID() const { return bossID; }
  int getDirection() const { return direction; }
  int getCurrentState() const { return currentState; }
  int getPreState() const { return preState; }
  int getCurrentAIState() const { return currentAIState; }
  int getAttackLv() const { return attlv; }
  int getLoopCount() const { return loopCount; }
  int getLoopTarget() const { return loopTarget; }
  float getAiDistance() const { return aiDistance; }
  const engine::Vec2& getMoveTarget() const { return moveTarget; }
  const engine::Vec2& getVelocity() const { return velocity; }
  void setVelocity(const engine::Vec2& v) { velocity = v; }
  bool getOnGround() const { return isOnGround; }
  float getDashStep() const { return dashStep; }
  bool getBlowColorRunning() const { return blowFlash.running(); }
  engine::Color3B getBlowColor() const { return blowFlash.color(); }

 private:
  Boss() = default;
  bool bossInit(int id, int level);
  void bossExtraInit(int id, int level);
  int tableRow() const { return bossTableRow(bossID); }
  float hpPercent() const;
  // The lead hero's position; nullopt while there is none.
  std::optional<engine::Vec2> leadPosition() const;
  void faceLeadHero();
  // |lead x - boss x|, 0 without a lead.
  float leadDx() const;
  void enterState(int state);
  void lunge(float seconds);
  void greatBossLunge();
  void moveBy(float sign, const engine::Size& mapSize, float frameTime);
  void applyKnockback(const KnockbackStep& step, const char* name);
  void dashStepLogic();
  bool knockbackLogic(const std::string& event);
  CollisionResult boundsTest(const engine::Size& mapSize, const engine::Vec2& point) const;
  void strike(int which, const std::string& event);
  // The AI's steps.
  void approachCheck();
  void movementCheck();
  void chooseAttack();
  void enterImpact();
  void enterAttack4(bool looped);
  void enterRolled(const BossRoll* rolls, size_t count);
  static engine::Size mapSize();

  BossProperty* bossProperty = nullptr;  // owned
  engine::RefPtr<Drop> bossDrop;         // null when the drop cannot be rolled
  engine::Armature* armature = nullptr;  // the only child
  PauseCount pauseCount;
  bool isDead = false;
  int bossID = 0;
  int direction = 1;  // 0 left (mirrored), 1 right
  int currentAIState = BAI_Approach;
  int preState = bsStand;
  int currentState = bsStand;
  int attlv = 0;
  int loopCount = 0;
  int loopTarget = 0;
  bool isBeforeHero = false;
  float aiDistance = 0;  // px: the approach's stop distance or the movement's offset
  engine::Vec2 aiStartPosition;
  engine::Vec2 moveTarget;  // only its x is used
  engine::Vec2 nextPosition;
  engine::Vec2 velocity;  // fall velocity, px/s
  bool isOnGround = true;
  BlowFlash blowFlash;
  OpponentDebuff debuff;
  float dashStep = 0;  // px per bsAttack2 dash event
  engine::Vec2 walkVelocity;  // px/s
  float frameTime = 0;  // s
};
