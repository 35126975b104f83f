/*
 * Keeps the one finder that setFinder installs and runs it afresh on every find, so no hero
 * pointer is cached.
 */
#include "battle/hud/LeadHeroControls.h"

namespace {

LeadHeroControls::Finder& installedFinder() {
  static LeadHeroControls::Finder finder;
  return finder;
}

}  // namespace

void LeadHeroControls::setFinder(Finder finder) { installedFinder() = std::move(finder); }

LeadHeroControls* LeadHeroControls::find() {
  const Finder& finder = installedFinder();
  return finder ? finder() : nullptr;
}
