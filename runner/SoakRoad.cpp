#include "runner/SoakRoad.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/results/PauseLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "front/menus/SystemButtonMenuLayer.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/GameShop.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapScene.h"
#include "runner/SoakInput.h"

namespace {

void collectTagged(engine::Node* node, std::initializer_list<int> tags, std::vector<engine::Vec2>& out) {
  SoakInput::collectTappable(
      node, [tags](engine::Widget* widget) { return std::find(tags.begin(), tags.end(), widget->getTag()) != tags.end(); },
      out);
}

// Tags are only unique within their owner, so each is looked for under its owner alone.
template <typename Owner>
void collectUnder(engine::Node* node, std::initializer_list<int> tags, std::vector<engine::Vec2>& out) {
  if (!node->isVisible()) return;
  if (dynamic_cast<Owner*>(node) != nullptr) {
    collectTagged(node, tags, out);
    return;
  }
  for (engine::Node* child : node->getChildren()) collectUnder<Owner>(child, tags, out);
}

// The close buttons of the windows in the way; our layouts name their pictures "..._close".
void collectCloseButtons(engine::Node* root, std::vector<engine::Vec2>& out) {
  SoakInput::collectTappable(
      root,
      [](engine::Widget* widget) {
        auto* button = dynamic_cast<engine::Button*>(widget);
        return button != nullptr && button->getNormalFile().find("_close") != std::string::npos;
      },
      out);
}

}  // namespace

std::vector<engine::Vec2> SoakRoad::onwardButtons(engine::Node* root) {
  std::vector<engine::Vec2> buttons;
  if (root == nullptr) return buttons;
  // The furthest step shown wins: a window on top covers the steps beneath it.
  collectUnder<PauseLayer>(root, {PauseLayer::RESUME_TAG}, buttons);
  if (buttons.empty()) collectUnder<BattleReady>(root, {BattleReady::TAG_START}, buttons);
  if (buttons.empty()) collectUnder<SelectLevels>(root, {SelectLevels::TAG_NEXT}, buttons);
  if (buttons.empty()) {
    const int flag = WorldMapScene::FLAG_BUTTON_TAG_BASE;
    collectUnder<WorldMapScene>(root, {flag, flag + 1, flag + 2, flag + 3, flag + 4}, buttons);
    collectUnder<GameShop>(root,
                           {GameShop::TAG_PREVIOUS_CHAPTER, GameShop::TAG_NEXT_CHAPTER, GameShop::TAG_NORMAL,
                            GameShop::TAG_HARD, GameShop::TAG_HELL},
                           buttons);
  }
  if (buttons.empty()) collectUnder<SystemButtonMenuLayer>(root, {SystemButtonMenuLayer::WORLD_MAP_TAG}, buttons);
  // A window over the road has to be closed first; which of the two a tap reaches is not known
  // here, so both are offered.
  collectCloseButtons(root, buttons);
  return buttons;
}
