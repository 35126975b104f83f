#pragma once
// A clipped view onto a larger inner container that the player drags along one direction. The
// game adds content to `getInnerContainer()`. A drag that starts on a child widget takes the
// touch from it once it moves past a small threshold (the child hears CANCELED). Scrolls to an
// edge can be animated (optionally slowing down at the end) and report top, bottom, left and
// right events when the edge is reached. With bounce on, a drag may pull the content up to a
// quarter of the view past an edge (at half speed); on release it springs back.

#include <functional>

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class ScrollViewEventType { SCROLL_TO_TOP = 0, SCROLL_TO_BOTTOM = 1, SCROLL_TO_LEFT = 2, SCROLL_TO_RIGHT = 3, SCROLLING = 4 };

class ScrollView : public Widget {
 public:
  enum class Direction { VERTICAL, HORIZONTAL };
  using ScrollViewCallback = std::function<void(Ref* sender, ScrollViewEventType type)>;
  // How far (points, along the direction) a touch moves before the view takes it over.
  static constexpr float DRAG_THRESHOLD = 8;
  static constexpr float BOUNCE_BACK_SECONDS = 0.2f;

  static ScrollView* create();

  void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }

  // Re-attached if something removed it from the view.
  Panel* getInnerContainer();
  // Never smaller than the view.
  void setInnerContainerSize(const Size& size);
  Size getInnerContainerSize() const { return inner_->getContentSize(); }

  void scrollToTop(float seconds, bool attenuated);
  void scrollToBottom(float seconds, bool attenuated);
  void scrollToLeft(float seconds, bool attenuated);
  void scrollToRight(float seconds, bool attenuated);
  void jumpToTop() { scrollToTop(0, false); }
  void jumpToBottom() { scrollToBottom(0, false); }
  bool isAutoScrolling() const { return autoScrolling_; }
  bool isDragging() const { return dragging_; }

  // One handler; adding again replaces it.
  void addEventListener(ScrollViewCallback callback) { scrollCallback_ = std::move(callback); }

  void onEnter() override;
  void update(float dt) override;
  void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
  bool clipsChildren() const override { return true; }

 protected:
  ScrollView() = default;
  bool init() override;
  void onSizeChanged() override;
  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;
  Node* cloneChildTarget() override { return getInnerContainer(); }
  const Node* cloneChildSource() const override { return inner_.get(); }

  // The inner container's allowed offsets: from the last page (min) to the first (max).
  Vec2 minOffset() const;
  Vec2 maxOffset() const { return Vec2(0, 0); }
  // Clamped to the allowed offsets, or to the bounce range past them.
  void moveInnerTo(const Vec2& offset, bool overshoot = false);
  void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
  void sendScrollEvent(ScrollViewEventType type);
  // Drag steps shared by the view's own touches and those it takes from children.
  void dragBegan(const Vec2& location);
  void dragMoved(const Vec2& delta);
  virtual void dragEnded();
  // Called once an automatic scroll has arrived.
  virtual void autoScrollEnded() {}

  RefPtr<Panel> inner_;  // also a child
  Direction direction_ = Direction::VERTICAL;
  bool bounce_ = false;
  bool dragging_ = false;
  bool tracking_ = false;  // a touch that may turn into a drag
  Vec2 dragStart_;

 private:
  void reportEdges(const Vec2& before);

  ScrollViewCallback scrollCallback_;
  bool autoScrolling_ = false;
  bool autoAttenuated_ = false;
  float autoSeconds_ = 0;
  float autoElapsed_ = 0;
  Vec2 autoFrom_;
  Vec2 autoTo_;
};

}  // namespace engine
