#pragma once
// One animation of one of the four effect armatures "uef01".."uef04", chosen by type and index:
// type 1 short marks, type 2 the pick-ups on the room map (coins, box pick-ups, HP and MP
// bonuses) and their collect animations, type 3 the start and clear banners, type 4 the boss
// banners. Pick-ups credit the HUD counters or heal when the lead hero touches them; banners move
// the room flow on when they end. In battle the battle world's effect services make and place
// them; the HUD and the bag and hero windows add marks to their own layouts.

#include <array>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "battle/world/PauseCount.h"
#include "engine/scene/Node.h"

class UIEffect : public engine::Node {
 public:
  // UIEffectType.
  static constexpr int TYPE_MARK = 1;
  static constexpr int TYPE_PICKUP = 2;
  static constexpr int TYPE_BANNER = 3;
  static constexpr int TYPE_BOSS_BANNER = 4;
  static constexpr const char* ARMATURE_FORMAT = "uef%02d";
  // The animations of each type (1..4) in index order.
  static constexpr std::array<const char*, 4> MARK_ANIMATIONS = {"bigstar", "smallstar", "superattack", "compact"};
  static constexpr std::array<const char*, 6> PICKUP_ANIMATIONS = {
      "coin_standby_1", "coin_standby_2", "box_standby_1", "box_standby_2", "hpbonus", "mpbonus"};
  static constexpr std::array<const char*, 2> BANNER_ANIMATIONS = {"gamestart", "gameclear"};
  static constexpr std::array<const char*, 2> BOSS_BANNER_ANIMATIONS = {"bossappear", "rarebossappear"};
  // Indexes of type 1 and type 2.
  static constexpr int MARK_SUPERATTACK = 2;
  static constexpr int MARK_COMPACT = 3;
  static constexpr int PICKUP_COIN = 0;
  static constexpr int PICKUP_COIN_COLLECT = 1;
  static constexpr int PICKUP_BOX = 2;
  static constexpr int PICKUP_BOX_COLLECT = 3;
  static constexpr int PICKUP_HP = 4;
  static constexpr int PICKUP_MP = 5;
  // The pick-ups' body bone, tested against the lead hero's.
  static constexpr const char* BLOCK_BONE = "block";

  // Thrown coins and box pick-ups: the armature's pop and the hop's random reach, points.
  static constexpr float POP_SMALL_SCALE = 0.5f;
  static constexpr float POP_SCALE = 1.0f;
  static constexpr float POP_REST_SCALE = 1.5f;
  static constexpr float POP_FIRST_SECONDS = 0.1f;
  static constexpr float POP_STEP_SECONDS = 0.2f;
  static constexpr float HOP_SECONDS = 0.5f;
  static constexpr int HOP_MIN_DX = 20;
  static constexpr int HOP_MAX_DX = 50;
  static constexpr int HOP_MIN_HEIGHT = 100;
  static constexpr int HOP_MAX_HEIGHT = 150;
  static constexpr float COLLECT_SECONDS = 0.2f;
  // HP and MP bonuses slide out by a random step.
  static constexpr float BONUS_SLIDE_SECONDS = 0.1f;
  static constexpr int BONUS_MIN_DX = 50;
  static constexpr int BONUS_MAX_DX = 80;
  static constexpr int BONUS_MIN_DY = 10;
  static constexpr int BONUS_MAX_DY = 80;

  // Null when the type's armature, or the animation of the index, is not in the loaded content
  // (logged once per name). An index outside its type's table gives an effect that plays
  // nothing and never removes itself. The caller positions and adds the node.
  static UIEffect* createUIEffect(int type, int index);

  bool uiEffectInit(int type, int index);
  void uiExtraInit(int type, int index);
  // The gold a coin carries; ignored by the other types.
  void setGoldValues(int gold);
  int getGoldValue() const { return goldValue; }
  int getType() const { return type; }
  int getIndex() const { return index; }
  // The named bone's display box placed at position, facing right.
  engine::Rect getBoundingboxCollision(const std::string& bone, const engine::Vec2& position) const;
  void removeUIEffect();
  void animationEvent(engine::Armature* armature, engine::MovementEventType eventType, const std::string& name);
  // The armature, a child at the origin.
  engine::Armature* getArmature() const { return armature; }

  // Pick-ups test the lead hero's body each frame.
  void update(float dt) override;

  // The animation of (type, index); null outside the tables.
  static const char* animationName(int type, int index);

  // Pauses nest (see PauseCount): the effect, its armature and its actions stop with the first
  // pause and run again with the resume that ends the last.
  void setPause();
  void setResume();
  int getPauseCount() const { return pauseCount.get(); }

 private:
  UIEffect() = default;
  void startMotion();
  void touchedByLead();

  int type = 0;
  int index = 0;
  engine::Armature* armature = nullptr;
  // The armature's BLOCK_BONE, looked up once (an armature keeps its bones); null without one.
  const engine::Bone* blockBone = nullptr;
  int goldValue = 0;
  PauseCount pauseCount;
};
