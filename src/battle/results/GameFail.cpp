/*
 * Lays a dark shade, a revive button and a countdown over the lost battle. init starts countDown,
 * and each digit's action sequence ends by calling countDown again until the count runs out and
 * backCity opens the town. Touching the button plays a click animation whose end calls revive,
 * which restores the hero and removes the screen.
 */
#include "battle/results/GameFail.h"

#include <string>

#include "battle/effects/EffectArmature.h"
#include "battle/world/BattleArmatureFiles.h"
#include "data/Global.h"
#include "data/Property.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/armature/Armature.h"
#include "engine/label/AtlasLabel.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Panel.h"
#include "front/town/HomeCityScene.h"
#include "hero/Hero.h"

namespace {

// One list serves init and the destructor, so the files loaded are exactly the files unloaded.
const char* const ARMATURE_FILES[] = {GameFail::ARMATURE_FILE};

}  // namespace

GameFail* GameFail::createGameFail() {
  GameFail* screen = new GameFail();
  return engine::autoreleasedOrNull(screen, screen->init());
}

GameFail::~GameFail() { BattleArmatureFiles::unload(ARMATURE_FILES); }

bool GameFail::init() {
  if (!engine::Layer::init()) return false;
  BattleArmatureFiles::load(ARMATURE_FILES);
  engine::Panel* layout = engine::LayoutLoader::createFromFile(LAYOUT);
  if (layout != nullptr) {
    addChild(layout, LAYOUT_TAG, LAYOUT_TAG);
  } else {
    engine::logError("GameFail: %s cannot be loaded; the screen has no revive button", LAYOUT);
  }
  const engine::Size size = engine::Director::getInstance().getWinSize();
  engine::LayerColor* shade =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, SHADE_START_OPACITY), size.width, size.height);
  addChild(shade, SHADE_TAG, SHADE_TAG);
  shade->runAction(engine::FadeTo::create(SHADE_SECONDS, SHADE_OPACITY));
  auto* button = dynamic_cast<engine::Button*>(engine::Widget::findByName(layout, "Button_0"));
  if (button != nullptr) {
    button->setPressedActionEnabled(false);
    button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { touchEvent(sender, type); });
    if (engine::Armature* armature = EffectArmature::create(ARMATURE_NAME, STANDBY)) {
      armature->getAnimation()->play(STANDBY);
      // The armature is a child of the screen, not of the button, so the button's anchor point is
      // converted to world coordinates to put it on top.
      armature->setPosition(button->convertToWorldSpaceAR(engine::Vec2(0, 0)));
      addChild(armature, ARMATURE_TAG, ARMATURE_TAG);
    }
  }
  // Runs whether or not the button was found.
  countDown();
  return true;
}

// The count drops before it is shown: from 10 the digits run 9 to 1, and the tenth call reaches 0
// and leaves for the town, after about 9 x 1.2 = 10.8 s. The old digit is removed first because
// the new one takes the same tag.
void GameFail::countDown() {
  removeChildByTag(DIGIT_TAG);
  count -= 1;
  if (count < 1) {
    backCity();
    return;
  }
  engine::AtlasLabel* digit =
      engine::AtlasLabel::create(std::to_string(count), DIGIT_STRIP, DIGIT_WIDTH, DIGIT_HEIGHT, '0');
  if (digit == nullptr) {
    // Without its digit the count still runs out.
    runAction(engine::Sequence::create(engine::DelayTime::create(STEP_SECONDS),
                                       engine::CallFunc::create(this, [this] { countDown(); })));
    return;
  }
  const engine::Size size = engine::Director::getInstance().getWinSize();
  digit->setPosition(size.width / 2, size.height / 2);
  digit->setScale(2);
  digit->setOpacity(50);
  addChild(digit, DIGIT_TAG, DIGIT_TAG);
  digit->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeTo::create(0.3f, 255), engine::ScaleTo::create(0.3f, 1)),
      engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1),
      engine::FadeOut::create(0.6f), engine::CallFunc::create(this, [this] { countDown(); })));
}

// The sequence that calls countDown runs on the digit itself, so pausing that node holds the whole
// count, not just the picture.
void GameFail::setPauseNum(bool paused) {
  if (engine::Node* digit = getChildByTag(DIGIT_TAG)) paused ? digit->pause() : digit->resume();
}

void GameFail::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr || type != engine::TouchEventType::ENDED || button->getTag() != REVIVE_TAG) return;
  auto* armature = dynamic_cast<engine::Armature*>(getChildByTag(ARMATURE_TAG));
  Global::getInstance()->playEffect(BUTTON_SOUND);
  if (armature == nullptr) {
    revive();
    return;
  }
  // The callback is set before CLICK starts. Its name test keeps the end of another animation,
  // such as STANDBY, from reviving the hero.
  armature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* /*played*/, engine::MovementEventType event, const std::string& name) {
        if (event == engine::MovementEventType::COMPLETE && name == CLICK) revive();
      });
  armature->getAnimation()->play(CLICK);
}

void GameFail::revive() {
  const Global* global = Global::getInstance();
  // Index 0 or 1 selects the property record to heal. With any other index no HP is added, but the
  // lead hero still returns to standing.
  Property* hero = global->currentHeroIndex == 0   ? global->heroProperty1
                   : global->currentHeroIndex == 1 ? global->heroProperty2
                                                   : nullptr;
  if (hero != nullptr) hero->addHp(REVIVE_HP);
  if (Hero* lead = global->leadHero) lead->updateState(hsStand);
  removeAllChildren();
  // This stays last: leaving the parent can release the final reference to the screen, so no
  // member may be used afterwards.
  removeFromParent();
}

// A town that is already prepared is not built again, and a failed preparation returns without
// entering.
void GameFail::backCity() {
  if (!town.isPrepared() && !town.prepare([] { return HomeCityScene::createScene(); }, "GameFail: the town")) return;
  town.enter(TOWN_FADE_SECONDS);
}
