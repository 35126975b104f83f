/*
 * Shows the left part of a picture by cutting its texture rectangle to the percent and stretching
 * it over the bar. Loading, a new percent and a new size each end in fill, which works everything
 * out again from the stored state.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

LoadingBar* LoadingBar::create() {
  LoadingBar* bar = new LoadingBar();
  return autoreleasedOrNull(bar, bar->init());
}

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
  LoadingBar* bar = create();
  if (!bar) return nullptr;
  bar->loadTexture(file);
  bar->setPercent(percent);
  return bar;
}

void LoadingBar::loadTexture(const std::string& file) {
  file_ = file;
  if (picture_) picture_->removeFromParent();
  picture_ = file.empty() ? nullptr : Sprite::create(file);
  if (!picture_ && !file.empty()) picture_ = Sprite::createMissing(file);
  // The z of -1 puts the picture behind children added at 0 or above.
  if (picture_) addChild(picture_.get(), -1);
  fill();
}

void LoadingBar::setPercent(float percent) {
  // Tested first because clamp lets NaN through.
  percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
  fill();
}

void LoadingBar::fill() {
  if (!picture_) return;
  if (!picture_->getTexture()) {
    // A missing picture stands in over the filled part of the bar's own size.
    const Size size = getContentSize();
    picture_->setAnchorPoint(Vec2());
    picture_->setPosition(Vec2());
    picture_->setScale(size.width * percent_ / 100, size.height);
    return;
  }
  const Size whole = picture_->getTexture()->getContentSize();
  if (!hasCustomSize()) adaptContentSize(whole);
  const Size size = getContentSize();
  // The shown part of the picture and of the bar shrink together, both anchored on the left.
  picture_->setTextureRect(Rect(0, 0, whole.width * percent_ / 100, whole.height));
  picture_->setAnchorPoint(Vec2());
  picture_->setPosition(Vec2());
  // The scale uses the whole picture, not the cut: one 200 wide in a bar of 300 at 50 percent
  // shows 100 at scale 1.5, which is 150. A zero side gets scale 1 instead of a division by zero.
  picture_->setScale(whole.width > 0 ? size.width / whole.width : 1, whole.height > 0 ? size.height / whole.height : 1);
}

void LoadingBar::copySpecialProperties(const Widget* source) {
  const auto* bar = static_cast<const LoadingBar*>(source);
  loadTexture(bar->file_);
  setPercent(bar->percent_);
}

}  // namespace engine
