/*
 * Draws the button through an inner renderer node that carries three pictures and an optional
 * title. loadTextures replaces the pictures, layoutRenderer stretches them over the content size,
 * and onPressStateChanged then shows the one that fits the state and sets the zoom. Changes of
 * size, brightness or press state run through these same steps.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

// Replaces a picture of the renderer; an empty file leaves none, a missing one (the sprite
// logs) a stand-in, so the button's place shows what is missing.
Sprite* replacePicture(Node* renderer, Sprite* old, const std::string& file) {
  if (old) old->removeFromParent();
  if (file.empty()) return nullptr;
  Sprite* picture = Sprite::create(file);
  if (!picture) picture = Sprite::createMissing(file);
  if (picture) renderer->addChild(picture);
  return picture;
}

}  // namespace

Button* Button::create() {
  Button* button = new Button();
  return autoreleasedOrNull(button, button->init());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  Button* button = create();
  if (button) button->loadTextures(normal, pressed, disabled);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  renderer_ = Node::create();
  // With the anchor in the middle the zoom grows evenly to all sides. The cascade switches pass
  // the renderer's opacity and colour on to the pictures and the title.
  renderer_->setAnchorPoint(Vec2(0.5f, 0.5f));
  renderer_->setCascadeOpacityEnabled(true);
  renderer_->setCascadeColorEnabled(true);
  addChild(renderer_.get(), -1);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  normalFile_ = normal;
  pressedFile_ = pressed.empty() ? normal : pressed;
  disabledFile_ = disabled.empty() ? normal : disabled;
  normal_ = replacePicture(renderer_.get(), normal_.get(), normalFile_);
  pressed_ = replacePicture(renderer_.get(), pressed_.get(), pressedFile_);
  disabled_ = replacePicture(renderer_.get(), disabled_.get(), disabledFile_);
  if (!hasCustomSize() && normal_ && normal_->getTexture()) adaptContentSize(normal_->getContentSize());
  layoutRenderer();
}

void Button::onSizeChanged() { layoutRenderer(); }

void Button::layoutRenderer() {
  const Size size = getContentSize();
  renderer_->setContentSize(size);
  // The middle of the button: at 200 by 80 the renderer sits at (100, 40).
  renderer_->setPosition(size.width / 2, size.height / 2);
  for (Sprite* picture : {normal_.get(), pressed_.get(), disabled_.get()}) {
    if (picture) stretchOver(picture, size);
  }
  if (title_) title_->setPosition(size.width / 2, size.height / 2);
  onPressStateChanged();
}

// May be null when the state's file is empty; onPressStateChanged then hides the other pictures
// too.
Sprite* Button::getShownPicture() const {
  if (!bright_) return disabled_.get();
  return isHighlighted() ? pressed_.get() : normal_.get();
}

void Button::onPressStateChanged() {
  Sprite* shown = getShownPicture();
  for (Sprite* picture : {normal_.get(), pressed_.get(), disabled_.get()}) {
    if (picture) picture->setVisible(picture == shown);
  }
  renderer_->setScale(getPressZoom());
}

// A button that is not bright stays at 1 even while pressed.
float Button::getPressZoom() const { return zoomEnabled_ && bright_ && isHighlighted() ? PRESS_ZOOM : 1.0f; }

void Button::setPressedActionEnabled(bool enabled) {
  zoomEnabled_ = enabled;
  onPressStateChanged();
}

void Button::setBright(bool bright) {
  bright_ = bright;
  onPressStateChanged();
}

// Creates the title at its first use, above the pictures, and has layoutRenderer centre it.
// getTitleText checks title_ instead, so reading the text creates no label.
SystemFontLabel* Button::title() {
  if (!title_) {
    title_ = SystemFontLabel::create("", "", 20);
    renderer_->addChild(title_.get(), 1);
    layoutRenderer();
  }
  return title_.get();
}

void Button::setTitleText(const std::string& text) { title()->setString(text); }
std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }
void Button::setTitleFontName(const std::string& font) { title()->setFontName(font); }
void Button::setTitleFontSize(float size) { title()->setFontSize(size); }
void Button::setTitleColor(const Color3B& color) { title()->setColor(color); }

void Button::copySpecialProperties(const Widget* source) {
  const auto* button = static_cast<const Button*>(source);
  loadTextures(button->normalFile_, button->pressedFile_, button->disabledFile_);
  // A size that came from the picture needs no copy, as loadTextures has just derived it again.
  if (button->hasCustomSize()) setContentSize(button->getContentSize());
  zoomEnabled_ = button->zoomEnabled_;
  bright_ = button->bright_;
  // Without this check the setters would give the clone a title its source does not have.
  if (button->title_) {
    setTitleText(button->title_->getString());
    setTitleFontName(button->title_->getFontName());
    setTitleFontSize(button->title_->getFontSize());
    setTitleColor(button->title_->getColor());
  }
  // The two switches were written directly, so the shown picture and the zoom are brought up to
  // date here.
  onPressStateChanged();
}

}  // namespace engine
