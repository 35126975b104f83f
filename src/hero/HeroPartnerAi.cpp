// The partner's AI: waiting, following the lead on foot or by teleport, choosing a target and an
// attack that reaches it, ending each attack by the state it left the hero in, and the revival
// after its death. The target is held weakly and checked against the room's live monsters and
// its boss before every use, so a target that died or left the map is never touched.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

namespace {

constexpr float STANDBY_SECONDS = 1.6f;
// Walking after the lead longer than this ends in a teleport, even within the follow range.
constexpr float FOLLOW_WALK_SECONDS = 3.0f;
// The fight timer starts here so that the first decision comes in the next frame.
constexpr float FIGHT_ENTRY_SECONDS = 2.0f;
// Clearing an attack sets the timer to 0, so this is also the pause between two attacks.
constexpr float FIGHT_DECISION_SECONDS = 1.0f;
// Walking toward a far target counts twice on the fight timer; past this the partner follows.
constexpr float FIGHT_WALK_SECONDS = 5.0f;
// Compared with a distance cut to whole pixels: 180.9 becomes 180 and is in reach, 181 is not.
constexpr int FIGHT_REACH_X = 181;
// A roll of 1..100 below this picks a skill, otherwise a common attack.
constexpr int SKILL_ROLL_BELOW = 71;
// How long kind 1 holds attack 1 on a living target before letting go.
constexpr float LIGHTNING_CHAIN_SECONDS = 5.0f;
constexpr float REVIVAL_SECONDS = 10.0f;

// The teleport: fade out, move, fade in, then the fall onto the ground under the new place.
constexpr int CALL_EFFECT_HERO_KIND = 1;
constexpr int CALL_OUT_BULLET = 6;
constexpr int CALL_IN_BULLET = 7;
// Used for the fades and for the wait before the move, so the hero is moved once its armature has
// faded out.
constexpr float CALL_FADE_SECONDS = 0.3f;
constexpr float CALL_MOVE_SECONDS = 0.3f;
// Longer than the fade-in, so the fade has ended before pCallEnd sets the opacity and starts the
// fall.
constexpr float CALL_SETTLE_SECONDS = 0.4f;
// The fall after a teleport takes 0.05 s per 24 px.
constexpr float CALL_FALL_PX = 24;
constexpr float CALL_FALL_STEP_SECONDS = 0.05f;
constexpr int LOCK_MODE_SOLID = 1;

// Attack numbers run from 1, and 0 stands for no attack. ATTACK_WINDOWS is indexed by the number
// minus 1, SKILL_LEVEL_GATES by the number minus 5.
constexpr int FIRST_COMMON_ATTACK = 1;
constexpr int LAST_COMMON_ATTACK = 4;
constexpr int FIRST_SKILL_ATTACK = 5;
constexpr int LAST_SKILL_ATTACK = 10;

// An attack is a candidate when |dx| < xLimit and dyMin <= dy < dyMax (px, target minus partner).
struct AttackWindow {
  int xLimit;
  int dyMin;
  int dyMax;
};
// By attack number 1..10, per hero kind; an x limit of 0 never fits. Skills also need a level.
constexpr std::array<std::array<AttackWindow, 10>, 2> ATTACK_WINDOWS = {{
    {{{120, -20, 80},
      {250, -20, 40},
      {120, -20, 130},
      {200, -20, 80},
      {120, -20, 80},
      {60, 0, 150},
      {250, -20, 150},
      {300, -20, 60},
      {400, -20, 150},
      {0, 0, 0}}},
    {{{200, 0, 40},
      {0, 0, 0},
      {350, 0, 60},
      {100, 0, 120},
      {600, -20, 150},
      {360, 0, 120},
      {400, -20, 150},
      {300, 0, 200},
      {150, 0, 200},
      {700, 0, 200}}},
}};
// The kind's level each of skills 1..6 needs.
constexpr std::array<int, 6> SKILL_LEVEL_GATES = {1, 5, 10, 20, 30, 40};

// A kind other than 1 gets the first entry, so the index stays inside the table.
const Hero::AiRange& rangeOf(const std::array<Hero::AiRange, 2>& table, int kind) { return table[kind == 1 ? 1 : 0]; }

int partnerKind() { return Global::getInstance()->partnerHeroIndex; }

// The boss counts as a target only in a boss or hidden-boss room, found on the map by its tag as
// the battle world finds it.
BattleOpponent* roomBossTarget() {
  const Global* global = Global::getInstance();
  if (global->gameMap == nullptr || !global->currentDungeons) return nullptr;
  const int roomType = global->currentDungeons->getRoomType(global->roomIndex);
  if (roomType != 2 && roomType != 3) return nullptr;
  // The cast also yields null when the tag finds nothing or finds a node of another type.
  return dynamic_cast<BattleOpponent*>(global->gameMap->getChildByTag(GameLayer::BOSS_TAG));
}

// Compares pointers without reading through the one passed in.
bool isRoomMonster(const BattleOpponent* opponent) {
  const GameLayer* world = Global::getInstance()->gameLayer;
  if (world == nullptr) return false;
  const engine::Vector<BattleOpponent*>& monsters = world->getEnemies();
  return std::find(monsters.begin(), monsters.end(), opponent) != monsters.end();
}

// Walks the hero toward a point dx px away on x, as the movement pad would.
void walkToward(Hero& hero, int dx) {
  if (dx < 0) {
    // While isMove is unset the walk is started with the Began call, afterwards it is continued
    // with Moved. Code that clears isMove therefore makes the next walk start anew. With dx at 0
    // nothing is called.
    hero.getIsMove() ? hero.moveSlidingLeftMoved() : hero.moveSlidingLeftBegan();
  } else if (dx > 0) {
    hero.getIsMove() ? hero.moveSlidingRightMoved() : hero.moveSlidingRightBegan();
  }
}

// Gathers the attacks from first to last that reach the target and picks one at random, or returns
// 0 when none fits. For kind 0 with dx 150 and dy 30, common attacks 1 and 3 are too short at 120,
// so the choice is between 2 and 4.
int chooseAttack(const Hero& hero, const BattleOpponent* target, int level, int first, int last) {
  const int kind = hero.getHeroID();
  if (target == nullptr || (kind != 0 && kind != 1)) return 0;
  const engine::Vec2 offset = target->getPosition() - hero.getPosition();
  const int dx = static_cast<int>(std::fabs(offset.x));
  // Unlike dx, dy keeps its sign, as the windows reach further up than down. The cast cuts toward
  // zero, so -20.5 becomes -20 and still meets a dyMin of -20.
  const int dy = static_cast<int>(offset.y);
  std::array<int, 10> candidates{};
  int count = 0;
  for (int attack = first; attack <= last; ++attack) {
    const AttackWindow& window = ATTACK_WINDOWS[static_cast<size_t>(kind)][static_cast<size_t>(attack - 1)];
    if (dx >= window.xLimit || dy < window.dyMin || dy >= window.dyMax) continue;
    // Attack 7 reads gate index 2 and so needs level 10. Common attacks skip this test, whatever
    // level is passed.
    if (attack >= FIRST_SKILL_ATTACK && level < SKILL_LEVEL_GATES[static_cast<size_t>(attack - FIRST_SKILL_ATTACK)]) {
      continue;
    }
    candidates[static_cast<size_t>(count++)] = attack;
  }
  if (count == 0) return 0;
  // Entries from count onward are unused zeros, so the roll must stop at count - 1.
  return candidates[static_cast<size_t>(getRandom(0, count - 1))];
}

}  // namespace

// Sets the fields directly instead of through setAiState, so the hero's own state is not changed
// here.
void Hero::initPartnerAi() {
  aiState = PAI_Standby;
  aiAttackType = 0;
  aiStandbyTime = 0;
  aiAttackTime = 0;
  aiFollowTime = 0;
  aiFightTime = 0;
  aiDeadTime = 0;
  isCalling = false;
  aiTarget.reset();
  aiTargetType = 0;
}

void Hero::updataAI(float frameTime) {
  switch (aiState) {
    case PAI_Standby:
      pStandby(frameTime);
      break;
    case PAI_Follow:
      pFollow(frameTime);
      break;
    case PAI_Fight:
      // pFight may start an attack that the next call already checks in the same frame. If pFight
      // leaves the fight instead, aiAttackType is 0 and the next call does nothing.
      pFight(frameTime);
      updataAiAttackState(frameTime);
      break;
    case PAI_Die:
      pDie(frameTime);
      break;
    default:
      break;
  }
}

// Switches the AI state and sets up what it needs. Entering the fight again while in it is
// ignored, so the running attack and the timer are kept. A hero without hit points can enter
// PAI_Die and no other state.
void Hero::setAiState(int state) {
  if (state == PAI_Fight && aiState == PAI_Fight) return;
  if (state != PAI_Die && isDeadByHp()) return;
  aiState = state;
  switch (state) {
    case PAI_Standby:
      aiStandbyTime = 0;
      aiFollowTime = 0;
      isMove = false;
      updateState(hsStand);
      engine::log("StandbyStandby!!!!!!!!");
      break;
    case PAI_Follow: {
      const Hero* lead = Global::getInstance()->leadHero;
      // Without a lead there is no one to walk to: the partner stays, fighting what comes near.
      const bool touching =
          lead == nullptr ||
          getBlockCollision(getPosition()).intersectsRect(lead->getBlockCollision(lead->getPosition()));
      // Following ends at once when the partner already touches the lead: the nested call replaces
      // the state set above with fight or standby. Neither of those asks for PAI_Follow again, so
      // the nesting stops there.
      if (touching) {
        const AiRange& near = rangeOf(AI_NEAR_RANGE, partnerKind());
        // A successful check also stores the target it found.
        if (isCheckEnemy(near.x, near.y)) {
          setAiState(PAI_Fight);
          engine::log("寻找到主角的情况下发现怪物靠近，进入战斗");
        } else {
          setAiState(PAI_Standby);
        }
        break;
      }
      aiFollowTime = 0;
      updateState(hsMove);
      engine::log("FollowFollow!!!!!!!!");
      break;
    }
    case PAI_Fight:
      aiFightTime = FIGHT_ENTRY_SECONDS;
      // A leftover attack number would make pFight return before it decides anything.
      aiAttackType = 0;
      isMove = false;
      updateState(hsStand);
      break;
    case PAI_Die:
      aiDeadTime = 0;
      break;
    default:
      break;
  }
}

// Does no search of its own. Beside the lead, setAiState turns the follow request into a fight or
// back into standby, so the partner looks for monsters about every 1.6 seconds.
void Hero::pStandby(float frameTime) {
  aiStandbyTime += frameTime;
  if (aiStandbyTime <= STANDBY_SECONDS) return;
  aiStandbyTime = 0;
  setAiState(PAI_Follow);
}

void Hero::pFollow(float frameTime) {
  const Hero* lead = Global::getInstance()->leadHero;
  if (lead == nullptr) {
    setAiState(PAI_Standby);
    return;
  }
  const int dx = static_cast<int>(lead->getPositionX() - getPositionX());
  const int dy = static_cast<int>(lead->getPositionY() - getPositionY());
  // dy is cut to whole pixels, so this means less than one pixel apart in height. A partner that
  // overlaps the lead but stands higher or lower goes on following.
  if (dy == 0 && getBlockCollision(getPosition()).intersectsRect(lead->getBlockCollision(lead->getPosition()))) {
    setAiState(PAI_Standby);
    return;
  }
  const AiRange& near = rangeOf(AI_NEAR_RANGE, partnerKind());
  // Checked before any walking, so a monster close by takes priority over reaching the lead.
  if (isCheckEnemy(near.x, near.y)) {
    setAiState(PAI_Fight);
    engine::log("寻路时发现怪物靠近，进入战斗状态");
    return;
  }
  aiFollowTime += frameTime;
  const AiRange& follow = rangeOf(AI_FOLLOW_RANGE, heroID);
  // Directly above or below the lead dx is 0 and walkToward does nothing, yet the timer runs on,
  // so after three seconds the partner teleports.
  if (std::abs(dx) <= follow.x && std::abs(dy) <= follow.y && aiFollowTime <= FOLLOW_WALK_SECONDS) {
    walkToward(*this, dx);
  } else {
    pCall();
  }
}

// Searches the living monsters and then the boss for a target inside the range and not below the
// partner. On success aiTarget holds the last one accepted; on failure the earlier target stays
// stored, so callers must look at the result first.
bool Hero::isCheckEnemy(int rangeX, int rangeY) {
  bool found = false;
  const auto consider = [&](BattleOpponent* opponent, int type) {
    const engine::Vec2 offset = opponent->getPosition() - getPosition();
    if (offset.y < 0 || std::fabs(offset.x) > static_cast<float>(rangeX) ||
        std::fabs(offset.y) > static_cast<float>(rangeY)) {
      return;
    }
    aiTarget = opponent;
    aiTargetType = type;
    // A later candidate must be at least as near on both axes.
    rangeX = static_cast<int>(std::fabs(offset.x));
    // Shrinking both limits makes the search strict: after a target at 200 by 50, one at 100 by 60
    // is refused for its height, while one at 150 by 50 replaces it.
    rangeY = static_cast<int>(std::fabs(offset.y));
    found = true;
  };
  if (const GameLayer* world = Global::getInstance()->gameLayer) {
    for (BattleOpponent* monster : world->getEnemies()) {
      if (!monster->getDead()) consider(monster, AI_TARGET_MONSTER);
    }
  }
  // Coming last, the boss replaces a chosen monster when it is at least as near on both axes.
  if (BattleOpponent* boss = roomBossTarget(); boss != nullptr && !boss->getDead()) consider(boss, AI_TARGET_BOSS);
  return found;
}

BattleOpponent* Hero::getAiTarget() const {
  BattleOpponent* target = aiTarget.get();
  if (target == nullptr || target->getDead()) return nullptr;
  // The stored type decides where the target is looked up; it must still be in the place it was
  // taken from.
  if (aiTargetType == AI_TARGET_MONSTER && isRoomMonster(target)) return target;
  if (aiTargetType == AI_TARGET_BOSS && target == roomBossTarget()) return target;
  return nullptr;
}

// Also true when no target was chosen or the target is no longer in the room.
bool Hero::aiTargetIsDead() const { return getAiTarget() == nullptr; }

int Hero::getCommonAttack() const {
  return chooseAttack(*this, getAiTarget(), 0, FIRST_COMMON_ATTACK, LAST_COMMON_ATTACK);
}

int Hero::getSkillAttack() const {
  const Property* statistics = property();
  // Without statistics the level is 0, below the lowest gate, so no skill is chosen.
  const int level = statistics != nullptr ? statistics->getCurrentLevel() : 0;
  return chooseAttack(*this, getAiTarget(), level, FIRST_SKILL_ATTACK, LAST_SKILL_ATTACK);
}

// Decides the next move once no attack is running: search again, turn to the target, then attack
// within reach or walk closer. Without a target, or after walking too long, it goes back to
// following.
void Hero::pFight(float frameTime) {
  if (aiAttackType != 0) return;
  aiFightTime += frameTime;
  if (aiFightTime < FIGHT_DECISION_SECONDS) return;
  const AiRange& search = rangeOf(AI_FIGHT_RANGE, partnerKind());
  const BattleOpponent* target = isCheckEnemy(search.x, search.y) ? getAiTarget() : nullptr;
  if (target == nullptr) {
    setAiState(PAI_Follow);
    return;
  }
  const float targetX = target->getPositionX();
  // Direction 1 faces right and 0 left; at equal x the hero keeps the way it faces.
  if (targetX > getPositionX()) {
    updateDirection(1);
  } else if (targetX < getPositionX()) {
    updateDirection(0);
  }
  if (static_cast<int>(std::fabs(targetX - getPositionX())) < FIGHT_REACH_X) {
    aiFightTime = 0;
    isMove = false;
    updateState(hsStand);
    // Rolls 1 to 70 ask for a skill, 71 to 100 for a common attack. If nothing fits the result is
    // 0, no attack starts, and the timer reset above delays the next try by a second.
    aiAttackType = getRandom(1, 100) < SKILL_ROLL_BELOW ? getSkillAttack() : getCommonAttack();
    aiPerformAttack(aiAttackType);
    return;
  }
  // The second addition in this frame. From the entry value of 2 the timer passes 5 after about
  // 1.5 seconds of walking instead of 3.
  aiFightTime += frameTime;
  if (aiFightTime > FIGHT_WALK_SECONDS) {
    setAiState(PAI_Follow);
    return;
  }
  walkToward(*this, static_cast<int>(targetX - getPositionX()));
}

// Starts the attack by its number for the hero's kind. A number without a case, such as 0, does
// nothing.
void Hero::aiPerformAttack(int attack) {
  if (heroID == 0) {
    switch (attack) {
      case 1:
        isStrikeReady = true;
        updateState(hsAttack1);
        break;
      case 2:
        updateState(hsStrike1);
        break;
      case 3:
        isStrikeReady = false;
        updateState(hsStrike2);
        break;
      case 4:
        isStrikeReady = false;
        updateState(hsStrike3);
        break;
      case 5:
        hero1stImpact1stBtn();
        break;
      case 6:
        if (GameLayer* world = Global::getInstance()->gameLayer) world->partnerImpact2nd();
        break;
      case 7:
        hero1stImpact3rdBtn();
        break;
      case 8:
        hero1stImpact4thBtn();
        break;
      case 9:
        hero1stImpact5thBtn();
        break;
      default:
        break;
    }
  } else if (heroID == 1) {
    using Button = bool (Hero::*)();
    // The order must follow the attack numbers, since the index is the number minus 5: attack 7
    // calls hero2ndImpact3rdBtn.
    static constexpr std::array<Button, 6> skills = {&Hero::hero2ndImpact1stBtn, &Hero::hero2ndImpact2ndBtn,
                                                     &Hero::hero2ndImpact3rdBtn, &Hero::hero2ndImpact4thBtn,
                                                     &Hero::hero2ndImpact5thBtn, &Hero::hero2ndImpact6thBtn};
    switch (attack) {
      case 1:
        // aiClearAttack leaves this timer alone, so it has to restart here or time from an earlier
        // chain would shorten this one.
        aiAttackTime = 0;
        isStrikeReady = true;
        updateState(hsAttack1);
        break;
      case 3:
        isStrikeReady = false;
        updateState(hsStrike2);
        speedLines(1, 1);
        break;
      case 4:
        isStrikeReady = false;
        updateState(hsStrike3);
        speedLines(1, 2);
        break;
      // Numbers 0 and 2 also arrive here, and the range test keeps them from indexing the table.
      default:
        if (attack >= FIRST_SKILL_ATTACK && attack <= LAST_SKILL_ATTACK) {
          (this->*skills[static_cast<size_t>(attack - FIRST_SKILL_ATTACK)])();
        }
        break;
    }
  }
}

// Clearing the number lets pFight decide again, and the zeroed timer makes it wait a full second
// first.
void Hero::aiClearAttack() {
  aiAttackType = 0;
  aiFightTime = 0;
}

// Ends or continues the running attack by the state the hero has reached. Until the number is
// cleared pFight stays idle, so an attack needs a state here, or for kind 1's first attack a time
// limit, that finishes it.
void Hero::updataAiAttackState(float frameTime) {
  const int state = getState();
  if (heroID == 0) {
    switch (aiAttackType) {
      case 1:
        // Attack 1 is a chain: hsAtpass1 leads to hsAttack2 and hsAtpass2 to hsAttack3. hsAtpass3,
        // standing, or being hit or blasted ends it.
        if (state == hsAtpass1) {
          updateState(hsAttack2);
        } else if (state == hsAtpass2) {
          updateState(hsAttack3);
        } else if (isOneOf(state, {hsAtpass3, hsStand, hsHit, hsBlast})) {
          aiClearAttack();
          updateState(hsStand);
        }
        break;
      case 2:
      case 4:
        if (isOneOf(state, {hsStand, hsHit, hsBlast})) aiClearAttack();
        break;
      case 3:
      case 6:
        // hsStand is not an end state here, unlike in the other groups of this kind: these attacks
        // finish with a landing or a hit.
        if (isOneOf(state, {hsLanding, hsHit, hsBlast})) aiClearAttack();
        break;
      case 5:
      case 7:
      case 8:
      case 9:
        if (isOneOf(state, {hsStand, hsLanding, hsHit, hsBlast})) aiClearAttack();
        break;
      default:
        break;
    }
  } else if (heroID == 1) {
    switch (aiAttackType) {
      case 1:
        // This attack is held until its target is gone or the time runs out; both ways release it
        // through hsAtpass1.
        if (aiTargetIsDead()) {
          updateState(hsAtpass1);
          aiClearAttack();
        } else {
          aiAttackTime += frameTime;
          if (aiAttackTime > LIGHTNING_CHAIN_SECONDS) {
            updateState(hsAtpass1);
            // aiFightTime needs no reset here: pFight zeroed it when the attack began and does not
            // advance it while one runs.
            aiAttackType = 0;
            aiAttackTime = 0;
          }
        }
        break;
      case 3:
      case 6:
        if (isOneOf(state, {hsLanding, hsHit, hsBlast})) {
          aiClearAttack();
          updateState(hsStand);
        }
        break;
      case 4:
      case 7:
      case 9:
        if (isOneOf(state, {hsStand, hsHit, hsBlast})) aiClearAttack();
        break;
      case 5:
      case 8:
      case 10:
        if (isOneOf(state, {hsStand, hsLanding, hsHit, hsBlast})) aiClearAttack();
        break;
      default:
        break;
    }
  }
}

void Hero::pDie(float frameTime) {
  aiDeadTime += frameTime;
  if (aiDeadTime < REVIVAL_SECONDS) return;
  // The hit points must come back first, because setAiState refuses standby while the hero still
  // counts as dead.
  if (Property* statistics = property()) statistics->addHp(statistics->getMaxHp());
  setAiState(PAI_Standby);
}

// ---------------------------------------------------------------- teleport to the lead

void Hero::pCall() {
  // Keeps a second teleport from starting while one is under way.
  if (isCalling) return;
  const Global* global = Global::getInstance();
  const Hero* lead = global->leadHero;
  const GameMap* map = global->gameMap;
  // Leaves before isCalling is set; otherwise the flag would stay on with no sequence to clear it.
  if (lead == nullptr || map == nullptr) return;
  isCalling = true;
  // Standby keeps the AI from walking the hero against the running sequence. Its 1.6 seconds
  // outlast the sequence's 1.0.
  setAiState(PAI_Standby);
  const engine::Vec2 tile = map->tileCoordForPosition(lead->getPosition());
  const int column = static_cast<int>(tile.x);
  // Lower row numbers are higher up: if the lead is in row 12 and rows 12 and 11 are solid, the
  // partner goes to row 10.
  int row = static_cast<int>(tile.y);
  // Out of the ground the lead stands in, up to the first free row.
  while (row > 0 && checkLock(static_cast<int>(map->getBlockTileId(column, row)), LOCK_MODE_SOLID)) --row;
  const float targetY = map->positionForTileCoord(engine::Vec2(tile.x, static_cast<float>(row))).y;
  // The effect calls return at once, so the delays give the fades time to play. The destination is
  // fixed now and does not follow a lead that moves on. pCallEnd must come last, as it clears
  // isCalling.
  runAction(engine::Sequence::create(
      engine::CallFunc::create([this] { addCallEff1(); }), engine::DelayTime::create(CALL_FADE_SECONDS),
      engine::MoveTo::create(CALL_MOVE_SECONDS, engine::Vec2(lead->getPositionX(), targetY)),
      engine::CallFunc::create([this] { addCallEff2(); }), engine::DelayTime::create(CALL_SETTLE_SECONDS),
      engine::CallFunc::create([this] { pCallEnd(); })));
}

// Runs before the move, so the effect appears at the place being left. The fade acts on the
// armature, while the sequence moves the hero itself.
void Hero::addCallEff1() {
  if (GameLayer* world = Global::getInstance()->gameLayer) {
    world->createBullet(CALL_EFFECT_HERO_KIND, CALL_OUT_BULLET, 0, getPosition());
  }
  armature->runAction(engine::FadeOut::create(CALL_FADE_SECONDS));
}

void Hero::addCallEff2() {
  if (GameLayer* world = Global::getInstance()->gameLayer) {
    world->createBullet(CALL_EFFECT_HERO_KIND, CALL_IN_BULLET, 0, getPosition());
  }
  armature->runAction(engine::FadeIn::create(CALL_FADE_SECONDS));
}

// Ends the teleport and lets the hero drop to the ground below. The flag and opacity are restored
// before the map test, so they are set even without a map.
void Hero::pCallEnd() {
  isCalling = false;
  armature->setOpacity(255);
  aiFollowTime = 0;
  const GameMap* map = Global::getInstance()->gameMap;
  if (map == nullptr) return;
  const engine::Vec2 tile = map->tileCoordForPosition(getPosition());
  const int column = static_cast<int>(tile.x);
  const int tileRow = static_cast<int>(tile.y);
  const auto solid = [&](int row) {
    return checkLock(static_cast<int>(map->getBlockTileId(column, row)), LOCK_MODE_SOLID);
  };
  const int rows = static_cast<int>(map->getMapSize().height);
  // 0 means no ground found, so a solid tile in row 0 does not count.
  int ground = 0;
  // As in landingScan, a solid tile just above means the hero is inside the ground. Here the
  // search starts at row 1 rather than a few rows up, so it finds the highest solid tile of the
  // column down to the hero's row.
  if (solid(tileRow - 1)) {
    for (int row = 1; row <= tileRow && ground == 0; ++row) {
      if (solid(row)) ground = row;
    }
  } else {
    for (int row = tileRow; row < rows && ground == 0; ++row) {
      if (solid(row)) ground = row;
    }
  }
  if (ground == 0) return;
  const float groundY = map->positionForTileCoord(engine::Vec2(tile.x, static_cast<float>(ground))).y;
  // A drop of 240 px takes 240 / 24 * 0.05 = 0.5 seconds.
  const float duration = (getPositionY() - groundY) / CALL_FALL_PX * CALL_FALL_STEP_SECONDS;
  engine::log("time ============ %f", static_cast<double>(duration));
  // At or below the ground's height the duration is zero or negative, and the hero is left where
  // it is.
  if (duration > 0)
    runAction(engine::EaseSineIn::create(engine::MoveTo::create(duration, engine::Vec2(getPositionX(), groundY))));
}
