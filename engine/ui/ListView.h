#pragma once
// A scroll view whose inner container holds a list of item widgets laid out one after another
// along the direction (the first at the top or left), `margin` points apart. New items are
// copies of a model (a layout's first item serves as the model) or given whole. Other children
// added straight to the inner container (rows of cells over spacer items, say) are stacked from
// the top (or left) in the order added, with no gap; the inner length comes from the items
// alone. Touching an item selects it: the selected index is current, and the selection event
// sent, before the touched widget's own handler hears the phase.
//
// Adding or removing items or children only marks the list: it lays itself out once, when it next
// enters the scene or updates (every frame), or at `refreshView()`, so building a list of n rows
// costs n, not n².

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/ui/ScrollView.h"

namespace engine {

enum class ListViewEventType { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END = 1 };

class ListView : public ScrollView {
 public:
  using ListViewCallback = std::function<void(Ref* sender, ListViewEventType type)>;

  static ListView* create();

  // The model is copied for each default item; the list keeps its own copy.
  void setItemModel(Widget* model);
  Widget* getItemModel() const { return model_.get(); }
  void pushBackDefaultItem();
  void insertDefaultItem(long index);
  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, long index);
  void removeItem(long index);
  // Removes every item and everything else in the inner container.
  void removeAllItems();

  Widget* getItem(long index) const { return index < 0 ? nullptr : items_.at(static_cast<size_t>(index)); }
  const Vector<Widget*>& getItems() const { return items_; }
  long getIndex(Widget* item) const { return items_.getIndex(item); }

  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  // -1 until an item is touched.
  long getCurSelectedIndex() const { return selected_; }

  using ScrollView::addEventListener;
  void addEventListener(ListViewCallback callback) { listCallback_ = std::move(callback); }

  // Lays the list out now (after an item changed size, or to read positions at once).
  void refreshView();

  void onEnter() override;
  void update(float dt) override;

  void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

 protected:
  ListView() = default;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;
  // Items are copied as items, not as plain children of the inner container.
  const Node* cloneChildSource() const override { return nullptr; }
  void onSizeChanged() override;

 private:
  void requestLayout() { layoutDirty_ = true; }
  // Whether items changed or children came or went straight through the inner container.
  bool needsLayout() const { return layoutDirty_ || inner_->getChildrenCount() != laidOutChildren_; }
  long itemIndexOf(Widget* sender) const;
  void sendListEvent(ListViewEventType type);

  Vector<Widget*> items_;
  RefPtr<Widget> model_;
  float margin_ = 0;
  long selected_ = -1;
  ListViewCallback listCallback_;
  bool layoutDirty_ = false;
  size_t laidOutChildren_ = 0;  // inner container children at the last layout
};

}  // namespace engine
