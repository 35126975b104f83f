#pragma once
// What the battle HUD and the room exits ask of the lead hero: the touch commands of the pad and
// the action area, the transformation, and the hero's body for contact tests. The hero decides
// whether it acts on a command. The lead of the running room is found through the installed
// finder; without one, or while it finds none, commands go nowhere and nothing touches an exit.

#include <functional>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

class LeadHeroControls {
 public:
  virtual ~LeadHeroControls() = default;

  virtual void moveSlidingLeftBegan() = 0;
  virtual void moveSlidingRightBegan() = 0;
  virtual void moveSlidingLeftMoved() = 0;
  virtual void moveSlidingRightMoved() = 0;
  virtual void moveSlidingEnded() = 0;
  virtual void strikeSlidingLeft() = 0;
  virtual void strikeSlidingRight() = 0;
  virtual void strikeSlidingUp() = 0;
  virtual void strikeSlidingDown() = 0;
  virtual void strikeSlidingEnded() = 0;
  virtual void heroBunshin() = 0;
  // The display box of the hero's "block" bone placed at position, mirrored by its facing.
  virtual engine::Rect getBlockCollision(const engine::Vec2& position) const = 0;

  // The finder returns the lead of the running room, or null while there is none.
  using Finder = std::function<LeadHeroControls*()>;
  static void setFinder(Finder finder);
  // The lead hero now; null when no finder is installed or it finds none.
  static LeadHeroControls* find();
};
