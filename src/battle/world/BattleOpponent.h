#pragma once
// What the battle world asks of a monster or a boss on its room map: whether its death has
// played out, and the pause and resume of its animation and AI. The monster subsystem's Enemy
// and Boss are such nodes; the battle world only knows them through this.

#include "engine/scene/Node.h"

class BattleOpponent : public engine::Node {
 public:
  // True once the death animation has completed; the battle world then takes it off the map.
  virtual bool getDead() const = 0;
  virtual void setPause() = 0;
  virtual void setResume() = 0;
};
