/*
 * Opens, wires and fills the dialog for selling some number of one kind of goods, and works out
 * the steps of that number. The count lives with the caller, who can pass a tapped button's tag to
 * stepCount and then call fill again to show the new count and total.
 */
#include "bag/SellDialog.h"

#include "bag/WidgetText.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "front/common/GameUI.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"

namespace {

void addPicture(engine::Node* dialog, const std::string& picture, int tag) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  if (sprite == nullptr) return;
  sprite->setPosition(SellDialog::PICTURE_X, SellDialog::PICTURE_Y);
  dialog->addChild(sprite, 0, tag);
}

}  // namespace

engine::Node* SellDialog::open(GameUI* host, int tag) {
  if (host == nullptr) return nullptr;
  return host->openWindow(tag, [] { return MenuLayout::load(LAYOUT_FILE); });
}

bool SellDialog::wire(engine::Node* dialog, const engine::Widget::TouchEventCallback& handler) {
  for (const char* name : BUTTON_NAMES) {
    engine::Button* button = MenuLayout::button(dialog, name, LAYOUT_FILE);
    if (button == nullptr) return false;
    MenuWidgets::wire(button, handler);
  }
  return true;
}

void SellDialog::addShade(engine::Node* dialog, int shadeTag, uint8_t opacity) {
  if (dialog == nullptr || dialog->getChildByTag(shadeTag) != nullptr) return;
  const engine::Size win = engine::Director::getInstance().getWinSize();
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height);
  if (shade == nullptr) return;
  shade->setOpacity(opacity);
  dialog->addChild(shade, -1, shadeTag);
}

void SellDialog::fill(engine::Node* dialog, const Content& content) {
  if (dialog == nullptr) return;
  // Each picture is added once per dialog, so filling again after a count change does not stack
  // sprites; the texts and numbers below are rewritten each time.
  if (dialog->getChildByTag(FRAME_PICTURE_TAG) == nullptr) addPicture(dialog, content.framePicture, FRAME_PICTURE_TAG);
  if (dialog->getChildByTag(ICON_PICTURE_TAG) == nullptr) addPicture(dialog, content.iconPicture, ICON_PICTURE_TAG);
  WidgetText::set(dialog, NAME_LABEL, content.name);
  WidgetText::setNumber(dialog, OWNED_LABEL, content.owned);
  WidgetText::setNumber(dialog, UNIT_PRICE_LABEL, content.unitPrice);
  WidgetText::setNumber(dialog, TOTAL_PRICE_LABEL, content.unitPrice * content.count);
  WidgetText::setNumber(dialog, COUNT_DIGITS, content.count);
  WidgetText::setNumber(dialog, OWNED_DIGITS, content.owned);
}

// Stops at 1: a count of 2 becomes 1, and 1 stays.
int SellDialog::minus(int count) { return count >= 2 ? count - 1 : count; }

// Stops at the owned number: with 5 owned, 4 becomes 5 and 5 stays.
int SellDialog::plus(int count, int owned) { return count >= 0 && count < owned ? count + 1 : count; }

// With nothing owned the count is left as it was, not set to 0.
int SellDialog::all(int count, int owned) { return owned > 0 ? owned : count; }

// False means that the tag is none of the three count buttons and count is untouched. True comes
// back even when the count was already at its limit.
bool SellDialog::stepCount(int tag, int& count, int owned) {
  switch (tag) {
    case MINUS_TAG:
      count = minus(count);
      return true;
    case PLUS_TAG:
      count = plus(count, owned);
      return true;
    case ALL_TAG:
      count = all(count, owned);
      return true;
    default:
      return false;
  }
}
