/*
 * Turns a seeded random sequence into touch gestures and plays them one frame at a time. When the
 * last plan is used up and its pause is over, a new gesture is written as a list of events stamped
 * with frame numbers; later calls send the events as they fall due. The list must stay in frame
 * order, because playback walks it with a single index and the next pause is counted from its last
 * event. A separate list of fingers that are down keeps the touches sent to the host consistent.
 */
#include "runner/SoakInput.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float SCREEN_WIDTH = 800;
constexpr float SCREEN_HEIGHT = 480;
// Finger 0 drives the pad and the action area; finger 1 presses buttons meanwhile.
constexpr int MAIN_FINGER = 0;
constexpr int SECOND_FINGER = 1;

// planGesture() rolls 0 to 99 and leaves the background trip to its last branch, so a sum other
// than 100 would silently change that share.
static_assert(SoakInput::total(SoakInput::MENU_SHARES) == 100 && SoakInput::total(SoakInput::BATTLE_SHARES) == 100);

}  // namespace

void SoakInput::collectTappable(engine::Node* root, const std::function<bool(engine::Widget*)>& wanted,
                                std::vector<engine::Vec2>& out) {
  // A hidden node ends the walk here, which also rules out its whole subtree.
  if (!root->isVisible()) return;
  if (auto* widget = dynamic_cast<engine::Widget*>(root); widget != nullptr && widget->isTouchEnabled() && wanted(widget)) {
    const engine::Size& size = widget->getContentSize();
    const engine::Vec2 middle = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    if (middle.x >= 0 && middle.x < SCREEN_WIDTH && middle.y >= 0 && middle.y < SCREEN_HEIGHT &&
        widget->hitTest(middle)) {
      out.push_back(middle);
    }
  }
  // Children are visited even if their parent was refused, so buttons inside a panel are still
  // found.
  for (engine::Node* child : root->getChildren()) collectTappable(child, wanted, out);
}

SoakInput::SoakInput(uint32_t seed) : random_(seed) {}

std::vector<engine::Vec2> SoakInput::buttonsOnScreen(engine::Node* root) {
  std::vector<engine::Vec2> buttons;
  if (root == nullptr) return buttons;
  collectTappable(
      root,
      [](engine::Widget* widget) {
        return dynamic_cast<engine::Panel*>(widget) == nullptr && dynamic_cast<engine::ScrollView*>(widget) == nullptr;
      },
      buttons);
  return buttons;
}

// The list must not be empty, as below(0) would divide by zero. With two buttons the last one is
// picked three times in four.
engine::Vec2 SoakInput::pickButton(const std::vector<engine::Vec2>& buttons) {
  // The buttons come in drawing order: the later of two picks favours the window on top, whose
  // buttons are the ones a tap reaches (and among them the one that closes it).
  const int count = static_cast<int>(buttons.size());
  return buttons[static_cast<size_t>(std::max(below(count), below(count)))];
}

// Braces evaluate from left to right, so x is drawn before y on every compiler.
engine::Vec2 SoakInput::anywhere() { return {between(0, SCREEN_WIDTH - 1), between(0, SCREEN_HEIGHT - 1)}; }

void SoakInput::add(uint64_t frame, engine::ScriptEvent::Kind kind, int finger, engine::Vec2 point) {
  engine::ScriptEvent event;
  event.frame = frame;
  event.kind = kind;
  event.touchId = finger;
  event.x = point.x;
  event.y = point.y;
  planned_.push_back(event);
}

void SoakInput::planTap(engine::Vec2 point, int finger, uint64_t at) {
  add(at, engine::ScriptEvent::Kind::Down, finger, point);
  // The finger lifts 1 to 3 frames after it lands, so the game runs at least one frame with it
  // down.
  add(at + 1 + static_cast<uint64_t>(below(3)), engine::ScriptEvent::Kind::Up, finger, point);
}

void SoakInput::planSwipe(uint64_t at) {
  const engine::Vec2 from = anywhere();
  const engine::Vec2 to = anywhere();
  const int steps = 2 + below(18);
  add(at, engine::ScriptEvent::Kind::Down, MAIN_FINGER, from);
  for (int i = 1; i <= steps; ++i) {
    // t ends at exactly 1, so the last move lands on the target. With 4 steps from x 100 to 500
    // the moves go to 200, 300, 400 and 500, and the finger lifts one frame later.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    add(at + static_cast<uint64_t>(i), engine::ScriptEvent::Kind::Move, MAIN_FINGER,
        engine::Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
  }
  add(at + static_cast<uint64_t>(steps) + 1, engine::ScriptEvent::Kind::Up, MAIN_FINGER, to);
}

void SoakInput::planPadHold(uint64_t at, const std::vector<engine::Vec2>& buttons) {
  // Each draw in its own statement: argument order is up to the compiler, and a seed must give
  // the same run whichever built it.
  const float startY = between(0, SCREEN_HEIGHT - 1);
  engine::Vec2 point(between(0, PAD_RIGHT_EDGE - 1), startY);
  // The hold lasts 10 to 119 frames. Its moves come 1 to 4 frames apart and are clamped, so the
  // finger stays within the pad's area.
  const uint64_t length = 10 + static_cast<uint64_t>(below(110));
  add(at, engine::ScriptEvent::Kind::Down, MAIN_FINGER, point);
  for (uint64_t t = 1; t < length; t += 1 + static_cast<uint64_t>(below(4))) {
    point.x = std::clamp(point.x + between(-40, 40), 0.0f, PAD_RIGHT_EDGE - 1);
    point.y = std::clamp(point.y + between(-40, 40), 0.0f, SCREEN_HEIGHT - 1);
    add(at + t, engine::ScriptEvent::Kind::Move, MAIN_FINGER, point);
  }
  add(at + length, engine::ScriptEvent::Kind::Up, MAIN_FINGER, point);
  // Attacks, jumps and skills while walking.
  for (int presses = below(4); presses > 0 && !buttons.empty(); --presses) {
    // The margin of 4 leaves room for the longest tap. In a hold of 10 frames a press starts at
    // frame 1 to 6 and ends by 9, so the pad's release remains the last event of the plan.
    const uint64_t pressAt = at + 1 + static_cast<uint64_t>(below(static_cast<int>(length) - 4));
    planTap(pickButton(buttons), SECOND_FINGER, pressAt);
  }
  // The presses fall inside the hold: the plan is played in frame order.
  std::stable_sort(planned_.begin(), planned_.end(),
                   [](const engine::ScriptEvent& a, const engine::ScriptEvent& b) { return a.frame < b.frame; });
}

void SoakInput::planGesture(const ButtonFinder& buttons, const ButtonFinder& onward) {
  planned_.clear();
  next_ = 0;
  const uint64_t at = frame_;
  const GestureShares& shares = inBattle_ ? BATTLE_SHARES : MENU_SHARES;
  // The roll is reduced by one share after another until it drops below zero. In a menu a 50
  // becomes 16, then 6, then -10, which is a tap anywhere.
  int roll = below(100);
  if ((roll -= shares.buttonTap) < 0) {
    const std::vector<engine::Vec2> targets = buttons();
    planTap(targets.empty() ? anywhere() : pickButton(targets), MAIN_FINGER, at);
  } else if ((roll -= shares.onwardTap) < 0) {
    // Falls back to all buttons, then to a random point. The pick here is even, without the lean
    // towards later buttons.
    std::vector<engine::Vec2> targets = onward();
    if (targets.empty()) targets = buttons();
    planTap(targets.empty() ? anywhere() : targets[static_cast<size_t>(below(static_cast<int>(targets.size())))],
            MAIN_FINGER, at);
  } else if ((roll -= shares.anyTap) < 0) {
    planTap(anywhere(), MAIN_FINGER, at);
  } else if ((roll -= shares.swipe) < 0) {
    planSwipe(at);
  } else if ((roll -= shares.padHold) < 0) {
    planPadHold(at, buttons());
  } else if ((roll -= shares.idle) < 0) {
    // Idling leaves the plan empty, so it sets its own pause of 1 to 120 frames and returns before
    // planned_.back() is read.
    nextGestureFrame_ = at + 1 + static_cast<uint64_t>(below(120));
    return;
  } else {
    add(at, engine::ScriptEvent::Kind::Background);
    add(at + 1 + static_cast<uint64_t>(below(30)), engine::ScriptEvent::Kind::Foreground);
  }
  nextGestureFrame_ = planned_.back().frame + 1 + static_cast<uint64_t>(below(20));
}

void SoakInput::beforeFrame(engine::ShellHost& host, const ButtonFinder& buttons, const ButtonFinder& onward) {
  // A gesture planned now starts at this frame, so the loop below sends its first event in the
  // same call.
  if (next_ == planned_.size() && frame_ >= nextGestureFrame_) planGesture(buttons, onward);
  for (; next_ < planned_.size() && planned_[next_].frame <= frame_; ++next_) {
    const engine::ScriptEvent& event = planned_[next_];
    const int finger = event.touchId;
    // Looked up afresh for each event, since an earlier one in the same frame may have changed the
    // list.
    const bool down = std::find(fingersDown_.begin(), fingersDown_.end(), finger) != fingersDown_.end();
    switch (event.kind) {
      case engine::ScriptEvent::Kind::Down:
        // A finger already down (overlapping presses of the second finger) stays down.
        if (down) break;
        fingersDown_.push_back(finger);
        host.touchDown(finger, event.x, event.y);
        break;
      case engine::ScriptEvent::Kind::Move:
        if (down) host.touchMove(finger, event.x, event.y);
        break;
      case engine::ScriptEvent::Kind::Up:
        // With presses at frames 10 to 13 and 11 to 12, the release at 12 lifts the finger and the
        // one at 13 is dropped here.
        if (!down) break;
        std::erase(fingersDown_, finger);
        host.touchUp(finger, event.x, event.y);
        break;
      case engine::ScriptEvent::Kind::Background:
        inBackground_ = true;
        host.enterBackground();
        break;
      case engine::ScriptEvent::Kind::Foreground:
        inBackground_ = false;
        host.enterForeground();
        break;
      default:
        break;
    }
  }
  // Planned frames are measured on this counter, so the method has to be called once per frame.
  ++frame_;
}

// The unplayed rest of the plan is dropped, so releases and a return to the foreground still
// waiting in it are sent here instead.
void SoakInput::finish(engine::ShellHost& host) {
  for (int finger : fingersDown_) host.touchUp(finger, 0, 0);
  fingersDown_.clear();
  if (inBackground_) host.enterForeground();
  inBackground_ = false;
  planned_.clear();
  next_ = 0;
}
