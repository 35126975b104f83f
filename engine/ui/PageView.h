#pragma once
// Pages side by side, each the size of the view, turned by a horizontal drag: a release after
// a drag of more than a tenth of the width turns to the next or previous page, otherwise the
// page springs back. The turning event comes when the current page has changed.

#include <functional>

#include "engine/base/Vector.h"
#include "engine/ui/ScrollView.h"

namespace engine {

enum class PageViewEventType { TURNING = 0 };

class PageView : public ScrollView {
 public:
  using PageViewCallback = std::function<void(Ref* sender, PageViewEventType type)>;
  static constexpr float TURN_SECONDS = 0.3f;

  static PageView* create();

  void addPage(Widget* page);
  void insertPage(Widget* page, long index);
  void removePageAtIndex(long index);
  const Vector<Widget*>& getPages() const { return pages_; }
  Widget* getPage(long index) const { return index < 0 ? nullptr : pages_.at(static_cast<size_t>(index)); }
  long getCurPageIndex() const { return current_; }
  // Animated turn; an index outside the pages is clamped.
  void scrollToPage(long index);

  using ScrollView::addEventListener;
  void addEventListener(PageViewCallback callback) { pageCallback_ = std::move(callback); }

 protected:
  PageView() = default;
  bool init() override;
  void onSizeChanged() override;
  void dragEnded() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;
  const Node* cloneChildSource() const override { return nullptr; }

 private:
  void layoutPages();
  void setCurrent(long index);

  Vector<Widget*> pages_;
  long current_ = 0;
  PageViewCallback pageCallback_;
};

}  // namespace engine
