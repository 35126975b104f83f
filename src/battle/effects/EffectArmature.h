#pragma once
// The armature of a battle effect node: made by name, checked for the animation it is to play,
// and logged once per missing name so that a room full of effects does not flood the log.

#include <string>

#include "engine/armature/Armature.h"

class EffectArmature {
 public:
  EffectArmature() = delete;

  // The armature, or null (logged the first time for that name and animation) when no loaded
  // file holds it or it has no such animation.
  static engine::Armature* create(const std::string& name, const std::string& animation);
  // Adds the armature to `owner` at its origin and plays the animation, reporting its events to
  // `onEvent`.
  static void play(engine::Node* owner, engine::Armature* armature, const std::string& animation,
                   engine::MovementEventCallback onEvent);
};
