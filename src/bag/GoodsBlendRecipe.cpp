// The crafting window's recipe view: the breadcrumb, the recipe and source panels, crafting and
// the jump to the stage where an ingredient is found.

#include "bag/GoodsBlend.h"
#include "bag/GoodsGrid.h"
#include "bag/WidgetText.h"
#include "data/GameData.h"
#include "data/GoodsType.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/TouchPhaseLog.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/worldmap/WorldMapProgress.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

constexpr engine::Color3B SHORT_COLOR(255, 0, 0);
constexpr engine::Color3B HELD_COLOR(255, 255, 255);
constexpr float PRODUCT_FLASH_SECONDS = 0.2f;
constexpr uint8_t PRODUCT_FLASH_OPACITY = 100;
// Two legs of 0.1 seconds repeated twice also come to 0.4 seconds, so the ingredients stop
// blinking together with the product.
constexpr float INGREDIENT_FLASH_SECONDS = 0.1f;

// Widgets of ingredient positions A, B and C.
struct IngredientWidgets {
  const char* button;
  const char* label;
  const char* icon;
  const char* frame;
};
// The index is the position that ingredientAt takes and that INGREDIENT_TAGS gives for a tap, so
// the rows must keep the order of those tags.
constexpr std::array<IngredientWidgets, 3> INGREDIENT_WIDGETS = {{
    {"subButton_4", "subLabel_0", "subimage_9", "subimage_8"},
    {"subButton_5", "subLabel_1", "subimage_11", "subimage_10"},
    {"subButton_6", "subLabel_2", "subimage_13", "subimage_12"},
}};
constexpr std::array<const char*, 3> SOURCE_BUTTONS = {"subButton_7", "subButton_8", "subButton_9"};

// The ingredient index shown at a position for a recipe of that many ingredients, or -1.
int ingredientAt(int position, int ingredients) {
  // One ingredient sits at A, two sit at B and C, and three fill every position. With two
  // ingredients, position C (2) gives ingredient 1 and position A gives -1; a count outside 1 to 3
  // gives -1 throughout.
  switch (ingredients) {
    case 1:
      return position == 0 ? 0 : -1;
    case 2:
      return position == 0 ? -1 : position - 1;
    case 3:
      return position;
    default:
      return -1;
  }
}

void showPicture(engine::Node* view, const std::string& name, const std::string& picture) {
  if (auto* image = dynamic_cast<engine::ImageView*>(MenuWidgets::find(view, name))) image->loadTexture(picture);
}

// Icon and frame of a goods into two images; nothing when its icon is unknown.
void showGoods(engine::Node* view, const std::string& iconName, const std::string& frameName, int type, int id) {
  const std::string icon = GameData::getInstance()->getGoodsIconID(type, id);
  if (icon.empty()) return;
  showPicture(view, iconName, icon);
  showPicture(view, frameName, GoodsBlend::goodsFramePicture(type, id));
}

engine::Node* recipeView() {
  GameUI* host = GameUI::shareGameUI();
  return host ? host->getChildByTag(MENU_TAG_GOODS_BLEND_RECIPE) : nullptr;
}

// The view hangs on the host; each tap finds the window anew and does nothing once it has gone.
void recipeViewTouch(engine::Ref* sender, engine::TouchEventType type) {
  if (GoodsBlend* window = GoodsBlend::shareGoodsBlend()) window->blendChipTouchSellEvent(sender, type);
}

engine::FiniteTimeAction* blink(float seconds, uint8_t low) {
  return engine::Sequence::create(engine::FadeTo::create(seconds, low), engine::FadeTo::create(seconds, 255));
}

}  // namespace

const GoodsBase* GoodsBlend::getEquipNode(int type, int id) { return GameData::getGoodsRecord(type, id); }

// All three numbers must pass. This decides both whether a source button can be tapped and whether
// the jump goes ahead, so the two agree.
bool GoodsBlend::isSourceStage(int difficulty, int chapter, int stage) {
  return WorldMapProgress::isDifficulty(difficulty) && WorldMapProgress::isChapter(chapter) &&
         WorldMapProgress::isStage(stage);
}

Chip* GoodsBlend::recipeOfLevel(int level) const {
  // Level 0 is the selected chip itself; deeper levels start from the goods that drill stored in
  // selectequip.
  if (level == 0) return selectedChip();
  if (level < 0 || level >= LEVELS) return nullptr;
  const BlendNode& node = selectequip[static_cast<size_t>(level)];
  if (node.id == -1) return nullptr;
  for (Chip* chip : GameData::getInstance()->chipList) {
    // Only a recipe with a count above zero matches, and the first one in chipList wins. Null
    // therefore means that no held recipe makes these goods, and blendChipView shows their sources
    // instead.
    if (chip->getIsMake() == 1 && chip->getNum() > 0 && chip->getMakeToType() == node.type &&
        chip->getMakeToID() == node.id) {
      return chip;
    }
  }
  return nullptr;
}

void GoodsBlend::removeBlendChipView() {
  GameUI* host = GameUI::shareGameUI();
  if (host == nullptr || host->getChildByTag(MENU_TAG_GOODS_BLEND_RECIPE) == nullptr) return;
  selectequip.fill(BlendNode{});
  host->removeChildByTag(MENU_TAG_GOODS_BLEND_RECIPE);
}

// Draws one level of the drill path, opening the view on the first call and reusing it afterwards.
// recipeLevel must already equal level, since the fill methods place the breadcrumb by recipeLevel
// and not by this parameter.
void GoodsBlend::blendChipView(int level) {
  GameUI* host = GameUI::shareGameUI();
  if (host == nullptr || level < 0 || level >= LEVELS) return;
  engine::Node* view = host->getChildByTag(MENU_TAG_GOODS_BLEND_RECIPE);
  if (view == nullptr) {
    view = host->openWindow(MENU_TAG_GOODS_BLEND_RECIPE, [] { return MenuLayout::load(RECIPE_FILE); });
    if (view == nullptr) return;
  }
  if (view->getChildByTag(RECIPE_SHADE_TAG) == nullptr) {
    const engine::Size win = engine::Director::getInstance().getWinSize();
    if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height)) {
      shade->setOpacity(SHADE_OPACITY);
      view->addChild(shade, -1, RECIPE_SHADE_TAG);
    }
  }
  for (const char* name : {"Button_0", "button_0"}) {
    engine::Button* button = MenuLayout::button(view, name, RECIPE_FILE);
    if (button == nullptr) return;
    MenuWidgets::wire(button, recipeViewTouch);
  }
  // A held recipe for the goods leads to its ingredients; without one the player sees the stages
  // where the goods are found.
  if (const Chip* recipe = recipeOfLevel(level)) {
    fillRecipePanel(view, recipe);
  } else {
    fillSourcePanel(view, selectequip[static_cast<size_t>(level)]);
  }
}

bool GoodsBlend::showBreadcrumb(engine::Node* view, int level) {
  // At level 1, image_4 and image_5 are shown and later ones hidden, while only subButton_0 can be
  // tapped. The level on view has no tappable button, since a tap there would only draw the same
  // level again.
  for (int k = 0; k < LEVELS; ++k) {
    MenuWidgets::setShown(MenuWidgets::find(view, "image_%d", k + 4), k <= level);
    engine::Button* button = MenuWidgets::button(view, "subButton_%d", k);
    if (button == nullptr) {
      engine::logWarning("%s: no breadcrumb button subButton_%d", RECIPE_FILE, k);
      return false;
    }
    if (k < level) {
      MenuWidgets::wire(button, recipeViewTouch);
      button->setTouchEnabled(true);
    } else {
      button->setTouchEnabled(false);
    }
  }
  return true;
}

void GoodsBlend::showAtBreadcrumb(engine::Node* view, int level, int type, int id) {
  if (!showBreadcrumb(view, level)) return;
  // Each level owns a pair of images, the frame at the even number and the icon at the odd one
  // after it: level 2 uses subimage_4 for the frame and subimage_5 for the icon.
  showGoods(view, engine::formatString("subimage_%d", 2 * level + 1), engine::formatString("subimage_%d", 2 * level), type,
            id);
}

void GoodsBlend::fillRecipePanel(engine::Node* view, const Chip* recipe) {
  if (auto* recipePanel = MenuWidgets::find(view, "panel_0")) {
    MenuWidgets::setShownAndTouchable(recipePanel, true);
    recipePanel->setLocalZOrder(1);
  }
  if (auto* sourcePanel = MenuWidgets::find(view, "panel_1")) {
    MenuWidgets::setShownAndTouchable(sourcePanel, false);
    sourcePanel->setLocalZOrder(0);
  }
  // A chip whose getIsMake is 0 counts as having no ingredients, so ingredientAt returns -1 for
  // each position and the loop below turns off all three buttons.
  const int ingredients = recipe->getIsMake() == 0 ? 0 : recipe->getIsReadySize();
  if (recipe->getIsMake() == 0) {
    MenuWidgets::setShown(MenuWidgets::find(view, "image_10"), false);
    MenuWidgets::setShown(MenuWidgets::find(view, "image_11"), false);
  } else if (ingredients >= 1 && ingredients <= 3) {
    // image_10 shows when position A is in use (one or three ingredients) and image_11 when B and
    // C are (two or three), which matches ingredientAt.
    MenuWidgets::setShown(MenuWidgets::find(view, "image_10"), ingredients != 2);
    MenuWidgets::setShown(MenuWidgets::find(view, "image_11"), ingredients != 1);
  }
  if (recipe->getIsMake() == 0 || (ingredients >= 1 && ingredients <= 3)) {
    for (int position = 0; position < 3; ++position) {
      const IngredientWidgets& names = INGREDIENT_WIDGETS[static_cast<size_t>(position)];
      engine::Button* button = MenuWidgets::button(view, names.button);
      const int ingredient = ingredientAt(position, ingredients);
      if (ingredient < 0) {
        if (button != nullptr) button->setTouchEnabled(false);
        continue;
      }
      if (button != nullptr) {
        MenuWidgets::wire(button, recipeViewTouch);
        button->setTouchEnabled(true);
      }
      // Each ingredient is a triple: type at 0, id at 1 and needed amount at 2. drill and craft
      // read the same layout.
      const int type = recipe->getIsRadyArray(ingredient, 0);
      const int id = recipe->getIsRadyArray(ingredient, 1);
      const int needed = recipe->getIsRadyArray(ingredient, 2);
      const int held = getChipNum(type, id);
      WidgetText::set(view, names.label, engine::formatString("%d/%d", held, needed));
      if (auto* label = dynamic_cast<engine::Text*>(MenuWidgets::find(view, names.label))) {
        // Holding exactly the needed amount is enough: 2/3 is red and 3/3 is white.
        label->setTextColor(held < needed ? SHORT_COLOR : HELD_COLOR);
      }
      showGoods(view, names.icon, names.frame, type, id);
    }
  }
  const int productType = recipe->getMakeToType();
  const int productId = recipe->getMakeToID();
  if (!GameData::getInstance()->getGoodsIconID(productType, productId).empty()) {
    showAtBreadcrumb(view, recipeLevel, productType, productId);
    showGoods(view, "subImage_1", "subImage_0", productType, productId);
  }
  WidgetText::set(view, "subTextField_0", recipe->getName());
  // The price shown here is the sum that craft takes from the player's gold.
  WidgetText::setNumber(view, "atlasLabel_0", recipe->getSell());
}

void GoodsBlend::fillSourcePanel(engine::Node* view, const BlendNode& node) {
  if (auto* recipePanel = MenuWidgets::find(view, "panel_0")) {
    MenuWidgets::setShownAndTouchable(recipePanel, false);
    recipePanel->setLocalZOrder(0);
  }
  if (auto* sourcePanel = MenuWidgets::find(view, "panel_1")) {
    MenuWidgets::setShownAndTouchable(sourcePanel, true);
    sourcePanel->setLocalZOrder(1);
  }
  if (!GameData::getInstance()->getGoodsIconID(node.type, node.id).empty()) showAtBreadcrumb(view, recipeLevel, node.type, node.id);
  const GoodsBase* record = getEquipNode(node.type, node.id);
  if (record == nullptr) {
    engine::logWarning("GoodsBlend: no record of goods type %d, id %d to show the sources of", node.type, node.id);
  } else {
    WidgetText::set(view, "subTextField_1", record->name);
    for (int k = 0; k < 3; ++k) {
      const GoodsSource& source = record->dungeonArray[static_cast<size_t>(k)];
      // A source is difficulty, chapter and stage in that order. The text names the last two and
      // lands in sublabel_0, sublabel_2 and sublabel_4.
      WidgetText::set(view, engine::formatString("sublabel_%d", 2 * k), engine::formatString(SOURCE_LINE_FORMAT, source[1], source[2]));
      for (int m = 0; m < 3; ++m) {
        // One of three pictures marks the difficulty, counted from 1. For the second source (k is
        // 1) with difficulty 2, subimage_19 is shown while subimage_18 and subimage_20 are hidden;
        // a difficulty of 0 hides all three.
        MenuWidgets::setShown(MenuWidgets::find(view, "subimage_%d", 14 + 4 * k + m), m == source[0] - 1);
      }
    }
  }
  // The add-one button grants goods for nothing: a debugging aid that players never see.
  if (engine::Button* addOne = MenuWidgets::button(view, "button_1")) MenuWidgets::setShownAndTouchable(addOne, false);
  for (int k = 0; k < 3; ++k) {
    engine::Button* button = MenuWidgets::button(view, SOURCE_BUTTONS[static_cast<size_t>(k)]);
    if (button == nullptr) return;
    MenuWidgets::wire(button, recipeViewTouch);
    const GoodsSource* source = record ? &record->dungeonArray[static_cast<size_t>(k)] : nullptr;
    // Set either way on each fill, because the same buttons serve the next goods and would
    // otherwise keep the state of the last ones.
    button->setTouchEnabled(source != nullptr && isSourceStage((*source)[0], (*source)[1], (*source)[2]));
  }
}

// One handler serves the view's buttons and tells them apart by tag. Only a finished tap acts; the
// press and cancel phases just animate the craft button.
void GoodsBlend::blendChipTouchSellEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  logTouchPhase(type);
  // Read before anything acts, because closing removes the view that holds the button.
  const int tag = button->getTag();
  const bool animated = tag == RECIPE_CRAFT_TAG;
  switch (type) {
    case engine::TouchEventType::BEGAN:
      if (animated) CommonUseAction::buttonBeganAction<engine::Node>(button, nullptr, nullptr, false, RECIPE_BUTTON_SCALE);
      return;
    case engine::TouchEventType::CANCELED:
      if (animated) CommonUseAction::buttonCanceledAction<engine::Node>(button, nullptr, nullptr, false, RECIPE_BUTTON_SCALE);
      return;
    case engine::TouchEventType::MOVED:
      return;
    case engine::TouchEventType::ENDED:
      break;
  }
  if (tag == RECIPE_CLOSE_TAG) {
    // The recipe view is taken down before the crafting window is rebuilt and drawn again, since
    // crafting may have changed the goods held. Control then runs on to the sound at the end.
    removeBlendChipView();
    rebuildKeepingSelection();
    blendView();
  }
  for (int level = 0; level < LEVELS; ++level) {
    if (tag != BREADCRUMB_TAGS[static_cast<size_t>(level)]) continue;
    // Must be set before the redraw, which places the breadcrumb by it. Deeper entries of
    // selectequip stay and are overwritten by the next drill.
    recipeLevel = level;
    blendChipView(level);
  }
  for (int position = 0; position < 3; ++position) {
    if (tag == INGREDIENT_TAGS[static_cast<size_t>(position)]) drill(position);
  }
  if (tag == RECIPE_CRAFT_TAG) craft(button);
  for (int source = 0; source < 3; ++source) {
    if (tag == SOURCE_TAGS[static_cast<size_t>(source)]) jumpToSource(source);
  }
  MenuButtonTouch::playButtonSound();
}

void GoodsBlend::drill(int position) {
  // There is no level beneath the last to drill into.
  if (recipeLevel >= LEVELS - 1) return;
  const Chip* recipe = recipeOfLevel(recipeLevel);
  if (recipe == nullptr) return;
  const int ingredient = ingredientAt(position, recipe->getIsReadySize());
  if (ingredient < 0) return;
  ++recipeLevel;
  // Stored before the redraw, because blendChipView finds the new level's recipe or sources
  // through this entry. From level 0 with two ingredients, a tap on position C stores ingredient 1
  // at level 1.
  selectequip[static_cast<size_t>(recipeLevel)] = {recipe->getIsRadyArray(ingredient, 0), recipe->getIsRadyArray(ingredient, 1)};
  blendChipView(recipeLevel);
}

void GoodsBlend::craft(engine::Widget* button) {
  const Chip* recipe = recipeOfLevel(recipeLevel);
  if (recipe != nullptr) {
    GameData* data = GameData::getInstance();
    GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
    const bool craftable = getIsBlend(recipe);
    const bool paid = data->getCurrentGold() >= recipe->getSell();
    // The conditions are settled before any goods are taken, so a refused craft consumes nothing.
    // A missing currency bar refuses too, because the gold is charged through it.
    if (!craftable || !paid || bar == nullptr) {
      if (!paid) engine::log("GoodsBlend: %d gold held, recipe %d charges %d; not crafted", data->getCurrentGold(), recipe->getID(), recipe->getSell());
      if (bar == nullptr) engine::logWarning("GoodsBlend: no currency bar to charge recipe %d through; not crafted", recipe->getID());
      if (GameUI* host = GameUI::shareGameUI()) {
        const engine::Vec2& at = button->getTouchEndPosition();
        host->prompt(CRAFT_REFUSED_TIP, at.x, at.y);
      }
    } else {
      for (int i = 0; i < recipe->getIsReadySize(); ++i) {
        const int type = recipe->getIsRadyArray(i, 0);
        const int id = recipe->getIsRadyArray(i, 1);
        // Equipment has its own calls; the other kinds share one range check, which relies on
        // their type constants lying together between GOODS_TYPE_GEM and GOODS_TYPE_CHIP. A type
        // outside both branches removes nothing.
        if (type == GOODS_TYPE_EQUIP) {
          data->removeEquip(id, -1);
        } else if (type >= GOODS_TYPE_GEM && type <= GOODS_TYPE_CHIP) {
          data->removeGoods(type, id, recipe->getIsRadyArray(i, 2));
        }
      }
      bar->updateGoldWinodw(-recipe->getSell());
      if (recipe->getMakeToType() == GOODS_TYPE_EQUIP) {
        data->addEquip(recipe->getMakeToID());
      } else if (recipe->getMakeToType() >= GOODS_TYPE_GEM && recipe->getMakeToType() <= GOODS_TYPE_CHIP) {
        data->addGoods(recipe->getMakeToType(), recipe->getMakeToID(), 1);
      }
      flashCraft(recipeView());
    }
  }
  // Runs after a refusal as well as after a craft. It reuses the open view, so a flash just
  // started keeps running, and it counts the held ingredients again.
  blendChipView(recipeLevel);
  // Undoes the press animation started in the BEGAN phase, since the ENDED path of the handler has
  // no such call of its own.
  CommonUseAction::buttonCanceledAction<engine::Node>(button, nullptr, nullptr, false, RECIPE_BUTTON_SCALE);
}

void GoodsBlend::flashCraft(engine::Node* view) {
  if (view == nullptr) return;
  if (engine::Widget* product = MenuWidgets::find(view, "subImage_1")) {
    product->runAction(blink(PRODUCT_FLASH_SECONDS, PRODUCT_FLASH_OPACITY));
  }
  for (const char* name : {"subimage_9", "subimage_11", "subimage_13"}) {
    if (engine::Widget* icon = MenuWidgets::find(view, name)) {
      icon->runAction(engine::Repeat::create(blink(INGREDIENT_FLASH_SECONDS, 0), 2));
    }
  }
}

void GoodsBlend::jumpToSource(int source) {
  GameUI* host = GameUI::shareGameUI();
  if (host == nullptr) return;
  const BlendNode node = selectequip[static_cast<size_t>(recipeLevel)];
  const GoodsBase* record = getEquipNode(node.type, node.id);
  if (record == nullptr) return;
  const GoodsSource stage = record->dungeonArray[static_cast<size_t>(source)];
  if (!isSourceStage(stage[0], stage[1], stage[2])) {
    engine::logWarning("GoodsBlend: goods %d names no stage at difficulty %d, chapter %d, stage %d; no jump", node.id,
                       stage[0], stage[1], stage[2]);
    return;
  }
  // From the home city the running scene is replaced by a map opened at the stage, so the windows
  // are not closed one by one here.
  if (host->getSceneType() == MENU_SCENE_HOME_CITY) {
    WorldMapScene::replaceRunningScene(stage[0], stage[1], stage[2]);
    return;
  }
  WorldMapScene* map = WorldMapScene::shareWorldMapScene();
  // On the world map the running scene is moved to the stage in place. In another scene, or
  // without a map, the tap only closes the two windows.
  if (host->getSceneType() == MENU_SCENE_WORLD_MAP && map != nullptr) {
    map->seconnectionMap(true);
    map->updateCurrentStateInfo(stage[0], stage[1], stage[2]);
    map->removeMapLevel();
    map->showMapName();
    map->scaleto();
    map->uiOut();
    if (HeroMenuLayer* menu = HeroMenuLayer::shareHeroMenuLayer()) menu->buttonOCurl();
  }
  // The recipe view hangs on the host, so it is removed by its own call before the crafting window
  // closes.
  removeBlendChipView();
  closeWindow();
}
