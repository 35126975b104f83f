#pragma once
// For the boss tests: the monster fixture's map and recording links, with the boss table and
// armature loaded, a lead hero that is only a point (`lead_`, nullopt for none), the boss-death
// blasts recorded, and the attack levels' opening flags as at program start.

#include <optional>
#include <vector>

#include "enemy/Boss.h"
#include "enemy/EnemyFixture.h"

namespace enemytest {

class BossFixture : public EnemyFixture {
 protected:
  BossFixture();
  void TearDown() override;

  // Boss id 0 at `position`, facing right; the drop roll draws the three digits given.
  Boss* spawnBoss(engine::Vec2 position = {1000, 192}, int level = 1, int dropRoll = 999);
  // Runs the completion of the boss's current animation.
  void complete(Boss* boss);
  // Sets the current HP to `percent` of the maximum.
  static void setHpPercent(Boss* boss, int percent);
  // Pushes a percent roll: units, then tens.
  void pushRoll(int roll);
  // The "armor" of boss row 0 until the test ends.
  void setArmor(int armor);

  std::optional<engine::Vec2> lead_ = engine::Vec2(400, 192);
  std::vector<engine::Vec2> bossDeaths_;

 private:
  int shippedArmor_ = -1;
};

}  // namespace enemytest
