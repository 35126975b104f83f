#pragma once
// A monster for the battle tests: it dies when told to, counts its pauses and resumes and
// records the entry it was made for. The battle fixture installs a factory of them.

#include "battle/world/BattleOpponent.h"

namespace battletest {

class FakeMonster : public BattleOpponent {
 public:
  static FakeMonster* create(int enemyId, int level) {
    auto* monster = new FakeMonster();
    monster->enemyId = enemyId;
    monster->level = level;
    monster->init();
    monster->autorelease();
    return monster;
  }
  bool getDead() const override { return dead; }
  void setPause() override {
    paused = true;
    ++pauses;
  }
  void setResume() override {
    paused = false;
    ++resumes;
  }

  int enemyId = 0;
  int level = 0;
  bool dead = false;
  bool paused = false;
  int pauses = 0;
  int resumes = 0;

 private:
  FakeMonster() = default;
};

}  // namespace battletest
