// The battle world's effect services: marks, pick-ups and banners, damage and combo numbers, and
// the boss death effect.

#include <set>
#include <string>

#include "battle/effects/BossDieEffect.h"
#include "battle/effects/DigitalEffect.h"
#include "battle/effects/UIEffect.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "front/common/GameMap.h"

namespace {

// Where each (type, sub) that the battle world shows goes: on the map (map position) or on the
// battle world (screen position) under a tag.
struct UIEffectPlace {
  int type;
  int sub;
  bool onMap;
  // Used only for effects placed on the battle world; those on the map are added without a tag.
  int tag;
};

// A pair without a row here is refused by appendUIEffect. The plain coin has none because it needs
// a gold value and goes through appendUIEffect2nd.
constexpr std::array<UIEffectPlace, 13> UI_EFFECT_PLACES = {{
    {UIEffect::TYPE_MARK, 0, false, GameLayer::MARK_TAG},
    {UIEffect::TYPE_MARK, 1, false, GameLayer::MARK_TAG},
    {UIEffect::TYPE_MARK, 2, false, GameLayer::MARK_TAG},
    {UIEffect::TYPE_MARK, 3, false, GameLayer::MARK_TAG},
    {UIEffect::TYPE_PICKUP, UIEffect::PICKUP_COIN_COLLECT, false, GameLayer::COIN_COLLECT_TAG},
    {UIEffect::TYPE_PICKUP, UIEffect::PICKUP_BOX, true, engine::Node::INVALID_TAG},
    {UIEffect::TYPE_PICKUP, UIEffect::PICKUP_BOX_COLLECT, false, GameLayer::BOX_COLLECT_TAG},
    {UIEffect::TYPE_PICKUP, UIEffect::PICKUP_HP, true, engine::Node::INVALID_TAG},
    {UIEffect::TYPE_PICKUP, UIEffect::PICKUP_MP, true, engine::Node::INVALID_TAG},
    {UIEffect::TYPE_BANNER, 0, false, GameLayer::GAME_START_TAG},
    {UIEffect::TYPE_BANNER, 1, false, GameLayer::GAME_CLEAR_TAG},
    {UIEffect::TYPE_BOSS_BANNER, 0, false, GameLayer::BOSS_APPEAR_TAG},
    {UIEffect::TYPE_BOSS_BANNER, 1, false, GameLayer::RARE_BOSS_APPEAR_TAG},
}};

// A picture of the combo display; a missing one is logged the first time only, as every combo
// would ask for it again.
engine::Sprite* comboPicture(const char* file) {
  static std::set<std::string> reported;
  engine::Sprite* picture = engine::Sprite::create(file);
  // The name is recorded only when loading failed, as && stops at a picture that was found.
  if (picture == nullptr && reported.insert(file).second) engine::logError("GameLayer: no combo picture %s", file);
  return picture;
}

void removeComboDisplay(engine::Node* display) {
  for (int tag : {GameLayer::COMBO_BACKGROUND_TAG, GameLayer::COMBO_WORD_TAG, GameLayer::COMBO_NUMBER_TAG}) {
    display->removeChildByTag(tag, true);
  }
  display->removeFromParent();
}

}  // namespace

// Scales by the map zoom, then shifts by the view offset. With zoom 1.5 and offset (-120, 20), map
// point (300, 100) becomes (330, 170). Without a scene the offset counts as 0 and the zoom still
// applies.
engine::Vec2 GameLayer::screenPosition(const engine::Vec2& mapPoint) const {
  const GameScene* battle = scene();
  const float zoom = Global::getInstance()->mapZoom;
  const float offsetX = battle ? battle->getViewOffsetX() : 0;
  const float offsetY = battle ? battle->getViewOffsetY() : 0;
  return engine::Vec2(offsetX + mapPoint.x * zoom, offsetY + mapPoint.y * zoom);
}

UIEffect* GameLayer::appendUIEffect(int type, int sub, const engine::Vec2& position) {
  const UIEffectPlace* place = nullptr;
  for (const UIEffectPlace& candidate : UI_EFFECT_PLACES) {
    if (candidate.type == type && candidate.sub == sub) place = &candidate;
  }
  // Tested before the effect is created, so an unknown pair costs nothing.
  if (place == nullptr) return nullptr;
  UIEffect* effect = UIEffect::createUIEffect(type, sub);
  if (effect == nullptr) return nullptr;
  // A child of the map keeps its map coordinates and follows the map as it moves. An effect on the
  // battle world is converted once and then stays at that screen point.
  if (place->onMap) {
    effect->setPosition(position);
    gameMap->addChild(effect, PICKUP_Z);
    return effect;
  }
  // Marks are given a map point; the banners and the collect animations a screen point.
  effect->setPosition(type == UIEffect::TYPE_MARK ? screenPosition(position) : position);
  addChild(effect, EFFECT_Z, place->tag);
  return effect;
}

UIEffect* GameLayer::appendUIEffect2nd(int type, int sub, int gold, const engine::Vec2& position) {
  if (type != UIEffect::TYPE_PICKUP || sub != UIEffect::PICKUP_COIN) return nullptr;
  UIEffect* coin = UIEffect::createUIEffect(type, sub);
  if (coin == nullptr) return nullptr;
  coin->setPosition(position);
  coin->setGoldValues(gold);
  gameMap->addChild(coin, PICKUP_Z);
  return coin;
}

void GameLayer::appendDigitalEffect(int type, int value, int side, const engine::Rect& body,
                                    const engine::Vec2& position) {
  DigitalEffect* number = DigitalEffect::createDigitalEffect(type, value, side);
  if (number == nullptr) return;
  // The body height and the lift are added in map units, before the conversion, so the gap above
  // the body grows with the zoom. The number itself hangs on this layer and is not scaled by it.
  number->setPosition(screenPosition(engine::Vec2(position.x, position.y + body.size.height + DIGITAL_LIFT)));
  addChild(number, EFFECT_Z, DIGITAL_TAG);
}

void GameLayer::updateTotalCombo() {
  ++totalCombo;
  appendComboDigitalEffect(totalCombo);
}

// While a display is up only its number changes; background and word are left alone. With none up,
// a new one is built around n.
void GameLayer::appendComboDigitalEffect(int n) {
  engine::Node* display = comboDisplay.get();
  if (display == nullptr) {
    appendComboDigitalEffectInit(n);
    return;
  }
  if (auto* number = dynamic_cast<DigitalEffect*>(display->getChildByTag(COMBO_NUMBER_TAG))) {
    number->updateComboDigital(n);
  }
}

// Builds the display around one origin: the background is centred on it, the number ends there and
// the word starts there, so a longer number grows left and never runs into the word.
void GameLayer::appendComboDigitalEffectInit(int n) {
  engine::Node* display = engine::Node::create();
  display->setCascadeOpacityEnabled(true);
  float backgroundWidth = 0;
  if (engine::Sprite* background = comboPicture(COMBO_BACKGROUND)) {
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->setPosition(0, 0);
    display->addChild(background, 0, COMBO_BACKGROUND_TAG);
    backgroundWidth = background->getContentSize().width;
  }
  if (engine::Sprite* word = comboPicture(COMBO_WORD)) {
    word->setAnchorPoint(engine::Vec2(0, 0.5f));
    word->setPosition(0, 0);
    display->addChild(word, 1, COMBO_WORD_TAG);
  }
  DigitalEffect* number = DigitalEffect::createDigitalEffect(DigitalEffect::TYPE_COMBO, n);
  number->setAnchorPoint(engine::Vec2(1, 0.5f));
  number->setPosition(0, 0);
  display->addChild(number, 1, COMBO_NUMBER_TAG);
  const engine::Size window = engine::Director::getInstance().getWinSize();
  // Half the background width puts its right edge at the margin: in a window 960 wide, a
  // background of 200 is centred at 860 less the margin. If the picture is missing the width is 0
  // and the origin itself sits at the margin.
  display->setPosition(window.width - backgroundWidth / 2 - COMBO_RIGHT_MARGIN, window.height - COMBO_TOP_MARGIN);
  addChild(display, COMBO_Z, COMBO_TAG);
  comboDisplay = display;
}

void GameLayer::appendComboDigitalEffectEnd() {
  // Reset even when nothing is displayed, so the next hit counts from 1.
  totalCombo = 0;
  engine::Node* display = comboDisplay.get();
  if (display == nullptr) return;
  // Let go of it now: a hit during the fade starts a display of its own.
  comboDisplay.reset();
  for (int tag : {COMBO_BACKGROUND_TAG, COMBO_WORD_TAG}) {
    if (engine::Node* part = display->getChildByTag(tag)) part->runAction(engine::FadeTo::create(COMBO_FADE_SECONDS, 0));
  }
  if (auto* number = dynamic_cast<DigitalEffect*>(display->getChildByTag(COMBO_NUMBER_TAG))) {
    // The digits are children of the number node, which fades them with its own time of 0.2 s, a
    // constant separate from the one used here. The display must not be removed sooner, or the
    // digits are cut off.
    number->comboDigitalFadeout();
  }
  // comboDisplay no longer refers to this node, so the callback carries the pointer. The display
  // is still a child of this layer until the callback removes it.
  display->runAction(engine::Sequence::create(engine::FadeTo::create(COMBO_FADE_SECONDS, 0),
                                              engine::CallFunc::create([display] { removeComboDisplay(display); })));
}

// Takes the display away at once, without a fade. totalCombo is left as it is, so after 7 the next
// hit builds a new display showing 8.
void GameLayer::appendComboDigitalEffectRemove() {
  engine::Node* display = comboDisplay.get();
  if (display == nullptr) return;
  comboDisplay.reset();
  removeComboDisplay(display);
}

// Stops the fight, then starts the animation whose completion calls removeBossDieColorEffect. The
// flag lets this happen once: a second call would pause again with no second animation to match
// it.
void GameLayer::appendBossDieEffect(const engine::Vec2& position) {
  if (bossDieShown) return;
  engine::log("Boss死亡触发暂停");
  bossDieShown = true;
  pauseHeroLogic();
  setOpponentsPaused(true);
  if (BossDieEffect* death = BossDieEffect::createBossDieEffect()) {
    death->setPosition(position);
    gameMap->addChild(death, BOSS_DIE_Z, BOSS_DIE_TAG);
  } else {
    // Without the animation nothing would end the pause.
    engine::logError("GameLayer: no boss death animation; the fight goes on at once");
    // Undoes both pauses directly. The flash has not been added yet, so there is none to remove.
    removeBossDieColorEffect();
    return;
  }
  const engine::Size window = engine::Director::getInstance().getWinSize();
  engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), window.width, window.height);
  addChild(flash, BOSS_DIE_FLASH_Z, BOSS_DIE_FLASH_TAG);
  // The fade only makes the flash transparent; the layer stays a child until
  // removeBossDieColorEffect takes it off.
  flash->runAction(engine::FadeTo::create(BOSS_DIE_FLASH_SECONDS, 0));
}

// The counterpart of appendBossDieEffect, reached from the finished animation or from its failure
// path. It must run once for each pause made there, so that pauses and resumes balance.
void GameLayer::removeBossDieColorEffect() {
  resumeHeroLogic();
  setOpponentsPaused(false);
  removeChildByTag(BOSS_DIE_FLASH_TAG, true);
}
