/*
 * Scrolls by moving an inner panel whose lower left corner is kept between minOffset and 0, or a
 * little beyond while bouncing. y rises upwards, so minOffset().y shows the top of the content and
 * 0 the bottom. Touches on the view itself come through the onTouch methods, those on widgets
 * inside it through interceptTouchEvent, and both feed dragBegan, dragMoved and dragEnded. Timed
 * scrolls, the spring-back included, are set up by startAutoScroll and advanced by update. Drags
 * and timed scrolls both move the panel through moveInnerTo, which clamps the offset.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView* ScrollView::create() {
  ScrollView* view = new ScrollView();
  return autoreleasedOrNull(view, view->init());
}

bool ScrollView::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2());
  setTouchEnabled(true);
  // Made during init since the size and direction methods use inner_ without a null test.
  inner_ = Panel::create();
  addChild(inner_.get());
  return true;
}

void ScrollView::onEnter() {
  Widget::onEnter();
  scheduleUpdate();
}

Panel* ScrollView::getInnerContainer() {
  // The container is put back if something took it out or moved it to another parent.
  if (inner_->getParent() != this) {
    if (inner_->getParent()) inner_->removeFromParentAndCleanup(false);
    addChild(inner_.get());
  }
  return inner_.get();
}

void ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  // Moving to the same place applies the new direction's rule for the other axis.
  moveInnerTo(inner_->getPosition());
}

void ScrollView::onSizeChanged() { setInnerContainerSize(inner_->getContentSize()); }

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size view = getContentSize();
  // Keeps the distance from the top, so content seen at the top stays there.
  const float fromTop = inner_->getContentSize().height + inner_->getPositionY();
  // Never smaller than the view, which keeps minOffset at or below 0. In a view 200 high, a
  // container 500 high at -300 has its top at 200; grown to 800 it goes to -600, with the top
  // still at 200.
  inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
  moveInnerTo(Vec2(inner_->getPositionX(), fromTop - inner_->getContentSize().height));
}

Vec2 ScrollView::minOffset() const {
  const Size view = getContentSize();
  const Size inner = inner_->getContentSize();
  return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

void ScrollView::moveInnerTo(const Vec2& offset, bool overshoot) {
  const Vec2 low = minOffset();
  const Size view = getContentSize();
  const float slackX = overshoot ? view.width / 4 : 0;
  const float slackY = overshoot ? view.height / 4 : 0;
  // With a view 200 high and low.y at -300, y stays in -300..0, or in -350..50 with overshoot.
  Vec2 clamped(std::clamp(offset.x, low.x - slackX, slackX), std::clamp(offset.y, low.y - slackY, slackY));
  if (direction_ == Direction::VERTICAL) clamped.x = 0;
  if (direction_ == Direction::HORIZONTAL) clamped.y = low.y;  // top-aligned
  // The offset is that of the lower left corner, so the anchor must be 0, 0 whatever was set on
  // the container.
  inner_->setAnchorPoint(Vec2());
  inner_->setPosition(clamped);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) { startAutoScroll(Vec2(inner_->getPositionX(), minOffset().y), seconds, attenuated); }
void ScrollView::scrollToBottom(float seconds, bool attenuated) { startAutoScroll(Vec2(inner_->getPositionX(), 0), seconds, attenuated); }
void ScrollView::scrollToLeft(float seconds, bool attenuated) { startAutoScroll(Vec2(0, inner_->getPositionY()), seconds, attenuated); }
void ScrollView::scrollToRight(float seconds, bool attenuated) {
  startAutoScroll(Vec2(minOffset().x, inner_->getPositionY()), seconds, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
  autoFrom_ = inner_->getPosition();
  autoTo_ = target;
  autoSeconds_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  autoElapsed_ = 0;
  autoAttenuated_ = attenuated;
  autoScrolling_ = true;
  // No frame is awaited: update(0) makes the whole move now and sends its events.
  if (autoSeconds_ == 0) update(0);
}

void ScrollView::update(float dt) {
  if (!autoScrolling_) return;
  autoElapsed_ += std::max(0.0f, dt);
  // Frames of 1/60 s add up a hair short of whole seconds; a scroll of 2 s ends on frame 120.
  float t = autoSeconds_ > 0 && autoElapsed_ + 1e-4f < autoSeconds_ ? autoElapsed_ / autoSeconds_ : 1.0f;
  // Attenuated scrolls slow down towards the end.
  const float eased = autoAttenuated_ ? 1 - (1 - t) * (1 - t) : t;
  const Vec2 before = inner_->getPosition();
  // An attenuated scroll halfway through its time has eased at 0.75, so from 0 to -300 it stands
  // at -225.
  moveInnerTo(autoFrom_ + (autoTo_ - autoFrom_) * eased, true);  // a spring-back starts past the edge
  // Cleared before the events, so a handler may start another scroll; the flag is then set again,
  // and autoScrollEnded is not called for this one.
  if (t >= 1) autoScrolling_ = false;
  RefPtr<ScrollView> keepAlive(this);
  if (!(inner_->getPosition() == before)) sendScrollEvent(ScrollViewEventType::SCROLLING);
  reportEdges(before);
  if (!autoScrolling_) autoScrollEnded();
}

void ScrollView::reportEdges(const Vec2& before) {
  const Vec2 now = inner_->getPosition();
  const Vec2 low = minOffset();
  if (now == before) return;
  // An edge is reported when the content arrives at it (or past it, bouncing), not while it stays.
  if (direction_ == Direction::VERTICAL) {
    // Going from -5 to 0 or 3 reports the bottom; going on from 3 to 8 does not.
    if (now.y >= 0 && before.y < 0) sendScrollEvent(ScrollViewEventType::SCROLL_TO_BOTTOM);
    if (now.y <= low.y && before.y > low.y) sendScrollEvent(ScrollViewEventType::SCROLL_TO_TOP);
  } else {
    if (now.x >= 0 && before.x < 0) sendScrollEvent(ScrollViewEventType::SCROLL_TO_LEFT);
    if (now.x <= low.x && before.x > low.x) sendScrollEvent(ScrollViewEventType::SCROLL_TO_RIGHT);
  }
}

void ScrollView::sendScrollEvent(ScrollViewEventType type) {
  if (!scrollCallback_) return;
  // Copied, as the handler may replace scrollCallback_ while it runs.
  ScrollViewCallback callback = scrollCallback_;
  callback(this, type);
}

void ScrollView::dragBegan(const Vec2& location) {
  tracking_ = true;
  dragging_ = false;
  dragStart_ = location;
  // A new touch stops a timed scroll where it is.
  autoScrolling_ = false;
}

void ScrollView::dragMoved(const Vec2& delta) {
  const Vec2 before = inner_->getPosition();
  Vec2 along = direction_ == Direction::VERTICAL ? Vec2(0, delta.y) : Vec2(delta.x, 0);
  const Vec2 low = minOffset();
  const bool outside = before.x > 0 || before.y > 0 || before.x < low.x || before.y < low.y;
  // A delta of 20 that starts past the edge moves the content by 10.
  if (bounce_ && outside) along = along * 0.5f;  // resistance past the edge
  moveInnerTo(before + along, bounce_);
  if (!(inner_->getPosition() == before)) sendScrollEvent(ScrollViewEventType::SCROLLING);
  reportEdges(before);
}

void ScrollView::dragEnded() {
  tracking_ = false;
  dragging_ = false;
  const Vec2 now = inner_->getPosition();
  const Vec2 low = minOffset();
  const Vec2 inside(std::clamp(now.x, low.x, 0.0f), std::clamp(now.y, low.y, 0.0f));
  if (!(inside == now)) startAutoScroll(inside, BOUNCE_BACK_SECONDS, true);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  RefPtr<ScrollView> keepAlive(this);
  if (isTouchEnabled()) {
    switch (type) {
      case TouchEventType::BEGAN:
        dragBegan(touch->getLocation());
        break;
      case TouchEventType::MOVED:
        if (tracking_ && !dragging_) {
          const Vec2 moved = touch->getLocation() - dragStart_;
          const float distance = direction_ == Direction::VERTICAL ? std::fabs(moved.y) : std::fabs(moved.x);
          // Only distance along the direction counts, so a sideways move leaves the press with the
          // touched widget.
          if (distance > DRAG_THRESHOLD) {
            dragging_ = true;
            sender->cancelTouchForParent();
          }
        }
        // The event that crosses the threshold moves the content too, by its own delta and not the
        // distance since the start.
        if (dragging_) dragMoved(touch->getDelta());
        break;
      case TouchEventType::ENDED:
      case TouchEventType::CANCELED:
        if (tracking_) dragEnded();
        break;
    }
  }
  Widget::interceptTouchEvent(type, sender, touch);
}

bool ScrollView::onTouchBegan(Touch* touch) {
  if (!Widget::onTouchBegan(touch)) return false;
  dragBegan(touch->getLocation());
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  Widget::onTouchMoved(touch);
  if (!tracking_) return;
  // No threshold here: the touch is the view's own, with no inner widget's press to spare, so the
  // first move drags.
  dragging_ = true;
  dragMoved(touch->getDelta());
}

void ScrollView::onTouchEnded(Touch* touch) {
  Widget::onTouchEnded(touch);
  if (tracking_) dragEnded();
}

void ScrollView::onTouchCancelled(Touch* touch) {
  Widget::onTouchCancelled(touch);
  if (tracking_) dragEnded();
}

void ScrollView::copySpecialProperties(const Widget* source) {
  const auto* view = static_cast<const ScrollView*>(source);
  direction_ = view->direction_;
  bounce_ = view->bounce_;
  scrollCallback_ = view->scrollCallback_;
  // Direction, then size, then position: the move is clamped by the first two.
  setInnerContainerSize(view->inner_->getContentSize());
  moveInnerTo(view->inner_->getPosition());
}

}  // namespace engine
