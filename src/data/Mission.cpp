/*
 * Copies a mission row into an object of its own and judges its progress against the controlled
 * hero. init fills the fields and turns the reward text into three numbers. The finish test and
 * the progress text store nothing: both look up the hero's star level at the moment of the call,
 * so a star-up shows at once.
 */
#include "data/Mission.h"

#include "data/BraceScanner.h"
#include "data/Global.h"
#include "data/MissionLoad.h"
#include "data/Property.h"
#include "engine/platform/Log.h"

namespace {
constexpr int STAR_MISSION = 1;
}

Mission* Mission::create(int missionId) {
  auto* mission = new Mission();
  return engine::autoreleasedOrNull(mission, mission->init(missionId));
}

bool Mission::init(int id) {
  bool matched = false;
  for (const auto& row : *MissionLoad::getInstance()) {
    if (row->missionId != id) continue;
    missionId = row->missionId;
    name = row->name;
    missionType = row->missionType;
    missionNeed = row->missionNeed;
    nextMission = row->nextMission;
    gainExp = row->gainExp;
    gainGold = row->gainGold;
    gainDia = row->gainDia;
    getGainItem(row->gainItem);
    matched = true;
  }
  if (!matched) engine::logWarning("mission.json has no mission %d", id);
  return matched;
}

void Mission::getGainItem(const std::string& text) {
  // "0" holds no brace group, so it is answered here and never reaches the scanner.
  if (text == "0") {
    gainItemArray = {0, 0, 0};
    return;
  }
  gainItemArray = BraceScanner::readGroup<3>(text);
}

const Property* Mission::controlledHero() {
  Global* global = Global::getInstance();
  switch (global->currentHeroIndex) {
    case 0:
      return global->heroProperty1;
    case 1:
      return global->heroProperty2;
    default:
      return nullptr;
  }
}

bool Mission::getMissionFinish() const {
  if (missionType != STAR_MISSION) return false;
  const Property* hero = controlledHero();
  return hero && hero->getCurrentStarLevel() >= missionNeed;
}

std::string Mission::getMissionNoFinishValue() const {
  if (missionType != STAR_MISSION) return "0/0";
  const Property* hero = controlledHero();
  if (!hero) return "";
  // The star level is not cut to the need: star 2 of 3 gives "2/3", star 5 of 3 gives "5/3".
  return engine::formatString("%d/%d", hero->getCurrentStarLevel(), missionNeed);
}
