#pragma once
// One mission of "mission.json": the values of its row, copied when it is made. `GameData` makes
// one per row, in table order; the mission window shows the one at `GameData::showMissionId`,
// asks whether it is finished and for its progress text, and pays the rewards from the fields.

#include <array>
#include <string>

#include "engine/base/Ref.h"

class Property;

class Mission : public engine::Ref {
 public:
  // A new auto-released mission filled from the row with that "missionId"; null when none.
  static Mission* create(int missionId);

  // Copies every row whose "missionId" matches (the last one stands); false when none does.
  bool init(int missionId);
  // "0" is no goods reward (0, 0, 0); otherwise the group {GoodsType, goods id, count}.
  void getGainItem(const std::string& text);

  // A type 1 mission is done when the controlled hero's star level reaches missionNeed; no
  // other type ever is.
  bool getMissionFinish() const;
  // "star/need" for type 1 (the value the finish test compares), empty when no hero is
  // controlled; "0/0" for the other types.
  std::string getMissionNoFinishValue() const;

  int missionId = 0;
  std::string name;
  int missionType = 0;
  int missionNeed = 0;
  // Position of the following mission in the mission list, 0 for none.
  int nextMission = 0;
  int gainExp = 0;
  int gainGold = 0;
  int gainDia = 0;
  // GoodsType, goods id, count; all 0 for no goods reward.
  std::array<int, 3> gainItemArray{};

 private:
  Mission() = default;
  // The statistics of the hero kind the player controls; null for any other kind.
  static const Property* controlledHero();
};
