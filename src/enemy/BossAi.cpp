// The boss's AI: the entries of the AI states, the per-frame checks of the two walking states,
// the choice of an attack by the attack level of the HP left, and what follows each animation.

#include <cmath>

#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "enemy/Boss.h"
#include "enemy/Enemy.h"
#include "engine/platform/Log.h"

namespace {

// Two digit draws make one number: units 7 and tens 3 give 37. The units are drawn in their own
// statement because C++ leaves the order of two calls within one sum open, and the order decides
// which draw becomes which digit.
int rollPercent() {
  const int units = getRandom(0, 9);
  return units + 10 * getRandom(0, 9);
}

int draw(const BossRange& range) { return getRandom(range.lo, range.hi); }

// Both edges count as inside, and both axes must fit. The infinite distances used when there is no
// lead hero fail here.
bool inside(const BossWindow& window, float dx, float dy) {
  return dx <= static_cast<float>(window.dx) && dy <= static_cast<float>(window.dy);
}

}  // namespace

// The array is built on the first call and shared by every boss, indexed by attack level. Level 0
// starts as false because it has no opener.
std::array<bool, 5>& Boss::isFirstUseAttackLv() {
  static std::array<bool, 5> flags = {false, true, true, true, true};
  return flags;
}

void Boss::cleanFirstUseAttackLvFlag(int level) {
  if (level >= 0 && level < static_cast<int>(isFirstUseAttackLv().size())) isFirstUseAttackLv()[static_cast<size_t>(level)] = false;
}

void Boss::setAttackLv(int level) {
  attlv = level;
  engine::log("攻击等级 ： attlv ========================= %d", attlv);
}

// ---------------------------------------------------------------- AI states

void Boss::updateAIState(int aiState) {
  // A request made during a pause is dropped, not kept for the resume, so the caller cannot assume
  // that the state changed.
  if (getPause()) return;
  // Stored before the entry code runs, because an entry may pass on to another state: an approach
  // that turns into a stand must end with BAI_Standby here.
  currentAIState = aiState;
  if (runsBossRules(bossID)) boss1stUpdateAIState(aiState);
}

void Boss::boss1stUpdateAIState(int aiState) {
  // BAI_Blow passes through this reset too. A hit that lets the current action go on therefore
  // still clears its loop target, and the play then running is the last of its loop.
  loopCount = 0;
  loopTarget = 0;
  aiDistance = 0;
  aiStartPosition = engine::Vec2();
  walkVelocity = engine::Vec2();
  engine::log("updateAIState 当前AI状态：currentAIState = %d", aiState);
  // The cast needs a row of 0 or more, as a negative one would become a huge index. Only ids that
  // pass runsBossRules get here from updateAIState.
  const size_t row = static_cast<size_t>(tableRow());
  const std::optional<engine::Vec2> lead = leadPosition();
  switch (aiState) {
    case BAI_Approach:
      // At exactly the engage distance, or with no lead hero, the boss stands instead of walking.
      if (lead && leadDx() > static_cast<float>(bossEngageDistance[row])) {
        isBeforeHero = true;
        // Kept so that approachCheck can tell from which side of the hero the walk began.
        aiStartPosition = getPosition();
        aiDistance = static_cast<float>(draw(bossStopDistance[row]));
        faceLeadHero();
        updateState(bsMove);
      } else {
        updateAIState(BAI_Standby);
      }
      break;
    case BAI_Standby:
      loopCount = 0;
      // Counts plays of the stand animation: a target of 3 gives three plays, and 0 or 1 both give
      // one.
      loopTarget = draw(bossStandbyLoops[row]);
      updateState(bsStand);
      break;
    case BAI_Movement: {
      if (!lead) {
        updateAIState(BAI_Standby);
        break;
      }
      isBeforeHero = true;
      aiStartPosition = getPosition();
      // The walk aims past the hero. From x 300 with the hero at 500 and an offset of 150, the
      // target is 650.
      aiDistance = static_cast<float>(draw(bossMoveOffset[row]));
      const float w = getBlockCollision(getPosition()).size.width;
      const float mapWidth = mapSize().width;
      if (getPositionX() < lead->x) {
        updateDirection(1);
        const float targetX = lead->x + aiDistance;
        // The target must stay more than a full box width from the map side, while moveBy refuses
        // steps nearer than half a width. Without this margin the walk could be blocked short of
        // its target and movementCheck would not end it. The break skips updateState(bsMove),
        // which would replace the attack just begun.
        if (targetX >= mapWidth - w) {
          updateAIState(BAI_Attack);
          break;
        }
        moveTarget = engine::Vec2(targetX, getPositionY());
      } else if (getPositionX() > lead->x) {
        updateDirection(0);
        const float targetX = lead->x - aiDistance;
        if (targetX <= w) {
          updateAIState(BAI_Attack);
          break;
        }
        moveTarget = engine::Vec2(targetX, getPositionY());
      }
      updateState(bsMove);
      break;
    }
    case BAI_Attack:
      chooseAttack();
      break;
    case BAI_Death:
      updateState(bsDie);
      break;
    case BAI_Fury:
      loopCount = 0;
      loopTarget = draw(bossFuryLoops);
      updateState(bsFury);
      break;
    default:  // BAI_Blow: the hit reaction runs
      break;
  }
}

// ---------------------------------------------------------------- per frame

void Boss::boss1stUpdate(float time) {
  // The step comes before the check, so the check judges this frame's position. A check may change
  // the state; flydown tests the state itself and can follow either outcome.
  if (currentState == bsMove) {
    if (direction == 0) {
      moveLeft(mapSize(), time);
    } else {
      moveRight(mapSize(), time);
    }
    if (currentAIState == BAI_Approach) {
      approachCheck();
    } else if (currentAIState == BAI_Movement) {
      movementCheck();
    }
  }
  flydown(time);
}

// isBeforeHero means the boss has not yet passed the hero, seen from where the walk began.
// Starting at 100 with the hero at 400 and a stop distance of 80, the walk ends from x 320 on. At
// 420 the hero is only 20 px away, but already passed, so the distance no longer counts.
void Boss::approachCheck() {
  const std::optional<engine::Vec2> lead = leadPosition();
  if (!lead) return;
  const float x = getPositionX();
  if (aiStartPosition.x < lead->x) {
    if (x < lead->x) isBeforeHero = true;
    if (x > lead->x) isBeforeHero = false;
  } else if (aiStartPosition.x > lead->x) {
    if (x > lead->x) isBeforeHero = true;
    if (x < lead->x) isBeforeHero = false;
  }
  if (isBeforeHero && std::fabs(lead->x - x) <= aiDistance) updateAIState(BAI_Movement);
}

void Boss::movementCheck() {
  const float x = getPositionX();
  // Compared by walking direction, not for equality, since a step can jump over the target: from
  // 648 to 655 with a target of 650.
  if ((direction == 0 && x <= moveTarget.x) || (direction == 1 && x >= moveTarget.x)) updateAIState(BAI_Attack);
}

// ---------------------------------------------------------------- choosing an attack

void Boss::enterImpact() {
  loopCount = 0;
  // This target counts the bsAttack5 plays that follow, not bsImpact itself. The whole chain is
  // impact, attack5 repeated, attack3, attack6.
  loopTarget = draw(bossImpactLoops[static_cast<size_t>(tableRow())]);
  updateState(bsImpact);
  const EnemyLinks& world = Enemy::links();
  if (world.appendUIEffect) world.appendUIEffect(IMPACT_MARK_TYPE, IMPACT_MARK_SUB, getPosition());
}

void Boss::enterAttack4(bool looped) {
  loopCount = 0;
  // A target of 0 ends the attack after one play, since the count is already 1 at the first check.
  loopTarget = looped ? draw(bossAttack4Loops[static_cast<size_t>(tableRow())]) : 0;
  updateState(bsAttack4);
}

// The first row whose threshold lies above the roll wins, so rows must be in ascending order: with
// thresholds 30 and 100, a roll of 29 takes the first and 30 the second. A roll that no row covers
// changes no state, so the last threshold has to exceed the highest roll.
void Boss::enterRolled(const BossRoll* rolls, size_t count) {
  const int roll = rollPercent();
  for (size_t i = 0; i < count; ++i) {
    if (roll >= rolls[i].below) continue;
    if (rolls[i].state == bsImpact) {
      enterImpact();
    } else if (rolls[i].state == bsAttack4) {
      enterAttack4(rolls[i].looped);
    } else {
      updateState(rolls[i].state);
    }
    return;
  }
}

void Boss::chooseAttack() {
  const size_t row = static_cast<size_t>(tableRow());
  const float percent = hpPercent();
  const std::array<float, 5>& bands = bossHpBands[row];
  int level = -1;
  // Bands are tried from index 0, the one for the highest level, so they must ascend. With bands
  // 20, 40, 60, 80, 100, an HP of 35 percent fails the first, fits the second and gives level 3.
  for (int band = 0; band < 5 && level < 0; ++band) {
    if (percent <= bands[static_cast<size_t>(band)]) level = 4 - band;
  }
  if (level < 0) return;
  setAttackLv(level);
  std::array<bool, 5>& firstUse = isFirstUseAttackLv();
  const std::optional<engine::Vec2> lead = leadPosition();
  // Without a lead hero every window is missed.
  const float dx = lead ? std::fabs(lead->x - getPositionX()) : INFINITY;
  const float dy = lead ? std::fabs(lead->y - getPositionY()) : INFINITY;
  // The three windows are tested separately and none is assumed to contain another, which is why
  // the cases below combine them.
  const bool near = inside(bossNearWindow[row], dx, dy);
  const bool mid = inside(bossMidWindow[row], dx, dy);
  const bool far = inside(bossFarWindow[row], dx, dy);
  // An opener ignores the windows and runs once per process, not once per boss. If the HP drops
  // past a level between two choices, that level's flag stays set.
  if (level >= 1 && firstUse[static_cast<size_t>(level)]) {
    cleanFirstUseAttackLvFlag(level);
    switch (level) {
      case 4:
        enterImpact();
        return;
      case 3:
        enterAttack4(true);
        return;
      case 2:
        updateState(bsAttack3);
        return;
      default:
        updateState(bsAttack2);
        return;
    }
  }
  switch (level) {
    case 4:
      if (far) {
        enterRolled(bossLevel4Rolls.inFar.data(), bossLevel4Rolls.inFar.size());
      } else {
        enterRolled(bossLevel4Rolls.outsideFar.data(), bossLevel4Rolls.outsideFar.size());
      }
      return;
    case 3:
      if (far) {
        enterRolled(bossLevel3Rolls.inFar.data(), bossLevel3Rolls.inFar.size());
      } else {
        enterAttack4(true);
      }
      return;
    case 2:
      if (near && mid && far) {
        enterRolled(bossLevel2Rolls.inNearMidFar.data(), bossLevel2Rolls.inNearMidFar.size());
      } else if (mid && far) {
        enterRolled(bossLevel2Rolls.inMidFar.data(), bossLevel2Rolls.inMidFar.size());
      } else if (near) {
        updateState(bsAttack1);
      } else if (mid) {
        updateState(bsAttack2);
      } else if (far) {
        updateState(bsAttack3);
      } else {
        // Approach cannot lead straight back here: it either starts a walk or falls to Standby,
        // which only starts an animation. So these nested calls end.
        updateAIState(BAI_Approach);
      }
      return;
    case 1:
      if (near && mid) {
        enterRolled(bossLevel1Rolls.inNearMid.data(), bossLevel1Rolls.inNearMid.size());
      } else if (near) {
        updateState(bsAttack1);
      } else if (mid) {
        updateState(bsAttack2);
      } else {
        updateAIState(BAI_Approach);
      }
      return;
    default:
      if (near) {
        updateState(bsAttack1);
      } else {
        updateAIState(BAI_Approach);
      }
      return;
  }
}

// ---------------------------------------------------------------- animation ends

void Boss::boss1stAnimationEvent(const std::string& name) {
  engine::log("boss1stAnimationEvent");
  const size_t row = static_cast<size_t>(tableRow());
  if (name == "stand") {
    if (++loopCount < loopTarget) {
      updateState(bsStand);
    } else if (rollPercent() < bossMovePercent[row][0]) {
      updateAIState(BAI_Movement);
    } else {
      updateAIState(BAI_Approach);
    }
  } else if (name == "normal" || name == "stay" || name == "blast" || name == "highblast" || name == "pursuit") {
    boss1stBlowOver();
  } else if (name == "landing") {
    // Death is decided on landing, so a boss blasted at zero HP finishes its fall before bsDie
    // plays.
    if (bossProperty->getCurrentHp() < 1) {
      engine::log("bsLanding AI状态 转为 BAI_Death");
      updateAIState(BAI_Death);
    } else {
      engine::log("bsLanding AI状态 转为 BAI_Attack");
      updateAIState(BAI_Attack);
    }
  } else if (name == "die") {
    setDead(true);
    // No resume is paired with this pause here, and updateAIState ignores requests while it holds,
    // so the finished boss starts nothing new.
    setPause();
  } else if (name == "fury") {
    if (++loopCount < loopTarget) {
      updateState(bsFury);
    } else {
      updateAIState(BAI_Attack);
    }
  } else if (name == "impact") {
    updateState(bsAttack5);
  } else if (name == "attack1" || name == "attack2" || name == "attack6" || name == "attack") {
    boss1stAttackOver();
  } else if (name == "attack3") {
    // bsAttack3 leads into bsAttack6 wherever it was started from, and only the end of bsAttack6
    // counts as the end of the attack.
    updateState(bsAttack6);
  } else if (name == "attack4") {
    if (++loopCount < loopTarget) {
      updateState(bsAttack4);
    } else {
      boss1stAttackOver();
    }
  } else if (name == "attack5") {
    // With a target of 2, bsAttack5 plays twice before bsAttack3. Nothing between enterImpact and
    // here may reset loopCount.
    updateState(++loopCount < loopTarget ? bsAttack5 : bsAttack3);
  }
}

// Branches on the current state, not on the name of the ended animation. Falls use updateState, so
// the AI state is left alone until the landing picks the next one.
void Boss::boss1stBlowOver() {
  switch (currentState) {
    case bsNormal:
      if (isOnGround) {
        engine::log("bsNormal AI状态 转为 BAI_Attack");
        updateAIState(BAI_Attack);
      } else {
        engine::log("bsNormal 状态 转为 bsFlydown");
        updateState(bsFlydown);
      }
      return;
    case bsStay:
      if (isOnGround) {
        engine::log("bsStay AI状态 转为 BAI_Attack");
        updateAIState(BAI_Attack);
      } else {
        engine::log("bsStay 状态 转为 bsFlydown");
        updateState(bsFlydown);
      }
      return;
    case bsBlast:
      engine::log("bsBlast 状态 转为 bsFlydown");
      updateState(bsFlydown);
      return;
    case bsHighblast:
      engine::log("bsHighblast 状态 转为 bsFlydown");
      updateState(bsFlydown);
      return;
    case bsPursuit:
      engine::log("bsPursuit 状态 转为 bsFlydown");
      updateState(bsFlydown);
      return;
    default:
      return;
  }
}

void Boss::boss1stAttackOver() {
  // chooseAttack yields only 0 to 4, so 5 marks a great boss and sends it to Movement whatever its
  // HP. The next chooseAttack overwrites it.
  if (isGreatBoss(bossID)) attlv = 5;
  switch (attlv) {
    case 0:
    case 5:
      engine::log("AI状态 转为 BAI_Movement");
      updateAIState(BAI_Movement);
      return;
    case 1:
    case 2:
      engine::log("AI状态 转为 BAI_Standby");
      updateAIState(BAI_Standby);
      return;
    // Levels 3 and 4 end here: rage, then another attack, with no stand or walk in between.
    default:
      engine::log("AI状态 转为 BAI_Fury");
      updateAIState(BAI_Fury);
      return;
  }
}
