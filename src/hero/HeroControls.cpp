// The controls of a hero: the movement pad, the swipes and the tap of the action area, the skill
// buttons with their MP costs, MP regeneration and the look of the transformation. The battle HUD
// calls them on the lead, the partner's AI on the partner.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "battle/world/BattleOpponent.h"
#include "battle/world/GameLayer.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "data/Skill.h"
#include "front/common/SpawnTiming.h"
#include "engine/platform/Log.h"
#include "hero/Hero.h"

namespace {

using States = std::initializer_list<int>;

constexpr int DASH_COST = 15;
constexpr int SLAM_COST = 20;
constexpr std::array<int, 2> UPPERCUT_COST = {15, 25};
// Half the width of the zone in which checkNearestEnemy turns the hero towards a monster. The
// limit itself is outside: a monster exactly 180 away is ignored.
constexpr float REACH_X = 180;
constexpr float REACH_Y = 60;
constexpr int MP_RECOVER_MS = 1000;
constexpr int MP_RECOVER_AMOUNT = 2;
// The button number is added to find the skill: button 4 of the staff fighter is 120004.
constexpr int SKILL_ID_BASE_1ST = 110000;
constexpr int SKILL_ID_BASE_2ND = 120000;

// The arguments for appendSpeedLineEffect04; shown false leaves the lines out, as for button 6 of
// the sword fighter.
struct SpeedLines {
  bool shown;
  int variant;
  int rotationMode;
};
// Per skill button 1..6.
constexpr std::array<SpeedLines, 6> SPEED_LINES_1ST = {
    {{true, 0, 0}, {true, 1, 1}, {true, 0, 0}, {true, 0, 0}, {true, 0, 0}, {false, 0, 0}}};
constexpr std::array<SpeedLines, 6> SPEED_LINES_2ND = {
    {{true, 0, 0}, {true, 1, 1}, {true, 1, 2}, {true, 2, 0}, {true, 1, 2}, {true, 0, 0}}};

GameLayer* battleWorld() { return Global::getInstance()->gameLayer; }

}  // namespace

// ---------------------------------------------------------------- allowed states

bool Hero::inStates(States ground1st, States air1st, States ground2nd, States air2nd) const {
  // Picks one of four lists by kind and by ground or air. The lists hold raw state numbers, so
  // renumbering the states means revising every call. Another kind matches nothing, which leaves
  // its controls dead.
  if (heroID == 0) return isOneOf(hero1stState, isOnGround ? ground1st : air1st);
  if (heroID == 1) return isOneOf(hero2ndState, isOnGround ? ground2nd : air2nd);
  return false;
}

bool Hero::canPay(int cost) const {
  // The partner acts without MP. A lead without statistics can afford nothing, not even a cost of
  // 0.
  if (isPartner) return true;
  const Property* statistics = property();
  return statistics != nullptr && statistics->getCurrentMp() >= cost;
}

// Does not check the balance itself, so callers ask canPay first.
void Hero::pay(int cost) {
  if (isPartner) return;
  if (Property* statistics = property()) statistics->subMp(cost);
}

void Hero::speedLines(int variant, int rotationMode) {
  if (GameLayer* world = battleWorld()) world->appendSpeedLineEffect04(variant, rotationMode, direction);
}

// ---------------------------------------------------------------- movement pad

void Hero::moveSlidingLeftBegan() { padPressed(0); }

void Hero::moveSlidingRightBegan() { padPressed(1); }

// The first group of states starts walking at once. The second keeps its current state and just
// takes on the facing and the move flag, so a jump or an attack is steered without being cut off.
// The empty air lists in the first test keep hsMove to the ground.
void Hero::padPressed(int facing) {
  if (isStun || isPause) return;
  if (inStates({0, 7, 12, 14, 16, 18, 22}, {}, {0, 7, 12}, {})) {
    isMove = true;
    updateDirection(facing);
    updateState(hsMove);
  } else if (inStates({1, 32}, {4, 6, 12, 14, 16, 18, 20, 32}, {1}, {4, 6})) {
    isMove = true;
    updateDirection(facing);
  }
}

// Changes the facing alone; the move flag was decided when the pad was first pressed.
void Hero::moveSlidingLeftMoved() {
  if (isStun || isPause) return;
  if (inStates({0, 1, 7, 12, 14, 16, 18, 22, 32}, {4, 6, 12, 14, 16, 18, 20, 32}, {0, 1, 7, 12, 18, 22},
               {4, 6, 12, 18, 20})) {
    updateDirection(0);
  }
}

void Hero::moveSlidingRightMoved() {
  if (isStun || isPause) return;
  if (inStates({0, 1, 7, 12, 14, 16, 18, 22, 32}, {4, 6, 12, 14, 16, 18, 20, 32}, {0, 1, 7, 12, 18, 22}, {4, 6})) {
    updateDirection(1);
  }
}

void Hero::moveSlidingEnded() {
  if (isStun || isPause) return;
  const int state = getState();
  if (heroID == 0) {
    // hsImpact5 carries the sword fighter forward by this same flag, so it survives the release of
    // the pad until that animation ends.
    if (state != hsImpact5) isMove = false;
    if (isOnGround && state == hsMove) updateState(hsStand);
  } else if (heroID == 1) {
    isMove = false;
    if (isOnGround && state == hsMove) updateState(hsStand);
  }
}

// ---------------------------------------------------------------- swipes and tap

void Hero::strikeSlidingLeft() { dash(0); }

void Hero::strikeSlidingRight() { dash(1); }

// Refusals come before the flag is cleared. A swipe turned down for its state or for lack of MP
// therefore leaves isStrikeReady set, and strikeSlidingEnded treats the end of that touch as a
// tap.
void Hero::dash(int facing) {
  if (isStun || isPause || !isStrikeReady) return;
  if (!inStates({0, 7, 12, 14, 16, 18, 22}, {4, 6, 12, 14, 16, 20}, {0, 1, 7, 12, 18, 22}, {4, 6, 18, 20})) return;
  if (!canPay(DASH_COST)) return;
  // Allows one move per touch, however long the finger keeps sliding.
  isStrikeReady = false;
  pay(DASH_COST);
  // Has to come before the state change: the staff fighter's entry into hsStrike1 jumps in the
  // direction set here.
  updateDirection(facing);
  updateState(hsStrike1);
  speedLines(0, 0);
}

void Hero::strikeSlidingDown() {
  if (isStun || isPause || !isStrikeReady) return;
  if (!inStates({0, 7, 12, 14, 16, 18, 22}, {4, 6, 12, 14, 16, 18, 20}, {0, 1, 7, 12, 18, 22}, {4, 6, 18, 20})) return;
  // The staff fighter dives for free.
  const bool free = heroID == 1 && !isOnGround;
  // On the ground both kinds pay 20. In the air the sword fighter still pays, while the staff
  // fighter can dive with no MP left.
  if (!free && !canPay(SLAM_COST)) return;
  isStrikeReady = false;
  if (!free) pay(SLAM_COST);
  updateState(isOnGround ? hsStrike3 : hsJumpd);
  speedLines(1, 2);
}

// With enough MP on the ground this is the uppercut. In the air, or when the cost is out of reach,
// the same swipe becomes a jump: a sword fighter with 10 MP jumps, because the strike costs 15.
void Hero::strikeSlidingUp() {
  if (isStun || isPause || !isStrikeReady) return;
  if (!inStates({0, 7, 12, 14, 16, 18, 22}, {4, 6, 12, 14, 16, 18, 20}, {0, 1, 7, 12, 18, 22}, {4, 6, 18, 20})) return;
  isStrikeReady = false;
  const int cost = UPPERCUT_COST[heroID == 0 ? 0 : 1];
  if (isOnGround && canPay(cost)) {
    pay(cost);
    updateState(hsStrike2);
    speedLines(1, 1);
  } else {
    updateJumpCount();
  }
}

// The end of a touch either re-arms the swipes or, if no swipe was carried out, counts as the
// attack tap.
void Hero::strikeSlidingEnded() {
  if (isStun || isPause) return;
  if (!isStrikeReady) {
    // The touch was a swipe.
    isStrikeReady = true;
    return;
  }
  if (!inStates({0, 7, 12, 14, 16, 18, 20, 22}, {4, 6, 12, 14, 16, 18, 20}, {0, 1, 7, 12, 13, 18, 22},
                {4, 6, 18, 20})) {
    return;
  }
  // Turns the hero before the attack begins, so the blow goes towards the monster.
  checkNearestEnemy();
  if (heroID == 0) {
    hero1stUpdateAttackQueue();
  } else {
    hero2ndUpdateAttack();
  }
}

void Hero::updateJumpCount() {
  if (isStun) return;
  if (heroID < 0 || heroID >= static_cast<int>(maxJumpTable.size())) return;
  // Does not raise the count itself. With a limit of 2, jumps are granted at counts 0 and 1 and
  // refused at 2.
  if (jumpCount != maxJumpTable[static_cast<size_t>(heroID)]) updateState(hsJump);
}

// Turns the hero when the living monsters in reach stand on one side. With one at -50 and another
// at 120 both flags are set and the facing stays as it is.
void Hero::checkNearestEnemy() {
  const GameLayer* world = battleWorld();
  if (world == nullptr) return;
  bool left = false;
  bool right = false;
  for (const BattleOpponent* monster : world->getEnemies()) {
    if (monster == nullptr || monster->getDead()) continue;
    const engine::Vec2 offset = monster->getPosition() - getPosition();
    // Monsters placed lower than the hero are left out, so the zone covers heights from 0 to just
    // under 60 above.
    if (offset.y < 0 || std::fabs(offset.x) >= REACH_X || std::fabs(offset.y) >= REACH_Y) continue;
    if (offset.x < 0) left = true;
    if (offset.x > 0) right = true;
  }
  if (left && !right) updateDirection(0);
  if (right && !left) updateDirection(1);
}

// ---------------------------------------------------------------- skill buttons

bool Hero::hero1stImpact1stBtn() { return skillButton(0, 1); }
bool Hero::hero1stImpact2ndBtn() { return skillButton(0, 2); }
bool Hero::hero1stImpact3rdBtn() { return skillButton(0, 3); }
bool Hero::hero1stImpact4thBtn() { return skillButton(0, 4); }
bool Hero::hero1stImpact5thBtn() { return skillButton(0, 5); }
bool Hero::hero1stImpact6thBtn() { return skillButton(0, 6); }
bool Hero::hero2ndImpact1stBtn() { return skillButton(1, 1); }
bool Hero::hero2ndImpact2ndBtn() { return skillButton(1, 2); }
bool Hero::hero2ndImpact3rdBtn() { return skillButton(1, 3); }
bool Hero::hero2ndImpact4thBtn() { return skillButton(1, 4); }
bool Hero::hero2ndImpact5thBtn() { return skillButton(1, 5); }
bool Hero::hero2ndImpact6thBtn() { return skillButton(1, 6); }

// Starts the wind-up of a skill; the damage comes later, when the completed wind-up leads to the
// skill's own state or effect. The return value tells the caller whether the wind-up began.
bool Hero::skillButton(int kind, int button) {
  if (isStun || isPause || heroID != kind || button < 1 || button > 6) return false;
  if (!inStates({0, 1, 7, 12, 14, 16, 18, 22}, {4, 6, 12, 14, 16, 18, 20}, {0, 1, 7, 12, 18, 22}, {4, 6, 18, 20})) {
    return false;
  }
  if (kind == 1 && !isOnGround && (button == 3 || button == 5)) return false;
  const int skillId = (kind == 0 ? SKILL_ID_BASE_1ST : SKILL_ID_BASE_2ND) + button;
  int cost = 0;
  // The partner skips the lookup, so a skill missing from the data does not block it and the cost
  // stays 0.
  if (!isPartner) {
    const Skill* skill = GameData::getInstance()->getHeroSkill(kind, skillId);
    if (skill == nullptr) {
      engine::logError("Hero: kind %d has no skill %d; its button does nothing", kind, skillId);
      return false;
    }
    cost = skill->getCost();
    if (!canPay(cost)) return false;
  }
  pay(cost);
  // Wind-ups lie two apart, with a skill state between them: button 3 gives hsCompact1 + 4.
  const int windUp = hsCompact1 + 2 * (button - 1);
  updateState(windUp);
  // updateState returns nothing, so the state is read back. Pausing the monsters without a running
  // wind-up would leave them frozen for no skill.
  if (getState() != windUp) return false;
  // The clones of the sword fighter's skill 2 press it too, without pausing anything again.
  if (kind == 0 && button == 2 && heroBunshinID != 0) return true;
  if (GameLayer* world = battleWorld()) {
    world->pauseEnemyLogic();
    // Remembers that this hero did the pausing, so that resumePausedMonsters lets them go just in
    // that case.
    pausedMonsters = true;
    world->appendUIEffect(1, 3, getPosition());
  }
  const SpeedLines& lines = (kind == 0 ? SPEED_LINES_1ST : SPEED_LINES_2ND)[static_cast<size_t>(button - 1)];
  if (lines.shown) speedLines(lines.variant, lines.rotationMode);
  return true;
}

void Hero::resumePausedMonsters() {
  if (!pausedMonsters) return;
  // Cleared first, which makes a second call do nothing.
  pausedMonsters = false;
  if (GameLayer* world = battleWorld()) world->resumeEnemyLogic();
}

// ---------------------------------------------------------------- MP and transformation

void Hero::automaticRecoveryMp(float /*frameTime*/) {
  const int32_t now = getCurrentTime();
  if (elapsedMillis(mpRecoverTime, now) < static_cast<uint32_t>(MP_RECOVER_MS)) return;
  // The next second counts from this frame, not from when it was due: a refill at 1016 ms makes
  // the following one due at 2016 ms.
  mpRecoverTime = now;
  const Global* global = Global::getInstance();
  // The MP goes to the hero the player controls, whichever hero object runs this.
  Property* controlled = global->currentHeroIndex == 0   ? global->heroProperty1
                         : global->currentHeroIndex == 1 ? global->heroProperty2
                                                         : nullptr;
  if (controlled != nullptr) controlled->addMp(MP_RECOVER_AMOUNT);
}

// Adds two auras and swaps the bone pictures for the transformed look. heroResumeNormal must cover
// the same bones, "0" to "3" for the sword fighter and "0" to "2" for the staff fighter.
void Hero::heroBunshin() {
  createHeroBuff(1);
  createHeroBuff(2);
  if (heroID == 0) {
    showBoneDisplay("0", 0);
    for (const char* bone : {"1", "2", "3"}) showBoneDisplay(bone, 25);
  } else if (heroID == 1) {
    for (const char* bone : {"0", "1", "2"}) showBoneDisplay(bone, 0);
  }
}

void Hero::heroResumeNormal() {
  const Property* statistics = property();
  // The pictures to return to are kept in the statistics, so without them the look stays
  // unchanged.
  if (statistics == nullptr) return;
  showBoneDisplay("0", statistics->getCurrentHatImageID());
  for (const char* bone : {"1", "2"}) showBoneDisplay(bone, statistics->getCurrentWeaponImageID());
  if (heroID == 0) showBoneDisplay("3", statistics->getCurrentWeaponImageID());
}
