#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

ListView* ListView::create() {
  ListView* view = new ListView();
  return autoreleasedOrNull(view, view->init());
}

void ListView::setItemModel(Widget* model) { model_ = model ? model->clone() : nullptr; }

void ListView::pushBackDefaultItem() { insertDefaultItem(static_cast<long>(items_.size())); }

void ListView::insertDefaultItem(long index) {
  if (!model_) return;
  insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<long>(items_.size())); }

void ListView::insertCustomItem(Widget* item, long index) {
  if (!item || item->getParent()) return;
  const size_t at = static_cast<size_t>(std::clamp(index, 0L, static_cast<long>(items_.size())));
  items_.insert(at, item);
  getInnerContainer()->addChild(item);
  refreshView();
}

void ListView::removeItem(long index) {
  Widget* item = getItem(index);
  if (!item) return;
  RefPtr<Widget> keep(item);
  items_.erase(static_cast<size_t>(index));
  item->removeFromParent();
  if (selected_ >= static_cast<long>(items_.size())) selected_ = static_cast<long>(items_.size()) - 1;
  refreshView();
}

void ListView::removeAllItems() {
  items_.clear();
  getInnerContainer()->removeAllChildren();
  selected_ = -1;
  refreshView();
}

void ListView::setItemsMargin(float margin) {
  margin_ = std::max(0.0f, margin);
  refreshView();
}

void ListView::onSizeChanged() {
  ScrollView::onSizeChanged();
  refreshView();
}

void ListView::refreshView() {
  const bool vertical = getDirection() == Direction::VERTICAL;
  float length = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Size size = items_.at(i)->getContentSize();
    length += (vertical ? size.height : size.width) + (i > 0 ? margin_ : 0);
  }
  const Size view = getContentSize();
  setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
  const Size inner = getInnerContainerSize();
  // First item at the top (vertical) or the left (horizontal); placed by their anchors.
  float cursor = vertical ? inner.height : 0;
  for (Widget* item : items_) {
    const Size size = item->getContentSize();
    const Vec2 anchor = item->getAnchorPoint();
    if (vertical) {
      cursor -= size.height;
      item->setPosition(anchor.x * size.width, cursor + anchor.y * size.height);
      cursor -= margin_;
    } else {
      item->setPosition(cursor + anchor.x * size.width, inner.height - size.height + anchor.y * size.height);
      cursor += size.width + margin_;
    }
  }
}

long ListView::itemIndexOf(Widget* sender) const {
  for (Node* n = sender; n; n = n->getParent()) {
    if (n->getParent() == inner_.get()) return items_.getIndex(dynamic_cast<Widget*>(n));
  }
  return -1;
}

void ListView::sendListEvent(ListViewEventType type) {
  if (!listCallback_) return;
  ListViewCallback callback = listCallback_;
  callback(this, type);
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  RefPtr<ListView> keepAlive(this);
  const long index = itemIndexOf(sender);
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
  for (Widget* item : list->items_) pushBackCustomItem(item->clone());
}

}  // namespace engine
