#pragma once
// One blow of a hero in the world: a node holding one attack armature ("h00_1" for the sword
// fighter, "h01_1" / "h01_2" for the staff fighter by variant) and a copy of the attacker's
// fighting values taken when it was made. Its frame events land the blow: each hit event tests
// the armature's hit boxes against the room's treasure box, the monsters and the boss and deals
// the damage; a few kinds fly, step, or fall as a meteor. The hero makes bound objects as its
// own children (Hero::createHeroBullet); the battle world makes unbound ones on the room map
// (GameLayer::createBullet), as do the objects themselves (the meteor's blast, the lightning fan).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

class Box;
class Enemy;

// The kinds of each hero kind's attack objects that do more than play where they were placed.
enum BulletKind {
  // Sword fighter.
  bk1Impact3 = 9,  // stays put, then the screen-wide impact
  bk1Impact4 = 10,  // flies
  bk1Impact52 = 12,  // flies
  // Staff fighter.
  bk2Attack1 = 0,  // bolts 0..2 cost the controlled staff fighter MP
  bk2Attack3 = 2,
  bk2Attack6 = 5,  // the bolt chain; its hero removes it
  bk2Impact12 = 11,  // steps on its frame events
  bk2Meteor = 15,
  bk2MeteorBlast = 16,
  bk2Impact63 = 22,  // the lightning fan's bolts
};

// The attacker's values, copied when the object is made.
struct BulletAttack {
  int level = 0;
  int aType = 0;  // 0 physical, 1 magic
  int atk = 0;
  int ele = 0;
  int eleForce = 0;
  int hit = 0;
  int crit = 0;     // chance, per cent
  int critAdd = 0;  // critical damage, per cent of the normal damage
  int ignore = 0;   // defence ignored, per cent
};

// A target's side of the damage: the values of its EnemyProperty or BossProperty.
struct BulletTarget {
  int level = 0;
  int ele = 0;
  int eleForce = 0;
  int def = 0;
  int mDef = 0;
  int avd = 0;
  int mAvd = 0;
};

// What an attack object asks of the battle world and the boss, installed once per run by the
// monster subsystem; a missing one is left out.
struct BulletLinks {
  // The room's treasure boxes, opened or not.
  std::function<std::vector<Box*>()> boxes;
  // The room's monsters in the battle world's list order.
  std::function<std::vector<Enemy*>()> monsters;
  // Where the lead hero stands; nullopt without one.
  std::function<std::optional<engine::Vec2>()> leadHeroPosition;
  // The lead hero's state change (the end of the staff fighter's bolts when MP runs out).
  std::function<void(int state)> leadHeroUpdateState;
  // A further attack object on the room map.
  std::function<void(int owner, int kind, int variant, const engine::Vec2& position, float rotation)> createBullet;
  std::function<void()> createAtSlow;
  std::function<void(bool big, const engine::Rect& area, const engine::Vec2& position)> appendHitEffect;
  std::function<void()> initScreenShake;
  std::function<void()> appendImpactHitEffectInit;
  std::function<void(const std::string& sound)> playEffect;

  // The room's boss, tested after the monsters; nullopt while there is none or it is dead.
  struct BossTarget {
    engine::Rect block;
    engine::Rect ignore;
    engine::Rect centerHalf;
    engine::Vec2 position;
    BulletTarget values;
    std::function<void(int direction)> updateDirection;
    std::function<void(int kind, int damage)> updateBlowState;
  };
  std::function<std::optional<BossTarget>()> boss;
};

class Bullet : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME_FORMAT = "h%02d_%d";
  static constexpr const char* HIT_SOUND = "hit001.mp3";
  static constexpr float FLY_SPEED_1ST = 800;       // px/s
  static constexpr float IMPACT1_SPEED_2ND = 600;   // px/s
  static constexpr int TILT_DEGREES = 15;
  static constexpr int METEOR_LAUNCH_X = 120;
  static constexpr int METEOR_LAUNCH_Y_MIN = 810;
  static constexpr int METEOR_LAUNCH_Y_MAX = 900;
  static constexpr float METEOR_FALL_LIMIT = -1200;  // px/s
  static constexpr engine::Vec2 meteorGravity{0, -1200};  // px/s²
  // A meteor finds its landing row up to this many rows above its tile...
  static constexpr int LANDING_SEARCH_UP = 10;
  // ...and lands once it is less than this many rows above it.
  static constexpr int LANDING_CATCH_ROWS = 3;
  static constexpr float IMPACT_DELAY_SECONDS = 0.2f;
  static constexpr int FAN_BOLTS = 3;
  static constexpr float FAN_MAX_DEGREES = 10;
  static constexpr int MIN_HIT_CHANCE = 5;
  static constexpr double MONSTER_DAMAGE_FACTOR = 1.3;
  static constexpr double BOSS_DAMAGE_FACTOR = 1.5;
  static constexpr const char* IMPACT1_STEP_PREFIX = "impact1offsetx";
  static constexpr size_t IMPACT1_STEPS = 45;
  // Hit kind of each hit number (1..5): the monster's and the boss's reaction.
  static constexpr std::array<int, 5> enemyHitKinds = {3, 4, 5, 6, 7};
  static constexpr std::array<int, 5> bossHitKinds = {2, 3, 4, 5, 6};
  static constexpr std::array<const char*, 5> hitKindNames = {"ht_normal", "ht_stay", "ht_blast", "ht_highblast",
                                                              "ht_pursuit"};

  static void setLinks(BulletLinks links);
  static const BulletLinks& links();

  // Null (logged) for an unknown owner or kind, or when the armature is not loaded.
  static Bullet* createHeroBullet(int owner, int kind, int variant, int direction);

  void setBinding(bool bound) { binding = bound; }
  bool getBinding() const { return binding; }
  // Counted: each pause needs its resume; a resume with none pending does nothing.
  void setPause(bool pause);
  void setPause() { setPause(true); }
  void setResume() { setPause(false); }
  bool getPause() const { return pauseCount > 0; }
  virtual engine::Vec2 getBornCoord() const { return bornCoord; }
  virtual void setBornCoord(const engine::Vec2& position) { bornCoord = position; }
  void removeBullet();

  // The display box of a bone placed at `position`, mirrored by the facing.
  engine::Rect getHitCollision(const std::string& boneName, const engine::Vec2& position) const;
  void hitBlockLogic(const std::string& eventName);
  // Whether a block-layer tile stops the meteor.
  static bool checkLock(uint32_t tileId);
  void appendImpactHitEffectInit();
  void hero2ndImpact1stOffsetLogic(const std::string& eventName);
  void hero2ndImpact1stOffset();

  // The rolls and damage, with getRandom's draws.
  static bool hitRoll(const BulletAttack& attack, const BulletTarget& target);
  static bool criticalRoll(const BulletAttack& attack);
  static int monsterDamage(const BulletAttack& attack, const BulletTarget& target);
  static int criticalDamage(const BulletAttack& attack, int damage);
  static int bossDamage(const BulletAttack& attack, const BulletTarget& target);

  void update(float dt) override;
  void animationEvent(engine::Armature* source, engine::MovementEventType type, const std::string& name);
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame, int currentFrame);

  engine::Armature* getArmature() const { return armature; }
  int getOwner() const { return owner; }
  int getKind() const { return kind; }
  int getVariant() const { return variant; }
  int getDirection() const { return direction; }
  bool getHitLanded() const { return hitLanded; }
  bool getFalling() const { return falling != 0; }
  const engine::Vec2& getStep() const { return step; }
  const BulletAttack& getAttack() const { return attack; }

 private:
  Bullet() = default;
  bool heroBulletInit(int owner, int kind, int variant, int direction);
  void heroBulletExtraInit();
  void initHeroBulletAttackProperty();
  void setHorizontalSpeed(float speed);
  bool isFlyer() const;
  void flyStep();
  void meteorStep();
  // Turns the meteor into its blast at `position` and removes it; `reason` is logged unless null.
  void explodeMeteor(const engine::Vec2& position, const char* reason);
  // The row the meteor lands on in its column, 0 when none stops it.
  static int meteorLandingRow(int column, int row);
  // One hit box against the closed treasure boxes, the monsters, then the boss.
  void hitBox(const engine::Rect& box, int hitIndex, const std::string& eventName);
  bool candidate(const engine::Rect& box, const engine::Rect& block, const engine::Rect& ignore) const;
  void openBoxes(const engine::Rect& box);
  void faceLead(const engine::Vec2& target, const std::function<void(int)>& updateDirection) const;
  void criticalEffects(bool critical, const engine::Rect& centerHalf, const engine::Vec2& position) const;
  void lightningFan();
  void shake() const;

  engine::Armature* armature = nullptr;  // the only child
  int pauseCount = 0;
  int owner = 0;
  int kind = 0;
  int variant = 0;
  int falling = 0;
  int direction = 1;
  engine::Vec2 nextPosition;
  engine::Vec2 step;
  engine::Vec2 launchVelocity;
  engine::Vec2 bornCoord;
  bool binding = false;
  bool hitLanded = false;
  BulletAttack attack;
};
