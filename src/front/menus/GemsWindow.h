#pragma once
// The diamond offers window, the exchange's twin build: four offers that credit diamonds through
// the currency bar. No screen opens it.

#include <array>

#include "front/menus/OfferWindow.h"

struct GemsOffer {
  int buttonTag;
  int diamondAmount;
};

inline constexpr std::array<GemsOffer, 4> GemsWindowOffers = {{{17, 10}, {20, 60}, {23, 150}, {28, 300}}};

class GemsWindow : public OfferWindow {
 public:
  static constexpr const char* LAYOUT_FILE = "u08_1.json";

  static GemsWindow* createGemsWindow();
  static GemsWindow* shareGemsWindow();
  ~GemsWindow() override;

 protected:
  void buyOffer(int buttonTag) override;

 private:
  GemsWindow() : OfferWindow(LAYOUT_FILE) {}
};
