#pragma once
// For the HUD, exit and box tests: a battle room of chapter 1 built as the game builds it (the
// player's collections made as the town makes them, so the skill icons exist), with a fake lead
// hero that records every command the HUD sends and answers a body box for the exits' contact
// tests. The fake lead stands on the map as a plain node in the real lead's place.

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/hud/LeadHeroControls.h"
#include "engine/scene/Node.h"

class GameControlUILayer;

namespace battletest {

class FakeLead : public LeadHeroControls {
 public:
  void moveSlidingLeftBegan() override { calls.push_back("moveLeftBegan"); }
  void moveSlidingRightBegan() override { calls.push_back("moveRightBegan"); }
  void moveSlidingLeftMoved() override { calls.push_back("moveLeftMoved"); }
  void moveSlidingRightMoved() override { calls.push_back("moveRightMoved"); }
  void moveSlidingEnded() override { calls.push_back("moveEnded"); }
  void strikeSlidingLeft() override { calls.push_back("strikeLeft"); }
  void strikeSlidingRight() override { calls.push_back("strikeRight"); }
  void strikeSlidingUp() override { calls.push_back("strikeUp"); }
  void strikeSlidingDown() override { calls.push_back("strikeDown"); }
  void strikeSlidingEnded() override { calls.push_back("strikeEnded"); }
  void heroBunshin() override { calls.push_back("heroBunshin"); }
  // A 40 x 90 body standing on the position.
  engine::Rect getBlockCollision(const engine::Vec2& position) const override {
    return engine::Rect(position.x - 20, position.y, 40, 90);
  }

  std::vector<std::string> calls;
};

class HudFixture : public BattleFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds room `room` of chapter 1 stage 1 at normal; fails the test when it cannot.
  void enterStageRoom(int room);
  GameControlUILayer* hud() const;
  // The fake lead's node on the room map (made by enterStageRoom).
  engine::Node* leadNode() const;
  // Children of the HUD with that tag.
  int hudChildren(int tag) const;
  // The calls since the last look, and forgets them.
  std::vector<std::string> takeCalls();

  FakeLead lead_;
};

}  // namespace battletest
