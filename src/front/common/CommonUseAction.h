#pragma once
// The feel of every menu button and window: a button shrinks when pressed and springs back when
// released or cancelled, a window pops open or shrinks away. Each animation may end in a call
// to a member of the window that started it, which is how a window acts only after its button's
// release animation has played. Used by every menu screen and window.
//
// Scales are given relative to the node's rest scale s: a step to k per cent means
// s + s * k / 100, computed in single precision.

#include <functional>
#include <type_traits>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {
class Node;
}  // namespace engine

class CommonUseAction {
 public:
  CommonUseAction() = delete;

  // The call-back at the end of an animation: selector called on target. A null target or a
  // null selector means none. With repeat set the animation loops forever after a 2 s pause
  // and never calls back.
  template <class T>
  using Selector = std::type_identity_t<void (T::*)()>;

  template <class T>
  static void buttonBeganAction(engine::Node* node, T* target, Selector<T> selector, bool repeat, float scale) {
    runButtonSteps(node, pressSteps(scale), callBack(target, selector), repeat);
  }
  template <class T>
  static void buttonEndedAction(engine::Node* node, T* target, Selector<T> selector, bool repeat, float scale) {
    runButtonSteps(node, releaseSteps(scale), callBack(target, selector), repeat);
  }
  // The same movement as the release.
  template <class T>
  static void buttonCanceledAction(engine::Node* node, T* target, Selector<T> selector, bool repeat, float scale) {
    runButtonSteps(node, releaseSteps(scale), callBack(target, selector), repeat);
  }
  // Two squash-and-stretch wobbles.
  template <class T>
  static void buttonAction(engine::Node* node, T* target, Selector<T> selector, bool repeat, float scale) {
    runButtonSteps(node, wobbleSteps(scale), callBack(target, selector), repeat);
  }
  template <class T>
  static void buttonTrembleAction(engine::Node* node, T* target, Selector<T> selector, bool repeat, float scale) {
    runButtonSteps(node, trembleSteps(scale), callBack(target, selector), repeat);
  }

  // Starts at scale 0.1 and opacity 0; fades in over 0.6 s while it overshoots and settles at
  // the rest scale within 0.2 s, then calls back.
  template <class T>
  static void openWindowTrembleAction(engine::Node* node, T* target, Selector<T> selector, float scale) {
    runOpenWindow(node, callBack(target, selector), scale);
  }
  // Fades out over 0.3 s while it swells, pauses and shrinks to 1% of the rest scale; calls
  // back when the shrinking ends.
  template <class T>
  static void closeWindowTrembleAction(engine::Node* node, T* target, Selector<T> selector, float scale) {
    runCloseWindow(node, callBack(target, selector), scale);
  }

  // s + s * percent / 100 in single precision.
  static float scaledBy(float scale, float percent);

 private:
  // The target retained for as long as the animation can still call it.
  struct CallBack {
    engine::Ref* target = nullptr;
    std::function<void()> call;
  };

  template <class T>
  static CallBack callBack(T* target, Selector<T> selector) {
    static_assert(std::is_base_of_v<engine::Ref, T>, "call-back targets are engine objects");
    if (target == nullptr || selector == nullptr) return {};
    return {target, [target, selector] { (target->*selector)(); }};
  }

  using Steps = engine::Vector<engine::FiniteTimeAction*>;
  static Steps pressSteps(float scale);
  static Steps releaseSteps(float scale);
  static Steps wobbleSteps(float scale);
  static Steps trembleSteps(float scale);
  static void runButtonSteps(engine::Node* node, Steps steps, const CallBack& callBack, bool repeat);
  static void runOpenWindow(engine::Node* node, const CallBack& callBack, float scale);
  static void runCloseWindow(engine::Node* node, const CallBack& callBack, float scale);
  static engine::FiniteTimeAction* callBackAction(const CallBack& callBack);
};
