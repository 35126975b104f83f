#pragma once
// Base of every widget of a layout file: a node with a name and tag from the file, a touch
// switch, one replaceable touch handler that hears BEGAN, MOVED, ENDED and CANCELED, and a deep
// clone. Hit tests use the widget's rectangle under all ancestor transforms, clipped by any
// enclosing scroll view. Hidden widgets (or under a hidden ancestor) and touch-disabled ones
// neither react nor swallow; opacity 0 does not block.
//
// A widget inside a scroll, list or page view reports each of its touch phases to those views
// first (`interceptTouchEvent`), so a list knows the selected item before the item's button
// hears ENDED, and a scroll that starts dragging can take the touch (the child hears CANCELED).

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchListener.h"

namespace engine {

enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };

class Widget : public Node {
 public:
  using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;

  // One handler per widget; adding again replaces it. The sender is the widget.
  void addTouchEventListener(TouchEventCallback callback) { touchCallback_ = std::move(callback); }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Whether a claimed touch is inside the widget now (buttons show their pressed picture).
  bool isHighlighted() const { return highlighted_; }

  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

  // The widget's rectangle under every ancestor transform, and inside every enclosing view that
  // clips (scroll, list and page views). A hidden widget, or one under a hidden ancestor, is hit
  // nowhere.
  bool hitTest(const Vec2& worldPoint) const;

  // Hands the claimed touch over to an enclosing view: this widget hears CANCELED now and
  // nothing more of that touch.
  void cancelTouchForParent();

  // A deep copy of this widget and its widget descendants (other nodes are not copied), with
  // the same handler; not attached to any parent.
  Widget* clone() const;

  // Depth-first, first match, case-sensitive; the node itself included. Searches every child
  // node, so widgets inside scroll views and list items are found.
  static Widget* findByName(Node* root, const std::string& name);
  static Widget* findByTag(Node* root, int tag);

  void onEnter() override;
  void onExit() override;
  // A size set here is kept: kinds that follow their content (pictures, text) stretch or
  // centre it in this size instead.
  void setContentSize(const Size& size) override;

  // Called on each enclosing widget, innermost first, before the sender's handler hears the
  // phase. The default passes it on outwards.
  virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

 protected:
  Widget() : Node(DrawKind::Nothing) {}
  bool init() override;

  // Hooks for the kinds: a press changes the look, a claimed touch starts or ends.
  virtual void onPressStateChanged() {}
  virtual bool onTouchBegan(Touch* touch);
  virtual void onTouchMoved(Touch* touch);
  virtual void onTouchEnded(Touch* touch);
  virtual void onTouchCancelled(Touch* touch);
  // Whether, while following one finger, the widget also claims (and ignores) the other fingers
  // that land on it rather than letting them pass beneath.
  virtual bool blocksEveryTouch() const { return false; }

  // Clone support: a new empty widget of the same kind, then its kind's own properties.
  virtual Widget* createCloneInstance() const = 0;
  virtual void copySpecialProperties(const Widget* /*source*/) {}
  // Where a clone takes and puts the copies of this widget's children (views use their inner
  // container); a null source copies no children.
  virtual Node* cloneChildTarget() { return this; }
  virtual const Node* cloneChildSource() const { return this; }

  // Scales a picture (anchored at its lower-left corner) so that it covers the box.
  static void stretchOver(Node* picture, const Size& box);
  // The content size as the layout file or the game set it; kinds that follow their content
  // (pictures, text) keep this one once it is set.
  bool hasCustomSize() const { return customSize_; }
  // For the kinds themselves: follow the content without marking the size as custom.
  void adaptContentSize(const Size& size) { Node::setContentSize(size); }
  virtual void onSizeChanged() {}

  void dispatchToHandler(TouchEventType type);
  void setHighlighted(bool highlighted);
  Widget* parentWidget() const;

 private:
  void copyProperties(const Widget* source);
  void registerListener();
  void reportToParents(TouchEventType type, Touch* touch);

  TouchEventCallback touchCallback_;
  RefPtr<TouchListener> listener_;
  bool touchEnabled_ = false;
  bool highlighted_ = false;
  bool handedToParent_ = false;  // for the current touch
  int touchId_ = NO_TOUCH;        // the one finger the widget follows
  static constexpr int NO_TOUCH = -1;
  bool customSize_ = false;
  Vec2 touchEndPosition_;
};

}  // namespace engine
