/*
 * Shows a picture through one sprite child. loadTexture swaps the sprite and setTextureRect cuts
 * it; both end in fitPicture, as a size change does, and there either the widget takes the
 * picture's size or the picture is fitted to the widget.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView* ImageView::create() {
  ImageView* view = new ImageView();
  return autoreleasedOrNull(view, view->init());
}

ImageView* ImageView::create(const std::string& file) {
  ImageView* view = create();
  if (view) view->loadTexture(file);
  return view;
}

void ImageView::loadTexture(const std::string& file) {
  file_ = file;
  // The rectangle was measured in the old file's pixels.
  hasRect_ = false;
  if (picture_) picture_->removeFromParent();
  picture_ = file.empty() ? nullptr : Sprite::create(file);
  if (!picture_ && !file.empty()) picture_ = Sprite::createMissing(file);
  if (picture_) addChild(picture_.get(), -1);
  fitPicture();
}

void ImageView::setTextureRect(const Rect& rect) {
  hasRect_ = true;
  rect_ = rect;
  if (picture_) picture_->setTextureRect(rect);
  fitPicture();
}

void ImageView::onSizeChanged() { fitPicture(); }

void ImageView::fitPicture() {
  if (!picture_) return;
  // A missing picture fills the view's own size, which it cannot give.
  const bool own = !hasCustomSize() && picture_->getTexture();
  const Size box = own ? picture_->getContentSize() : getContentSize();
  if (own) adaptContentSize(box);
  if (!hasRect_) {
    stretchOver(picture_.get(), box);
    return;
  }
  // Clears a scale left from before the cut. In a 200 by 20 box, an 80 by 20 cut is drawn unscaled
  // from x 60 to 140.
  picture_->setScale(1);
  picture_->setAnchorPoint(Vec2(0.5f, 0.5f));
  picture_->setPosition(Vec2(box.width / 2, box.height / 2));
}

void ImageView::copySpecialProperties(const Widget* source) {
  const auto* view = static_cast<const ImageView*>(source);
  loadTexture(view->file_);
  // Must follow loadTexture, which clears the rectangle.
  if (view->hasRect_) setTextureRect(view->rect_);
}

}  // namespace engine
