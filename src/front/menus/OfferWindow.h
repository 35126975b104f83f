#pragma once
// The build shared by the currency windows: a dimmed full-window background, a layout with a
// close button and four offer buttons that pops open, takes purchases until it is closed and
// shrinks away. What an offer buys is the derived window's: MoneyWindow (diamonds to gold) and
// GemsWindow (diamond offers).

#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Widget.h"

class OfferWindow : public engine::Layer {
 public:
  // The layout's buttons; the layout gives them the close tag and the offer tags.
  static constexpr std::array<const char*, 5> BUTTON_NAMES = {"Button_0", "Button_1", "Button_2", "Button_3", "Button_4"};
  static constexpr int CLOSE_BUTTON_TAG = 4;
  static constexpr int LAYOUT_TAG = 0;
  static constexpr int SHADE_TAG = 1;
  static constexpr uint8_t SHADE_OPACITY = 150;
  // z of the tips a window shows over its own layout.
  static constexpr int TIP_Z = 1000;

  // The shade sized to the window at opacity 0, the layout centred at scale 0.2 and opacity 0,
  // then updateButton().
  void setView();
  // Readies the buttons and runs the opening: the layout pops open, the shade darkens.
  void updateButton();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  // The closing: buttons off, the layout and the shade fade out in 0.2 s, then closeWindow().
  void buttonOut();
  // Removes its children, then itself from the window host.
  void closeWindow();

 protected:
  explicit OfferWindow(const char* layoutFile) : layoutFile_(layoutFile) {}
  bool init() override;
  // The release of a button that is not the close button: buys what that tag offers, if
  // anything; the button animation and sound are the caller's.
  virtual void buyOffer(int buttonTag) = 0;
  // A floating tip over the window.
  void showTip(const char* text);

 private:
  engine::Node* layout() const { return getChildByTag(LAYOUT_TAG); }
  engine::Node* shade() const { return getChildByTag(SHADE_TAG); }

  const char* layoutFile_;
};
