/*
 * Carries a touch from the listener through the hit test, the enclosing widgets and the handler,
 * and copies and searches widget trees. touchId_ names the finger being followed from its start
 * until it ends, is cancelled or the widget exits; other fingers' later phases are dropped. The
 * parents hear a phase before the handler does, and may call cancelTouchForParent while they hear
 * it. From then on handedToParent_ keeps the handler silent for that touch, though the parents go
 * on receiving its phases.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Director.h"

namespace engine {

bool Widget::init() {
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
  return true;
}

void Widget::onEnter() {
  Node::onEnter();
  // Registered here: a removal with cleanup drops the listener, a later re-add restores it.
  registerListener();
}

void Widget::onExit() {
  // A touch cut short by the removal never ends here; the next entry starts clean.
  touchId_ = NO_TOUCH;
  if (highlighted_) setHighlighted(false);
  Node::onExit();
}

void Widget::registerListener() {
  // The listener may still be registered from an earlier entry, and it must not be added a second
  // time.
  if (isRunning() && !listener_->isRegistered()) {
    Director::getInstance().getTouchDispatcher().addListenerWithSceneGraphPriority(listener_.get(), this);
  }
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  listener_->setEnabled(enabled);
  if (!enabled && highlighted_) setHighlighted(false);
}

void Widget::setHighlighted(bool highlighted) {
  // Lets onPressStateChanged run on real changes only; onTouchMoved calls this for each move.
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  onPressStateChanged();
}

Widget* Widget::parentWidget() const {
  for (Node* n = getParent(); n; n = n->getParent()) {
    if (auto* widget = dynamic_cast<Widget*>(n)) return widget;
  }
  return nullptr;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  // Hidden now, though shown when the touch began: a release over it must not count.
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  const Vec2 local = convertToNodeSpace(worldPoint);
  if (!Rect(Vec2(), getContentSize()).containsPoint(local)) return false;
  // Each clipping ancestor is tested in its own space. A button scrolled half out of a list still
  // contains a point on its hidden half, but the list's rectangle does not, so the point misses.
  for (const Widget* view = parentWidget(); view; view = view->parentWidget()) {
    if (view->clipsChildren()) {
      const Vec2 inView = view->convertToNodeSpace(worldPoint);
      if (!Rect(Vec2(), view->getContentSize()).containsPoint(inView)) return false;
    }
  }
  return true;
}

void Widget::stretchOver(Node* picture, const Size& box) {
  picture->setAnchorPoint(Vec2());
  picture->setPosition(Vec2());
  const Size own = picture->getContentSize();
  // A 40 x 20 picture over a 100 x 60 box gets scales 2.5 and 3. A side of zero length keeps scale
  // 1, which avoids dividing by zero.
  picture->setScale(own.width > 0 ? box.width / own.width : 1, own.height > 0 ? box.height / own.height : 1);
}

void Widget::setContentSize(const Size& size) {
  // Set before onSizeChanged, because Text refits its label there and would replace the new size
  // with the label's own if the flag were still false.
  customSize_ = true;
  Node::setContentSize(size);
  onSizeChanged();
}

void Widget::dispatchToHandler(TouchEventType type) {
  if (!touchCallback_) return;
  // The handler may remove this widget from its parent; the extra reference keeps it alive until
  // the call returns.
  RefPtr<Widget> keepAlive(this);
  TouchEventCallback callback = touchCallback_;  // the handler may replace itself
  callback(this, type);
}

void Widget::reportToParents(TouchEventType type, Touch* touch) {
  if (Widget* parent = parentWidget()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  if (Widget* parent = parentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

bool Widget::onTouchBegan(Touch* touch) {
  if (!touchEnabled_ || !hitTest(touch->getLocation())) return false;
  // One finger at a time: a second one on the same widget passes to what lies beneath, unless
  // the widget holds back every finger over it (it then claims the second one and ignores it).
  if (touchId_ != NO_TOUCH) return blocksEveryTouch();
  RefPtr<Widget> keepAlive(this);
  touchId_ = touch->getId();
  // Reset before the parents are told, since one of them may take the touch during BEGAN itself;
  // the handler then hears CANCELED and no BEGAN.
  handedToParent_ = false;
  setHighlighted(true);
  reportToParents(TouchEventType::BEGAN, touch);
  if (!handedToParent_) dispatchToHandler(TouchEventType::BEGAN);
  // The touch is claimed even if a parent took it: its moves still arrive here, and this widget
  // passes them on to the parents.
  return true;
}

void Widget::onTouchMoved(Touch* touch) {
  if (touch->getId() != touchId_) return;
  RefPtr<Widget> keepAlive(this);
  reportToParents(TouchEventType::MOVED, touch);
  // Checked after the report, so a view that has taken the touch keeps getting its moves while the
  // highlight and handler here stay untouched.
  if (handedToParent_) return;
  setHighlighted(hitTest(touch->getLocation()));
  dispatchToHandler(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
  if (touch->getId() != touchId_) return;
  RefPtr<Widget> keepAlive(this);
  // Stored first, so that the parents and the handler can already read the end position.
  touchEndPosition_ = touch->getLocation();
  touchId_ = NO_TOUCH;
  reportToParents(TouchEventType::ENDED, touch);
  if (handedToParent_) return;
  // Must be read before the highlight is cleared below. The point is tested again because the
  // widget may have moved or been hidden since the last move; a release outside it reaches the
  // handler as CANCELED.
  bool inside = highlighted_ && hitTest(touch->getLocation());
  setHighlighted(false);
  dispatchToHandler(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch) {
  if (touch->getId() != touchId_) return;
  RefPtr<Widget> keepAlive(this);
  touchEndPosition_ = touch->getLocation();
  touchId_ = NO_TOUCH;
  reportToParents(TouchEventType::CANCELED, touch);
  if (handedToParent_) return;
  setHighlighted(false);
  dispatchToHandler(TouchEventType::CANCELED);
}

void Widget::cancelTouchForParent() {
  // Repeated calls during one touch send a single CANCELED. The flag stays set until the next
  // claimed onTouchBegan clears it.
  if (handedToParent_) return;
  handedToParent_ = true;
  setHighlighted(false);
  dispatchToHandler(TouchEventType::CANCELED);
}

void Widget::copyProperties(const Widget* source) {
  setName(source->getName());
  setTag(source->getTag());
  setPosition(source->getPosition());
  setAnchorPoint(source->getAnchorPoint());
  // A size that merely follows the content is left out: setting it would mark the copy's size as
  // custom and freeze it.
  if (source->customSize_) setContentSize(source->getContentSize());
  setScaleX(source->getScaleX());
  setScaleY(source->getScaleY());
  setRotation(source->getRotation());
  setLocalZOrder(source->getLocalZOrder());
  setVisible(source->isVisible());
  setOpacity(source->getOpacity());
  setColor(source->getColor());
  setCascadeOpacityEnabled(source->isCascadeOpacityEnabled());
  setCascadeColorEnabled(source->isCascadeColorEnabled());
  setTouchEnabled(source->isTouchEnabled());
  touchCallback_ = source->touchCallback_;
}

Widget* Widget::clone() const {
  Widget* copy = createCloneInstance();
  if (!copy) return nullptr;
  copy->copyProperties(this);
  copy->copySpecialProperties(this);
  const Node* source = cloneChildSource();
  Node* target = copy->cloneChildTarget();
  // Nodes that are not widgets are skipped, as a kind makes its own in init: a cloned Text already
  // has its label and would otherwise get a second one.
  for (Node* child : source ? source->getChildren() : Vector<Node*>()) {
    if (const auto* widget = dynamic_cast<const Widget*>(child)) {
      if (Widget* childCopy = widget->clone()) target->addChild(childCopy, widget->getLocalZOrder(), widget->getTag());
    }
  }
  return copy;
}

namespace {

// `matches` tests the node before the far dearer test of its type: the HUD looks its widgets up
// every frame in a tree of many nodes.
template <class Matches>
Widget* findFirst(Node* root, const Matches& matches) {
  if (!root) return nullptr;
  if (matches(*root)) {
    if (auto* widget = dynamic_cast<Widget*>(root)) return widget;
  }
  // Also reached when a plain node matches: it is no widget, so the search goes on below it.
  for (Node* child : root->getChildren()) {
    if (Widget* found = findFirst(child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

Widget* Widget::findByName(Node* root, const std::string& name) {
  return findFirst(root, [&name](const Node& node) { return node.getName() == name; });
}

Widget* Widget::findByTag(Node* root, int tag) {
  return findFirst(root, [tag](const Node& node) { return node.getTag() == tag; });
}

}  // namespace engine
