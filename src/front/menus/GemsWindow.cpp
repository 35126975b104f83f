/*
 * Credits the tapped offer's fixed diamond amount through the live currency bar, while OfferWindow
 * supplies the opening, touch and closing steps.
 */
#include "front/menus/GemsWindow.h"

#include "engine/platform/Log.h"
#include "front/common/LiveInstance.h"
#include "front/menus/GemMenuLayer.h"

GemsWindow* GemsWindow::createGemsWindow() {
  auto* window = new GemsWindow();
  return LiveInstance<GemsWindow>::record(window, window->init());
}

GemsWindow* GemsWindow::shareGemsWindow() { return LiveInstance<GemsWindow>::get(); }

GemsWindow::~GemsWindow() { LiveInstance<GemsWindow>::forget(this); }

void GemsWindow::buyOffer(int buttonTag) {
  // Tag 20 matches the second row and credits 60 diamonds; a tag outside the table ends the loop
  // with nothing credited.
  for (const GemsOffer& offer : GemsWindowOffers) {
    if (offer.buttonTag != buttonTag) continue;
    GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
    if (bar == nullptr) {
      engine::logWarning("GemsWindow: no currency bar to credit offer %d through; nothing credited", buttonTag);
      return;
    }
    bar->updateDiamondWindow(offer.diamondAmount);
    return;
  }
}
