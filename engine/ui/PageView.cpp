/*
 * Lays pages out in a row in the scroll view's inner container and keeps current_ as the page
 * shown or being turned to. Page i is in view when the container stands at -i times the view
 * width. A released drag picks a target page, scrollToPage animates to it, and setCurrent reports
 * the change.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {

PageView* PageView::create() {
  PageView* view = new PageView();
  return autoreleasedOrNull(view, view->init());
}

bool PageView::init() {
  if (!ScrollView::init()) return false;
  // Must follow the base init, which creates the inner container that setDirection moves.
  setDirection(Direction::HORIZONTAL);
  return true;
}

void PageView::addPage(Widget* page) { insertPage(page, static_cast<long>(pages_.size())); }

void PageView::insertPage(Widget* page, long index) {
  if (!page || page->getParent()) return;
  pages_.insert(static_cast<size_t>(std::clamp(index, 0L, static_cast<long>(pages_.size()))), page);
  getInnerContainer()->addChild(page);
  layoutPages();
}

void PageView::removePageAtIndex(long index) {
  Widget* page = getPage(index);
  if (!page) return;
  RefPtr<Widget> keep(page);
  pages_.erase(static_cast<size_t>(index));
  page->removeFromParent();
  layoutPages();
  // With 3 pages and the last one current, removing it makes page 1 current; with none left the
  // index is 0.
  setCurrent(std::min(current_, std::max(0L, static_cast<long>(pages_.size()) - 1)));
  moveInnerTo(Vec2(-static_cast<float>(current_) * getContentSize().width, 0));
}

void PageView::onSizeChanged() {
  ScrollView::onSizeChanged();
  layoutPages();
}

void PageView::layoutPages() {
  const Size view = getContentSize();
  setInnerContainerSize(Size(view.width * static_cast<float>(pages_.size()), view.height));
  for (size_t i = 0; i < pages_.size(); ++i) {
    Widget* page = pages_.at(i);
    page->setContentSize(view);
    const Vec2 anchor = page->getAnchorPoint();
    page->setPosition(view.width * static_cast<float>(i) + anchor.x * view.width, anchor.y * view.height);
  }
}

void PageView::scrollToPage(long index) {
  if (pages_.empty()) return;
  index = std::clamp(index, 0L, static_cast<long>(pages_.size()) - 1);
  startAutoScroll(Vec2(-static_cast<float>(index) * getContentSize().width, 0), TURN_SECONDS, true);
  setCurrent(index);
}

void PageView::setCurrent(long index) {
  // No event for the same page, as when a short drag springs back.
  if (index == current_) return;
  current_ = index;
  if (!pageCallback_) return;
  RefPtr<PageView> keepAlive(this);
  PageViewCallback callback = pageCallback_;
  callback(this, PageViewEventType::TURNING);
}

void PageView::dragEnded() {
  // Read first, since the base call clears the flag. The base may also start a spring-back, which
  // scrollToPage below replaces with its own target.
  const bool dragged = isDragging();
  ScrollView::dragEnded();
  if (!dragged || pages_.empty()) return;
  const float width = getContentSize().width;
  // How far the drag went past the current page: with width 320, page 1 and the container at -360,
  // moved is 40, more than 32, so page 2 is next.
  const float moved = -inner_->getPositionX() - static_cast<float>(current_) * width;
  long target = current_;
  if (moved > width / 10) ++target;
  if (moved < -width / 10) --target;
  scrollToPage(target);
}

void PageView::copySpecialProperties(const Widget* source) {
  ScrollView::copySpecialProperties(source);
  const auto* view = static_cast<const PageView*>(source);
  pageCallback_ = view->pageCallback_;
  for (Widget* page : view->pages_) addPage(page->clone());
  // Set directly, so cloning sends no turning event.
  current_ = std::min(view->current_, std::max(0L, static_cast<long>(pages_.size()) - 1));
  moveInnerTo(Vec2(-static_cast<float>(current_) * getContentSize().width, 0));
}

}  // namespace engine
