#pragma once
// An aura armature ("bufflist") on a fighter: the sword hero's attack-up aura of its sixth skill
// (type 0), and the front (1) and back (2) auras of the transformation. Each of the three ends
// by itself 30 s after it began; the back aura's end also ends the transformation. Type 3 plays
// the fourth aura and never ends by itself. The hero adds its auras (Hero::createHeroBuff).
//
// While an attack-up aura lives, the sword hero's skill attack flag (Property::setSkillAtkAdd
// on Global::heroProperty1) is set; it is cleared when the last one ends or goes with the room.

#include <array>
#include <cstdint>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

enum BuffType {
  BUFF_ATTACK_UP = 0,
  BUFF_FRONT_BUNSHIN = 1,
  BUFF_BACK_BUNSHIN = 2,
};

class Buff : public engine::Node {
 public:
  static constexpr const char* ARMATURE_NAME = "bufflist";
  static constexpr std::array<const char*, 4> buffActionName = {"buff1", "front_buff0", "back_buff0", "back_buff1"};
  // Life by type 0..2, ms.
  static constexpr std::array<int32_t, 3> buffLifeMs = {30000, 30000, 30000};
  static constexpr float END_FADE_SECONDS = 0.2f;

  // Null (logged) for a type outside 0..3 or when the armature is not in the loaded content.
  static Buff* createBuff(int type);
  ~Buff() override;

  void setBuffLifeCycle(int type);
  void removeBuff();
  // The end of the transformation: the lead hero's skins and the battle scene's layers.
  void removeHeroBunshinLayer();

  int getType() const { return type; }
  int32_t getLifeMs() const { return lifeMs; }
  bool getIsEnded() const { return isEnded; }
  engine::Armature* getArmature() const { return armature; }

  void update(float dt) override;

 private:
  Buff() = default;
  bool buffInit(int type);
  void buffExtraInit(int type);
  void endBuff();
  void holdAttackUp(bool hold);

  engine::Armature* armature = nullptr;  // the only child
  int type = -1;
  int32_t startTime = 0;  // getCurrentTime() ms
  int32_t lifeMs = 0;
  bool isEnded = false;
  bool holdsAttackUp = false;
  static int attackUpCount;
};
