#pragma once
// A one-shot combat effect of the monster subsystem (its Effect, the armature "ef%02d" of an id)
// as the battle world's services place it: hit slashes and circles, jump dust, spawn puffs and
// speed lines. The effect removes itself when it has played; the services only turn it.

#include "engine/scene/Node.h"

class CombatEffect : public engine::Node {
 public:
  // Mode 0 turns the effect to a random angle; another mode leaves it unturned.
  virtual void setEffect01RotationMode(int mode) = 0;
  // Facing 0 mirrors it; mode 1 and 2 tilt it one way or the other, 0 not at all.
  virtual void setEffect04RotationMode(int mode, int facing) = 0;
};
