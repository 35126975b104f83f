#pragma once
// For the monster tests: the headless director with the committed tables and armatures, room
// map "map0101" (80 x 56 tiles of 32 px, ground from row 50) as the current map, and links that
// record every AI step and battle-world call a monster makes.

#include <optional>
#include <string>
#include <vector>

#include "enemy/Enemy.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"

class GameMap;

namespace enemytest {

class EnemyFixture : public testsupport::HeadlessFixture {
 protected:
  EnemyFixture();
  void TearDown() override;

  // A monster on the map at `position`; the drop roll draws the three digits given.
  Enemy* spawn(int id, engine::Vec2 position = {400, 192}, int level = 1, int dropRoll = 999);
  // Runs the completion of the monster's current animation.
  void complete(Enemy* enemy);

  testsupport::AssetRootScope assets_{KIVOTRA_ASSETS_DIR};
  testsupport::LogCapture logs_;
  GameMap* map_ = nullptr;
  // "name" of every AI step or service called, in order.
  std::vector<std::string> calls_;
  struct Number {
    int value;
    int direction;
  };
  std::vector<Number> numbers_;
  struct PickUp {
    int sub;
    int gold;
    engine::Vec2 position;
  };
  std::vector<PickUp> pickUps_;
  // The heroes' bodies (nullopt: no such hero) and the strikes they received.
  std::optional<engine::Rect> heroBody_[2];
  struct Strike {
    int hero;
    bool blast;
    int atkType;
    int damage;
    int direction;
  };
  std::vector<Strike> strikes_;
};

}  // namespace enemytest
