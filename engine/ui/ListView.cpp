/*
 * Keeps items twice, in order in items_ and as children of the inner container; the editing
 * methods change both and mark the layout as stale. refreshView then measures the items, sizes the
 * inner container and places its children, whether run from onEnter, update or a direct call. A
 * touch inside an item is traced up to the item's index and selects it before ScrollView treats it
 * as a possible drag.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

ListView* ListView::create() {
  ListView* view = new ListView();
  return autoreleasedOrNull(view, view->init());
}

// Null clears the model, after which the default item calls do nothing.
void ListView::setItemModel(Widget* model) { model_ = model ? model->clone() : nullptr; }

void ListView::pushBackDefaultItem() { insertDefaultItem(static_cast<long>(items_.size())); }

void ListView::insertDefaultItem(long index) {
  if (!model_) return;
  insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<long>(items_.size())); }

void ListView::insertCustomItem(Widget* item, long index) {
  // A widget that already has a parent is ignored, so detach it first.
  if (!item || item->getParent()) return;
  // With 3 items, index 9 appends and -2 inserts at the front.
  const size_t at = static_cast<size_t>(std::clamp(index, 0L, static_cast<long>(items_.size())));
  items_.insert(at, item);
  getInnerContainer()->addChild(item);
  requestLayout();
}

void ListView::removeItem(long index) {
  Widget* item = getItem(index);
  if (!item) return;
  RefPtr<Widget> keep(item);
  items_.erase(static_cast<size_t>(index));
  item->removeFromParent();
  // With the last of 3 items selected, a removal moves the selection to 1; an emptied list gives
  // -1.
  if (selected_ >= static_cast<long>(items_.size())) selected_ = static_cast<long>(items_.size()) - 1;
  requestLayout();
}

void ListView::removeAllItems() {
  items_.clear();
  getInnerContainer()->removeAllChildren();
  selected_ = -1;
  requestLayout();
}

void ListView::setItemsMargin(float margin) {
  margin_ = std::max(0.0f, margin);
  requestLayout();
}

void ListView::onSizeChanged() {
  ScrollView::onSizeChanged();
  requestLayout();
}

void ListView::onEnter() {
  ScrollView::onEnter();
  if (needsLayout()) refreshView();
}

void ListView::update(float dt) {
  // Layout comes first so that a timed scroll is clamped against the new inner size.
  if (needsLayout()) refreshView();
  ScrollView::update(dt);
}

void ListView::refreshView() {
  layoutDirty_ = false;
  const bool vertical = getDirection() == Direction::VERTICAL;
  float length = 0;
  std::unordered_set<const Node*> isItem;
  isItem.reserve(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const Size size = items_.at(i)->getContentSize();
    // Three items 40 high with a margin of 10 need 3 * 40 + 2 * 10 = 140.
    length += (vertical ? size.height : size.width) + (i > 0 ? margin_ : 0);
    isItem.insert(items_.at(i));
  }
  const Size view = getContentSize();
  setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
  Panel* inner = getInnerContainer();
  laidOutChildren_ = inner->getChildrenCount();
  // Read back because the container is never smaller than the view: 140 of items in a view 200
  // high gives 200, so the first item's lower edge lies at 160 and the second's at 110.
  const Size innerSize = inner->getContentSize();
  // Items go first at the top (vertical) or the left (horizontal), placed by their anchors,
  // margin apart; the other children follow the same edge on a cursor of their own.
  float itemCursor = vertical ? innerSize.height : 0;
  float otherCursor = itemCursor;
  auto place = [&](Node* child, float& cursor, float gap) {
    const Size size = child->getContentSize();
    const Vec2 anchor = child->getAnchorPoint();
    if (vertical) {
      cursor -= size.height;
      child->setPosition(anchor.x * size.width, cursor + anchor.y * size.height);
      cursor -= gap;
    } else {
      child->setPosition(cursor + anchor.x * size.width, innerSize.height - size.height + anchor.y * size.height);
      cursor += size.width + gap;
    }
  };
  for (Widget* item : items_) place(item, itemCursor, margin_);
  for (Node* child : inner->getChildren()) {
    if (!isItem.count(child)) place(child, otherCursor, 0);
  }
}

long ListView::itemIndexOf(Widget* sender) const {
  for (Node* n = sender; n; n = n->getParent()) {
    // The climb ends at the direct child of the inner container, however deep inside it the
    // touched widget lies.
    if (n->getParent() == inner_.get()) return items_.getIndex(dynamic_cast<Widget*>(n));
  }
  return -1;
}

void ListView::sendListEvent(ListViewEventType type) {
  if (!listCallback_) return;
  // A copy, so a handler that replaces the listener does not destroy the function it runs in.
  ListViewCallback callback = listCallback_;
  callback(this, type);
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  RefPtr<ListView> keepAlive(this);
  const long index = itemIndexOf(sender);
  // isDragging must be asked before the base call, which ends the drag and clears the flag.
  if (index >= 0 && (type == TouchEventType::BEGAN || (type == TouchEventType::ENDED && !isDragging()))) {
    selected_ = index;
    sendListEvent(type == TouchEventType::BEGAN ? ListViewEventType::ON_SELECTED_ITEM_START
                                                : ListViewEventType::ON_SELECTED_ITEM_END);
  }
  ScrollView::interceptTouchEvent(type, sender, touch);
}

void ListView::copySpecialProperties(const Widget* source) {
  ScrollView::copySpecialProperties(source);
  const auto* list = static_cast<const ListView*>(source);
  margin_ = list->margin_;
  listCallback_ = list->listCallback_;
  if (list->model_) model_ = list->model_->clone();
  // Cloned items pass through the normal insertion, so the copy lays itself out later; its
  // selection stays at -1.
  for (Widget* item : list->items_) pushBackCustomItem(item->clone());
}

}  // namespace engine
