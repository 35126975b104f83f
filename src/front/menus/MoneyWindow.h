#pragma once
// The diamond-to-gold exchange the currency bar's gold button opens: four offers at fixed
// rates, bought as often as the diamonds last, each through the currency bar so that GameData
// and the shown digits change together. Hangs on the window host under MENU_TAG_MONEY_WINDOW.

#include <array>

#include "front/menus/OfferWindow.h"

struct MoneyOffer {
  int buttonTag;
  int diamondPrice;
  int goldAmount;
};

inline constexpr std::array<MoneyOffer, 4> MoneyWindowOffers = {{{17, 18, 5000}, {20, 38, 10000}, {23, 88, 25000}, {28, 198, 60000}}};

class MoneyWindow : public OfferWindow {
 public:
  static constexpr const char* LAYOUT_FILE = "u07_1.json";
  // Shown when an offer would take the gold past GameData's ceiling.
  static constexpr const char* GOLD_FULL_TIP = "金币已达上限";

  // Made the current window; null when the set-up fails. The currency bar adds it.
  static MoneyWindow* createMoneyWindow();
  static MoneyWindow* shareMoneyWindow();
  ~MoneyWindow() override;

 protected:
  // With the price in hand, pays it and takes the gold through the currency bar. Too few
  // diamonds buy nothing. An offer whose gold would pass the ceiling is refused with a tip and
  // charges nothing, so no diamond is spent on gold that cannot be kept.
  void buyOffer(int buttonTag) override;

 private:
  MoneyWindow() : OfferWindow(LAYOUT_FILE) {}
};
