/*
 * Sells gold for diamonds: OfferWindow passes the tag of the released button to buyOffer, which
 * makes every check before the currency bar changes either amount.
 */
#include "front/menus/MoneyWindow.h"

#include <cstdint>

#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "front/common/LiveInstance.h"
#include "front/menus/GemMenuLayer.h"

MoneyWindow* MoneyWindow::createMoneyWindow() {
  auto* window = new MoneyWindow();
  return LiveInstance<MoneyWindow>::record(window, window->init());
}

MoneyWindow* MoneyWindow::shareMoneyWindow() { return LiveInstance<MoneyWindow>::get(); }

MoneyWindow::~MoneyWindow() { LiveInstance<MoneyWindow>::forget(this); }

void MoneyWindow::buyOffer(int buttonTag) {
  for (const MoneyOffer& offer : MoneyWindowOffers) {
    if (offer.buttonTag != buttonTag) continue;
    const GameData* data = GameData::getInstance();
    // Tag 20 costs 38 diamonds, so 37 buy nothing and 38 bring 10000 gold.
    if (data->getCurrentDiamond() < offer.diamondPrice) return;
    // Added in 64 bits so that a sum beyond the int range cannot wrap and pass the check; landing
    // exactly on CURRENCY_MAX is allowed.
    if (int64_t{data->getCurrentGold()} + offer.goldAmount > GameData::CURRENCY_MAX) {
      showTip(GOLD_FULL_TIP);
      return;
    }
    GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
    if (bar == nullptr) {
      engine::logWarning("MoneyWindow: no currency bar to pay offer %d through; nothing bought", buttonTag);
      return;
    }
    bar->updateDiamondWindow(-offer.diamondPrice);
    bar->updateGoldWinodw(offer.goldAmount);
    return;
  }
}
