#pragma once
// One fighter on the room map of a battle: the player's lead, the computer-driven partner or a
// short-lived skill clone of the sword fighter. Kind 0 is the sword fighter (armature "h00_0"),
// kind 1 the staff fighter (armature "h01_0"); nearly every behaviour exists once per kind as
// twin 1st/2nd operations behind a dispatcher that does nothing for any other kind. The battle
// world creates the heroes, places them on the map and walks them in; the state machine of each
// kind lives in Hero1stState.cpp and Hero2ndState.cpp.
//
// Statistics are not kept here: every hero of a kind reads and changes that kind's Property
// (Global::heroProperty1 for kind 0, Global::heroProperty2 for kind 1).

#include <array>
#include <initializer_list>
#include <string>

#include "battle/hud/LeadHeroControls.h"
#include "battle/world/BattleOpponent.h"
#include "engine/armature/Armature.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "enemy/Bullet.h"
#include "hero/HeroState.h"

class Property;

class Hero : public engine::Node, public LeadHeroControls {
 public:
  // The hero's own children by tag: its attack objects under 1000 + their kind.
  static constexpr int BULLET_TAG_BASE = 1000;
  // Attack-object kinds of each hero kind.
  static constexpr std::array<int, 2> BULLET_KIND_COUNT = {13, 23};
  static constexpr const char* ARMATURE_NAME_FORMAT = "h%02d_0";
  static constexpr uint8_t CLONE_OPACITY = 125;
  static constexpr int CLONE_COUNT = 4;

  // Clone life: each state change restarts it, so a clone goes 1 s after its last one.
  static constexpr float CLONE_LIFE_SECONDS = 0.9f;
  static constexpr float CLONE_FADE_SECONDS = 0.1f;
  // The invincibility blink, repeated until the invincibility ends.
  static constexpr float BLINK_STEP_SECONDS = 0.06f;
  static constexpr uint8_t BLINK_OPACITY = 100;
  // The sword fighter's wind-up zoom.
  static constexpr float COMPACT_SCALE = 1.3f;
  static constexpr float COMPACT_SCALE_SECONDS = 0.2f;
  // The lead's death leads back to the town.
  static constexpr float TOWN_FADE_SECONDS = 0.5f;

  // Position steps, px.
  static constexpr std::array<float, 3> attackStepTable = {30, 30, 30};
  static constexpr std::array<float, 10> strike1StepTable = {50, 50, 50, 50, 50, 20, 10, 5, 2, 2};
  static constexpr std::array<float, 5> strike2StepTable = {20, 240, 20, 10, 5};
  static constexpr std::array<float, 6> stpass2StepTable = {3, 1, 0, -1, -3, -4};
  static constexpr std::array<float, 6> liftStepTable = {8, 14, 64, 26, 20, 14};
  static constexpr std::array<float, 6> impact2LiftStepTable = liftStepTable;
  static constexpr float STRIKE3_STEP = 30;
  // The staff fighter's dash jumps this far at once.
  static constexpr float STRIKE1_JUMP_2ND = 400;
  // The sword fighter's skill-2 leap by heroBunshinID 0..4, px/s.
  static constexpr std::array<engine::Vec2, 5> impact2LeapTable = {
      engine::Vec2(300, 750), engine::Vec2(400, 760), engine::Vec2(500, 650), engine::Vec2(650, 720),
      engine::Vec2(800, 630)};
  static constexpr engine::Vec2 jumpVelocity{0, 540};
  // Jumps before landing, by kind.
  static constexpr std::array<int, 2> maxJumpTable = {2, 2};
  // Airborne accelerations and limits, px/s and px/s².
  static constexpr engine::Vec2 gravityVec{0, -1200};
  static constexpr engine::Vec2 airAttackSink{0, -120};
  static constexpr engine::Vec2 diveAcceleration{0, -1800};
  // Frame events of the position steps: a name, or a prefix numbered from 0 per step.
  static constexpr std::array<const char*, 3> ATTACK_OFFSET_EVENTS = {"attack1offsetx", "attack2offsetx",
                                                                      "attack3offsetx"};
  static constexpr const char* STRIKE3_OFFSET_EVENT = "strike3offsetx";
  static constexpr const char* STRIKE1_OFFSET_PREFIX = "strike1offsetx";
  static constexpr const char* STRIKE2_OFFSET_PREFIX = "strike2offsety";
  static constexpr const char* STPASS2_OFFSET_PREFIX = "stpass2offsety";
  static constexpr const char* IMPACT2_OFFSET_PREFIX = "impact2offsety";
  // The attack-object events of the hero armatures, indexes of frameEventName: the sword
  // fighter's skill 4, the staff fighter's dive, bolt, strike 2 and skills 2, 3 and 5.
  static constexpr size_t EVENT_H1_IMPACT4 = 14;
  static constexpr size_t EVENT_H2_JUMPD = 15;
  static constexpr size_t EVENT_H2_ATTACK2 = 16;
  static constexpr size_t EVENT_H2_STRIKE2 = 17;
  static constexpr size_t EVENT_H2_IMPACT2 = 18;
  static constexpr size_t EVENT_H2_IMPACT3 = 19;
  static constexpr size_t EVENT_H2_IMPACT5 = 20;
  // A jump or a leap lifts the hero this many tile heights at once.
  static constexpr int RAISE_TILES = 3;

  // Null (after a log line) when the kind's armature cannot be made.
  static Hero* createHero(int heroID, bool isPartner);
  ~Hero() override;
  // From now on the HUD and the room exits command whichever hero leads the running room.
  static void installLeadControls();

  bool heroInit(int heroID);
  void heroExtraInit(int heroID, bool isPartner);
  // The hat and weapon bones show the skins of the kind's current equipment (-1: nothing).
  void updateHat(int heroID);
  void updateWeapon(int heroID);

  // 0 the real hero, 1..4 a clone (drawn half transparent); -1 until set.
  void setHeroBunshinID(int id);
  int getHeroBunshinID() const { return heroBunshinID; }

  int getHeroID() const { return heroID; }
  bool getIsPartner() const { return isPartner; }
  engine::Armature* getArmature() const { return armature; }
  int getDirection() const { return direction; }
  // Stores the facing and mirrors the armature; refused on a ladder.
  void updateDirection(int facing);
  void updateArmatureDirection();
  int getHero1stState() const { return hero1stState; }
  int getHero1stPreState() const { return hero1stPreState; }
  int getHero2ndState() const { return hero2ndState; }
  int getHero2ndPreState() const { return hero2ndPreState; }
  // The state of the hero's own kind; -1 for another kind.
  int getState() const;

  // State change by kind.
  void updateState(int state);
  void hero1stUpdateState(int state);
  void hero2ndUpdateState(int state);

  // A counted tap of the controls: the next hit of the kind's attack chain, when its state
  // allows one.
  void hero1stUpdateAttackQueue();
  void hero2ndUpdateAttack();

  // The armature's callbacks: only the complete event and the named frame events act.
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);
  void onFrameEvent(engine::Bone* bone, const std::string& name, int originFrame, int currentFrame);

  // Pauses nest: the first pause stops the animation and the hero's logic, the last resume
  // starts them again; a resume with nothing paused does nothing.
  void setPause();
  void setResume();
  bool getIsPause() const { return isPause; }
  int getPauseCount() const { return pauseCount; }
  // The hero's own attack objects (its children tagged 1000 + a kind of its kind) follow the
  // hero's pause; others are left alone.
  void updateHeroBulletPause();

  // An attack object of the hero's kind bound to the hero: its child tagged 1000 + kind, at z 3
  // for variant 0 or behind the armature at z -2 for variant 1, and listed until the room ends.
  static constexpr int BULLET_Z = 3;
  static constexpr int BACK_BULLET_Z = -2;
  void createHeroBullet(int kind, int variant);
  // Removes every child tagged 1000 + kind and drops them from the list.
  void removeHeroBullet(int kind);
  const engine::Vector<Bullet*>& getHeroBulletVector() const { return heroBulletVector; }

  // The partner's AI, run from its per-frame update: it waits, follows the lead on foot or by
  // teleport, fights a monster or the boss in reach with the player's controls and revives
  // itself 10 s after dying. Times are sums of the frame times, seconds.
  struct AiRange {
    int x;
    int y;
  };
  // Ranges in px by hero kind: a target near enough to fight while following, the lead's offset
  // within which the partner walks (else it teleports), the targets considered when fighting.
  static constexpr std::array<AiRange, 2> AI_NEAR_RANGE = {{{150, 150}, {150, 150}}};
  static constexpr std::array<AiRange, 2> AI_FOLLOW_RANGE = {{{600, 150}, {400, 150}}};
  static constexpr std::array<AiRange, 2> AI_FIGHT_RANGE = {{{400, 200}, {700, 200}}};
  static constexpr int AI_TARGET_MONSTER = 1;
  static constexpr int AI_TARGET_BOSS = 2;
  void initPartnerAi();
  void updataAI(float frameTime);
  // Refused when already fighting and asked to fight, and for all but PAI_Die without HP.
  void setAiState(int state);
  int getAiState() const { return aiState; }
  void pStandby(float frameTime);
  void pFollow(float frameTime);
  void pFight(float frameTime);
  void updataAiAttackState(float frameTime);
  void pDie(float frameTime);
  // Finds the nearest live monster (then the boss) at or above the partner within the ranges.
  bool isCheckEnemy(int rangeX, int rangeY);
  // An attack number (1..4 common, 5..10 skills 1..6) whose window fits the target; 0 for none.
  int getCommonAttack() const;
  int getSkillAttack() const;
  void pCall();
  void addCallEff1();
  void addCallEff2();
  void pCallEnd();
  // The target while it lives and is still in the room; null once it died or went away.
  BattleOpponent* getAiTarget() const;
  int getAiTargetType() const { return aiTargetType; }
  int getAiAttackType() const { return aiAttackType; }
  bool getIsCalling() const { return isCalling; }

  // The body box (bone "block") and the staff fighter's target box (bone "hit1") placed at a
  // position by the facing.
  engine::Rect getBlockCollision(const engine::Vec2& position) const override;
  engine::Rect getHit1Collision(const engine::Vec2& position) const;
  // Bounds tests of a step to p on a map of this size in pixels.
  CollisionResult moveCollisionDetection(const engine::Size& mapSize, const engine::Vec2& p) const;
  CollisionResult hitCollisionDetection(const engine::Size& mapSize, const engine::Vec2& p) const {
    return moveCollisionDetection(mapSize, p);
  }
  CollisionResult attackCollisionDetection(const engine::Size& mapSize, const engine::Vec2& p) const;
  engine::Vec2 moveCollisionDetectionCorrection(const engine::Size& mapSize, const engine::Vec2& p) const;
  // The room map's size in pixels; zero without a map.
  static engine::Size mapSizeInPixels();

  // Movement over the room map, run by the per-frame update: the walk step for the facing, the
  // airborne step, the kind-0 launch and skill-2 leap, and the landing scans they end with.
  void moveLeft(const engine::Size& mapSize, float dt);
  void moveRight(const engine::Size& mapSize, float dt);
  void moveJump(const engine::Size& mapSize, float dt);
  void blastOffset(const engine::Size& mapSize, float dt);
  void hero1stImpact2ndOffset(const engine::Size& mapSize, float dt);
  void hero1stCheckLandingDoSth();
  void hero2ndCheckLandingDoSth();
  // Is the tile solid for landing: mode 1 every ground, platform, ladder and room-object key,
  // mode 2 the same without platforms and up-ladders.
  bool checkLock(int gid, int mode) const;

  // The controls, called by the battle HUD on the lead and by the partner's AI on the partner.
  // Each does nothing while the hero is stunned or paused.
  void moveSlidingLeftBegan() override;
  void moveSlidingRightBegan() override;
  void moveSlidingLeftMoved() override;
  void moveSlidingRightMoved() override;
  void moveSlidingEnded() override;
  void strikeSlidingLeft() override;
  void strikeSlidingRight() override;
  void strikeSlidingDown() override;
  void strikeSlidingUp() override;
  // The release of the action area: a tap, or the end of a swipe.
  void strikeSlidingEnded() override;
  // Skill buttons 1..6 of each kind: true when the press was accepted (MP paid, wind-up entered).
  bool hero1stImpact1stBtn();
  bool hero1stImpact2ndBtn();
  bool hero1stImpact3rdBtn();
  bool hero1stImpact4thBtn();
  bool hero1stImpact5thBtn();
  bool hero1stImpact6thBtn();
  bool hero2ndImpact1stBtn();
  bool hero2ndImpact2ndBtn();
  bool hero2ndImpact3rdBtn();
  bool hero2ndImpact4thBtn();
  bool hero2ndImpact5thBtn();
  bool hero2ndImpact6thBtn();
  // A jump while jumps are left.
  void updateJumpCount();
  // Turns toward the only side with a live monster in reach.
  void checkNearestEnemy();
  // Every hero adds 2 MP a second to the kind the player controls.
  void automaticRecoveryMp(float frameTime);
  // The transformation's skins, and the equipment's skins back.
  void heroBunshin() override;
  void heroResumeNormal();

  bool getIsStun() const { return isStun; }
  // A stun set here lasts as long as one a status effect starts (STUN_MS).
  void setIsStun(bool stun);
  bool getIsFreeze() const { return isFreeze; }
  void setIsFreeze(bool freeze) { isFreeze = freeze; }
  bool getIsStrikeReady() const { return isStrikeReady; }

  void setAttack(bool attack) { isAttack = attack; }
  bool getIsAttack() const { return isAttack; }
  int getAttackStep() const { return attackStep; }
  bool getIsOnGround() const { return isOnGround; }
  void setIsOnGround(bool onGround) { isOnGround = onGround; }
  int getJumpCount() const { return jumpCount; }
  void setJumpCount(int count) { jumpCount = count; }
  bool getIsMove() const { return isMove; }
  void setIsMove(bool move) { isMove = move; }
  const engine::Vec2& getVelocity() const { return velocity; }
  void setVelocity(const engine::Vec2& v) { velocity = v; }
  const engine::Vec2& getNextPosition() const { return nextPosition; }
  float getStrike2StartY() const { return strike2StartY; }
  float getImpact2StartY() const { return impact2StartY; }
  bool getIsGod() const { return isGod; }
  // Starts the invincibility now; the blink shows from the next state change.
  void setGod();

  void update(float dt) override;

 private:
  Hero() = default;

  // The kind's statistics; null for another kind.
  Property* property() const;
  bool isDeadByHp() const;
  // The state change common to both kinds: the gate, the state pair and the previous state.
  bool enterState(int& current, int& previous, int state);

  // Kind 0.
  void hero1stStateEntry(int state);
  void hero1stUpdateAnimation(int state);
  void hero1stAnimationEvent(const std::string& name);
  void hero1stOnFrameEvent(const std::string& name);
  void hero1stAttackQueueOffset();
  void hero1stStrike3rdOffset();
  void hero1stStrike1stOffsetLogic(const std::string& name);
  void hero1stStrike1stOffset(int i);
  void hero1stStrike2ndOffsetLogic(const std::string& name);
  void hero1stStrike2ndOffset(int i);
  void hero1stStpass2ndOffsetLogic(const std::string& name);
  void hero1stStpass2ndOffset(int i);
  void heroCompactScaleLogic();
  void hero1stRemoveHeroBunshinFromParent();

  // Kind 1.
  void hero2ndStateEntry(int state);
  void hero2ndUpdateAnimation(int state);
  void hero2ndAnimationEvent(const std::string& name);
  void hero2ndOnFrameEvent(const std::string& name);
  void hero2ndStrike2ndOffsetLogic(const std::string& name);
  void hero2ndStrike2ndOffset(int i);
  void hero2ndImpact2ndOffsetLogic(const std::string& name);
  void hero2ndImpact2ndOffset(int i);
  void hero2ndStrike1stHide();
  // An attack object of the hero's kind on the room map at a map point.
  void createMapBullet(int kind, const engine::Vec2& position) const;
  // A whole x of the target box (Hero::getHit1Collision at the hero), towards the facing.
  float hit1BoxPointX() const;
  void hero2ndStrike1stDisplay();

  // Shared by both kinds' machines.
  // The entry actions both kinds share; false for a state whose entry differs by kind.
  bool sharedStateEntry(int state, int previous);
  // The index of the name in a numbered event list ("strike1offsetx0".."strike1offsetx9"), or -1.
  static int numberedEvent(const std::string& name, const char* prefix, size_t count);
  void playStateAnimation(const char* animation, bool bindCompletion, bool bindFrameEvents);
  // After the animation started: a clone's 1 s life, or the real hero's blink while invincible.
  void startCloneFadeOrBlink();
  // Ends the invincibility when its time is up, with the blink.
  void updateHeroGod();
  void endCombo();
  void groundReset();
  void hover();
  void raise();
  // Ground when on the ground, else falling.
  void groundOrFall();
  void backToTown();
  // A horizontal step forward, refused on a side of the map (or a missing footing).
  void stepForward(float distance);
  // A vertical step, optionally clamped into the map, refused at the top of the map.
  void stepUp(float distance, bool clamp);
  float forward(float distance) const { return direction == 0 ? -distance : distance; }

  // Movement.
  static bool blockTileAt(const engine::Vec2& p);
  bool isWindUpOrSkill(int state) const;
  void walk(const engine::Size& mapSize, float dt, int side);
  // Applies nextPosition by the answer of a bounds test.
  void applyStep(CollisionResult result);
  void checkLandingDoSth();
  // Moves nextPosition onto solid ground close below the feet; false when there is none.
  bool landingScan(int mode);

  // Controls.
  bool inStates(std::initializer_list<int> ground1st, std::initializer_list<int> air1st,
                std::initializer_list<int> ground2nd, std::initializer_list<int> air2nd) const;
  bool canPay(int cost) const;
  void pay(int cost);
  void speedLines(int variant, int rotationMode);
  void padPressed(int facing);
  void dash(int facing);
  bool skillButton(int kind, int button);
  // The monsters this hero's skill button paused go on when its wind-up is left.
  void resumePausedMonsters();
  void showBoneDisplay(const char* boneName, int index);

  // The partner's chosen attack, pressed as the player's controls would.
  void aiPerformAttack(int attack);
  bool aiTargetIsDead() const;
  void aiClearAttack();

  bool isPartner = false;
  int aiState = 0;
  int aiAttackType = 0;
  float aiStandbyTime = 0;
  float aiAttackTime = 0;
  float aiFollowTime = 0;
  bool isCalling = false;
  float aiFightTime = 0;
  float aiDeadTime = 0;
  engine::WeakRef<BattleOpponent> aiTarget;
  int aiTargetType = 0;

  engine::Armature* armature = nullptr;  // first child, lives as long as the hero
  // Its bone "block", looked up once (an armature keeps its bones); null when it has none.
  const engine::Bone* blockBone = nullptr;
  engine::Vector<Bullet*> heroBulletVector;
  bool isPause = false;
  int pauseCount = 0;
  int heroID = -1;
  int heroBunshinID = -1;
  bool isGod = false;
  int godDuration = 2000;  // ms
  int godStartTime = 0;
  int godCheckTime = 0;  // time of the last invincibility check
  int direction = 1;
  engine::Vec2 nextPosition;
  engine::Vec2 velocity;  // px/s
  bool isOnGround = true;
  bool isMove = false;
  bool isStun = false;
  bool isFreeze = false;
  bool isStrikeReady = true;
  bool pausedMonsters = false;
  int jumpCount = 0;
  bool isAttack = false;
  int mpRecoverTime = 0;  // ms
  int hero1stPreState = hsMove;
  int hero1stState = hsMove;
  int attackStep = 0;
  int hero2ndPreState = hsMove;
  int hero2ndState = hsMove;
  float strike2StartY = 0;  // px
  float impact2StartY = 0;  // px

  // ---- damage taken, skill hits, pick-up flashes, status effects and auras (HeroDamage.cpp)
 public:
  static constexpr float HIT_PUSH_SPEED = 1800;    // px/s, one knock-back step
  static constexpr float BLAST_PUSH_SPEED = 720;   // px/s, added by a launching hit
  static constexpr int32_t ADD_POINT_MS = 200;     // a pick-up flash
  static constexpr int ADD_POINT_STEP = 8;         // per frame
  static constexpr int32_t STUN_MS = 5000;
  static constexpr int32_t BURN_MS = 10000;
  static constexpr int32_t BURN_FLAME_MS = 499;
  static constexpr int32_t BURN_DAMAGE_MS = 999;
  static constexpr int BURN_DAMAGE_PERCENT = 5;
  static constexpr int32_t FREEZE_MS = 15000;
  static constexpr int32_t FREEZE_MARK_MS = 999;
  static constexpr int PULSE_STEP = 3;             // per frame, between PULSE_LOW and 255
  static constexpr int PULSE_LOW = 150;
  // The hero's aura children: 2000 + the aura type.
  static constexpr int BUFF_TAG_BASE = 2000;
  static constexpr int DEBUFF_Z = 1;
  // The clear rating's limits of damage taken over maximum HP.
  static constexpr float RATING_3_BELOW = 1.5f;
  static constexpr float RATING_2_BELOW = 5.0f;

  // An opponent's plain or launching hit; hitKind is not used, attackerDirection is the
  // attacker's facing. Ignored while invincible and in the immune states of the kind.
  void updateHitState(int hitKind, int damage, int attackerDirection);
  void updateBlastState(int hitKind, int damage, int attackerDirection);
  void hero1stUpdateHitState(int hitKind, int damage, int attackerDirection);
  void hero2ndUpdateHitState(int hitKind, int damage, int attackerDirection);
  void hero1stUpdateBlastState(int hitKind, int damage, int attackerDirection);
  void hero2ndUpdateBlastState(int hitKind, int damage, int attackerDirection);
  // One knock-back step away from the side the hero faces.
  void hitOffset(float frameTime);
  // The HP the stage cost the controlled kind (Global::stageHpLost), at most the HP left.
  void updateHeroLossHp(int damage);
  int getDamageTaken() const { return damageTaken; }
  // 3 below 1.5 × maximum HP of damage taken, 2 below 5 ×, else 1.
  int getStartLevel() const;
  // The sword hero's screen-wide skill: every live monster hit once with the sword hero's
  // values, critical rolls included; never the boss.
  void hitAllEnemyLogic();

  // Pick-up flashes, red after HP and blue after MP; none while a status effect runs.
  enum AddPointType { ADD_POINT_RED = 0, ADD_POINT_BLUE = 1 };
  void initHeroAddPoint(int type);
  void updateHeroAddPoint();
  void updateRedPointColor(int32_t now);
  void updateBluePointColor(int32_t now);
  // Status effects (DebuffType); nothing in the battle starts one yet.
  void initHeroDebuff(int type);
  void updateHeroDebuff();
  void createHeroDebuff(int type);
  void updateBrunColor(int32_t now);
  void updateFreezeColor(int32_t now);
  bool getIsBurn() const { return isBurn; }
  int getDebuffType() const { return debuffType; }
  bool getIsRedPoint() const { return isRedPoint; }
  bool getIsBluePoint() const { return isBluePoint; }
  int getAddPointType() const { return addPointType; }
  engine::Color3B getTint() const;
  // An aura (BuffType) as the child 2000 + type, replacing the one of that type that runs:
  // types 0 and 1 in front of the hero, 2 behind; another type adds nothing.
  void createHeroBuff(int type);

 private:
  // The twins' one body: the kind's reaction class of the current state decides.
  void takeHit(bool blast, int damage, int attackerDirection);
  // A hit wakes the partner's fight when a target lies within its fight search (isCheckEnemy).
  bool opponentInFightRange();
  void applyTint();
  void setTint(int red, int green, int blue);
  // One pulse step of two tint channels between PULSE_LOW and 255.
  void pulse(int& first, int& second);
  // One step of a pick-up flash: the two channels toward white, or its end after its time.
  void stepPointFlash(bool& running, int32_t startTime, int& first, int& second, int32_t now);

  int damageTaken = 0;
  bool isBurn = false;
  bool isRedPoint = false;
  bool isBluePoint = false;
  bool isTintRising = false;
  int tintRed = 255;
  int tintGreen = 255;
  int tintBlue = 255;
  int debuffType = -1;
  int32_t stunStartTime = 0;  // getCurrentTime() ms, as every time below
  int32_t burnStartTime = 0;
  int32_t freezeStartTime = 0;
  int32_t burnEffectTime = 0;
  int32_t freezeEffectTime = 0;
  int32_t burnDamageTime = 0;
  int addPointType = -1;
  int32_t redPointStartTime = 0;
  int32_t bluePointStartTime = 0;
};
