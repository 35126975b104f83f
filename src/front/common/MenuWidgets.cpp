/*
 * Looks widgets up by plain or numbered name and applies small changes to them, passing a null
 * quietly through each step. The numbered forms build the name and go through the plain find(), so
 * a lookup result can be given straight to wire() or the show functions.
 */
#include "front/common/MenuWidgets.h"

#include "engine/platform/Log.h"

engine::Widget* MenuWidgets::find(engine::Node* root, const std::string& name) {
  if (root == nullptr) return nullptr;
  return engine::Widget::findByName(root, name);
}

engine::Widget* MenuWidgets::find(engine::Node* root, const char* format, int number) {
  // The format must hold exactly one conversion for an int, such as %d.
  return find(root, engine::formatString(format, number));
}

engine::Button* MenuWidgets::button(engine::Node* root, const char* format, int number) {
  // The cast gives null both for a missing widget and for one that is no button.
  return dynamic_cast<engine::Button*>(find(root, format, number));
}

engine::Button* MenuWidgets::button(engine::Node* root, const std::string& name) {
  return dynamic_cast<engine::Button*>(find(root, name));
}

void MenuWidgets::wire(engine::Button* button, const engine::Widget::TouchEventCallback& handler) {
  if (button == nullptr) return;
  button->addTouchEventListener(handler);
  button->setPressedActionEnabled(false);
}

void MenuWidgets::setShownAndTouchable(engine::Widget* widget, bool on) {
  if (widget == nullptr) return;
  widget->setVisible(on);
  widget->setTouchEnabled(on);
}

// Takes a node of any kind and leaves its touch switch as it was.
void MenuWidgets::setShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}
