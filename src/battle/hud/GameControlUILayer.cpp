/*
 * Runs the battle HUD: it builds the layout, copies hero, boss and loot values into it every
 * frame, and turns touches into hero commands. The first finger drives either the movement pad or
 * the strike area, and touchBeganPoint decides which for the whole gesture. Buttons take a
 * separate path through onTouchEvent, where tags tell them apart. Exit and ladder prompts act on
 * the press, the other buttons after the release animation. The skill page in impactPage links the
 * visible icons to the slot passed to impactCall.
 */
#include "battle/hud/GameControlUILayer.h"

#include <algorithm>
#include <string>

#include "battle/effects/UIEffect.h"
#include "battle/hud/LeadHeroControls.h"
#include "battle/hud/MoveButtonEffect.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "battle/world/TestScene.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/SharedHelpers.h"
#include "data/Skill.h"
#include "enemy/Boss.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchListener.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "front/common/SlidingEffect.h"
#include "front/common/SpawnTiming.h"

namespace {

// Children with a higher z are drawn over lower ones, so the touch effects appear above the layout
// and the white flash covers them all. The prompts share the layout's level.
constexpr int LAYOUT_Z = 0;
constexpr int PAD_KNOB_Z = 1;
constexpr int RELEASE_RIPPLE_Z = 2;
constexpr int SWIPE_MARKER_Z = 3;
constexpr int SPARKLE_Z = 4;
constexpr int HENSHIN_FLASH_Z = 5;
constexpr int PROMPT_Z = 0;
// The only finger the pad and the action area follow; other fingers reach only the buttons.
constexpr int PAD_TOUCH_ID = 0;
// The action area reaches the right edge of the 800 x 480 design space.
constexpr float SCREEN_RIGHT = 800;

// A ladder range starts at its first tag and stops before first + MAX_LADDERS. The tag bases must
// therefore lie at least MAX_LADDERS apart, or a button of one group would be taken for one of
// another.
bool isMoveButton(int tag) {
  const auto inLadderRange = [tag](int first) {
    return tag >= first && tag < first + GameControlUILayer::MAX_LADDERS;
  };
  return tag == GameControlUILayer::EXIT_BUTTON_TAG || inLadderRange(GameControlUILayer::LADDER_UP_BUTTON_TAG) ||
         inLadderRange(GameControlUILayer::LADDER_DOWN_BUTTON_TAG);
}

// Gives the position that centres a child within this node, in the node's own coordinates. A node
// of 80 by 60 gives (40, 30).
engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return engine::Vec2(size.width / 2, size.height / 2);
}

}  // namespace

GameControlUILayer* GameControlUILayer::create() {
  GameControlUILayer* layer = new GameControlUILayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

// The layer registers itself before init runs, so code reached during the build can already find
// it through Global. The destructor's forget call is the counterpart.
GameControlUILayer::GameControlUILayer() { Global::getInstance()->gameControlUILayer = this; }

GameControlUILayer::~GameControlUILayer() {
  // Children go while the layer's members still exist. Left to the base class destructor, they
  // would outlive those members, although their callbacks capture this layer.
  removeAllChildren();
  unscheduleAllCallbacks();
  Global::getInstance()->forget(this);
}

bool GameControlUILayer::isPointInRect(const engine::Vec2& point, const engine::Rect& rect) {
  return rect.containsPoint(point);
}

// The order matters: the touch rectangles come first, then the layout, then the cached widgets,
// and only then the first refresh of bars and counters, which uses those widgets. A layout that
// fails to load ends the build with false, while a single missing widget is logged and passed
// over. heroProperty1 must already be set, since the level label reads it.
bool GameControlUILayer::init() {
  if (!engine::Layer::init()) return false;
  const float padRight = padRect.getMaxX();
  // The strike area begins where the pad ends and has the same height. A pad ending at x 300 would
  // leave it 800 - 300 = 500 points wide.
  strikeRect = engine::Rect(padRight, padRect.origin.y, SCREEN_RIGHT - padRight, padRect.size.height);
  padLeftRect = engine::Rect(padRect.origin.x, padRect.origin.y, padRect.size.width / 2, padRect.size.height);
  padRightRect = engine::Rect(padRect.origin.x + padRect.size.width / 2, padRect.origin.y, padRect.size.width / 2,
                              padRect.size.height);
  // The centre third overlaps both halves. For a pad from x 0 to 300 the halves are 0 to 150 and
  // 150 to 300, and the centre is 100 to 200, so padMoved has to test the centre first.
  padCenterRect = engine::Rect(padRect.origin.x + padRect.size.width / 3, padRect.origin.y, padRect.size.width / 3,
                               padRect.size.height);

  engine::ArmatureDataCache::getInstance().addArmatureFile(SlidingEffect::ARMATURE_FILE);
  // The swipe marker and the pad knob are made once, kept hidden and found again by tag. Ripples
  // and sparkles are created anew for each use.
  if (SlidingEffect* marker = SlidingEffect::createSlidingEffect(DRAW_KIND)) {
    marker->setVisible(false);
    addChild(marker, SWIPE_MARKER_Z, SWIPE_MARKER_TAG);
  }
  if (SlidingEffect* knob = SlidingEffect::createSlidingEffect(PAD_KIND)) {
    knob->setVisible(false);
    addChild(knob, PAD_KNOB_Z, PAD_KNOB_TAG);
  }

  layout = engine::LayoutLoader::createFromFile(LAYOUT_FILE);
  if (layout == nullptr) {
    engine::logError("GameControlUILayer: %s cannot be loaded; the room has no HUD", LAYOUT_FILE);
    return false;
  }
  addChild(layout, LAYOUT_Z, LAYOUT_TAG);

  static constexpr std::array<const char*, BAR_COUNT> BAR_NAMES = {
      "progressBar_0", "progressBar_1", "progressBar_2", "progressBar_3", "progressBar_4"};
  // The cast gives null for a missing widget and also for one of another class, and setBar skips
  // null. The pointers are kept so that the refresh in every frame needs no search by name.
  for (int i = 0; i < BAR_COUNT; ++i) bars[i] = dynamic_cast<engine::LoadingBar*>(widget(BAR_NAMES[i]));
  bossFrame = widget("Image_5");
  goldCount = dynamic_cast<engine::AtlasLabelWidget*>(widget("atlasLabel_3"));
  boxCount = dynamic_cast<engine::AtlasLabelWidget*>(widget("atlasLabel_4"));

  Global* global = Global::getInstance();
  if (auto* level = dynamic_cast<engine::Text*>(widget("label_0"))) {
    // The level is written once, here. The per-frame update refreshes only the bars and counters.
    level->setString(std::to_string(global->heroProperty1->getCurrentLevel()));
  }
  updateAllLoadingBar();
  if (global->boss != nullptr) {
    engine::log("CurrentHP = %d, MaxHp = %d", global->boss->getBossProperty()->getCurrentHp(),
                global->boss->getBossProperty()->getMaxHp());
  }

  // All the buttons share one handler, which distinguishes them by tag, so the tags in the layout
  // must match the constants used in buttonReleased. A button missing from the layout is logged
  // and the loop goes on.
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    const std::string name = "Button_" + std::to_string(i);
    if (engine::Widget* button = widget(name.c_str())) {
      button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { onTouchEvent(sender, type); });
    }
  }
  // The potions and the transformation stay hidden for the whole battle.
  const std::array<std::pair<const char*, const char*>, 2> potions = {
      {{"Button_1", HP_POTION_PICTURE}, {"Button_2", MP_POTION_PICTURE}}};
  for (const auto& [name, picture] : potions) {
    if (engine::Widget* button = widget(name)) {
      if (engine::Sprite* icon = engine::Sprite::create(picture)) {
        icon->setPosition(centreOf(button));
        button->addChild(icon);
      }
      button->setVisible(false);
    }
  }
  setAtlas("atlasLabel_0", POTION_COUNT);
  setAtlas("atlasLabel_1", POTION_COUNT);
  if (engine::Widget* slot = widget("image_4")) {
    // The "superattack" mark has index 2, which is not among the marks that remove themselves at
    // the end of their animation, so it stays in its slot.
    if (UIEffect* effect = UIEffect::createUIEffect(UIEffect::TYPE_MARK, UIEffect::MARK_SUPERATTACK)) {
      effect->setPosition(centreOf(slot));
      effect->setScale(SLOT_EFFECT_SCALE);
      slot->addChild(effect);
    }
  }
  setAtlas("atlasLabel_2", POTION_COUNT);
  if (engine::Widget* henshin = widget("Button_3")) henshin->setVisible(false);

  // The icons must exist before updateHeroImpactIconBar can show one page and hide the other.
  addSkillIcons(global->currentHeroIndex);
  updateHeroImpactIconBar();

  // Where collected coins and boxes fly: the counters' pictures, as fractions of the layout.
  const engine::Size layoutSize = layout->getContentSize();
  const std::array<std::pair<const char*, engine::Vec2*>, 2> targets = {
      {{"Image_6", &global->smallStarTarget}, {"Image_7", &global->compactTarget}}};
  // The second member of each pair points straight into Global, where the collect effects read
  // their destination. If a picture is missing, its target keeps the value it had.
  for (const auto& [name, target] : targets) {
    if (engine::Widget* picture = widget(name)) {
      *target = engine::Vec2(picture->getPositionX() / layoutSize.width, picture->getPositionY() / layoutSize.height);
    }
  }
  updateGoldAndBox();

  createMoveButtonEffects();
  registerTouches();
  scheduleUpdate();
  return true;
}

// Each failed search is logged and returns null, so callers must check the result. Searching from
// the per-frame refresh would repeat the message in every frame.
engine::Widget* GameControlUILayer::widget(const char* name) const {
  engine::Widget* found = layout ? engine::Widget::findByName(layout, name) : nullptr;
  if (found == nullptr) engine::logError("GameControlUILayer: %s has no widget %s", LAYOUT_FILE, name);
  return found;
}

void GameControlUILayer::setAtlas(const char* name, const char* text) {
  if (auto* label = dynamic_cast<engine::AtlasLabelWidget*>(widget(name))) label->setString(text);
}

void GameControlUILayer::setBar(engine::LoadingBar* bar, int current, int maximum) {
  if (bar == nullptr) return;
  // An empty maximum shows an empty bar rather than a division by zero.
  const float percent = maximum > 0 ? static_cast<float>(current) * 100.0f / static_cast<float>(maximum) : 0.0f;
  // The clamp keeps points outside the range from reaching the bar: 30 of 120 shows 25 percent,
  // 150 of 120 would be 125 and shows 100, and a negative value shows 0.
  const float shown = std::clamp(percent, 0.0f, 100.0f);
  // Refilled every frame, while the points change only now and then; nothing else reshapes the
  // HUD's bars, so one already at its percent is left as it is.
  if (bar->getPercent() != shown) bar->setPercent(shown);
}

void GameControlUILayer::setCount(engine::AtlasLabelWidget* label, int count) {
  if (label == nullptr) return;
  std::string text = std::to_string(count);
  // The same count again would only lay the label out again.
  if (label->getString() != text) label->setString(text);
}

void GameControlUILayer::addSkillIcons(int heroKind) {
  // The kind is checked first because it indexes FIRST_SKILL_ID below. Any other kind leaves the
  // buttons without icons.
  if (heroKind != 0 && heroKind != 1) return;
  const GameData* data = GameData::getInstance();
  // Both pages are loaded at once, two icons to a button. With three skills per page, n = 4 goes
  // to button 4 % 3 = 1 and belongs to page 4 / 3 = 1.
  for (int n = 0; n < 2 * SKILLS_PER_PAGE; ++n) {
    const int skillId = FIRST_SKILL_ID[heroKind] + n;
    engine::Widget* button = widget(SKILL_BUTTONS[n % SKILLS_PER_PAGE]);
    const Skill* skill = data->getHeroSkill(heroKind, skillId);
    if (button == nullptr || skill == nullptr) {
      engine::logError("GameControlUILayer: no icon for skill %d of hero kind %d", skillId, heroKind);
      continue;
    }
    engine::Sprite* icon = engine::Sprite::create(skill->getIconID());
    if (icon == nullptr) continue;
    icon->setPosition(centreOf(button));
    // The tag counts through both pages, so two icons on the same button stay distinct and
    // updateHeroImpactIconBar can find each by the same n.
    button->addChild(icon, 0, ICON_FIRST_TAG + n);
  }
}

void GameControlUILayer::updateHeroImpactIconBar() {
  for (int n = 0; n < 2 * SKILLS_PER_PAGE; ++n) {
    engine::Widget* button = widget(SKILL_BUTTONS[n % SKILLS_PER_PAGE]);
    engine::Node* icon = button ? button->getChildByTag(ICON_FIRST_TAG + n) : nullptr;
    if (icon != nullptr) icon->setVisible(n / SKILLS_PER_PAGE == impactPage);
  }
}

// The ladder prompts are counted from the current map, so the battle world must be in place with
// its map before this runs. Without a world only the exit prompt is made. All prompts start hidden
// and wait for appendMoveButtonEffect.
void GameControlUILayer::createMoveButtonEffects() {
  const GameLayer* world = Global::getInstance()->gameLayer;
  const int ladders = world ? world->getCurrentMapLadderCount() : 0;
  const auto addPrompt = [this](int kind, int tag) {
    if (MoveButtonEffect* prompt = MoveButtonEffect::createMoveButtonEffect(kind)) {
      prompt->setVisible(false);
      addChild(prompt, PROMPT_Z, tag);
    }
  };
  addPrompt(0, EXIT_PROMPT_TAG);
  for (int i = 0; i < ladders; ++i) addPrompt(1, LADDER_UP_PROMPT_TAG + i);
  for (int i = 0; i < ladders; ++i) addPrompt(2, LADDER_DOWN_PROMPT_TAG + i);
}

void GameControlUILayer::registerTouches() {
  engine::TouchListener* listener = engine::TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
  listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
  listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
  // A cancelled touch is handled like a lifted finger. Otherwise the knob or marker would stay
  // visible and the hero would not be told that the slide is over.
  listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchEnded(touch); };
  engine::Director::getInstance().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, this);
}

// ---------------------------------------------------------------- per frame

void GameControlUILayer::update(float /*dt*/) {
  updateAllLoadingBar();
  updateGoldAndBox();
}

void GameControlUILayer::updateAllLoadingBar() {
  const Global* global = Global::getInstance();
  const Property* lead = nullptr;
  const Property* partner = nullptr;
  // Bars follow the role, not the hero: when currentHeroIndex changes from 0 to 1, the two
  // property sets swap places on the next refresh. For any other index the pointers stay null and
  // the hero bars keep what they show.
  if (global->currentHeroIndex == 0) {
    lead = global->heroProperty1;
    partner = global->heroProperty2;
  } else if (global->currentHeroIndex == 1) {
    lead = global->heroProperty2;
    partner = global->heroProperty1;
  }
  if (lead != nullptr && partner != nullptr) {
    setBar(bars[LEAD_HP_BAR].get(), lead->getCurrentHp(), lead->getMaxHp());
    setBar(bars[LEAD_MP_BAR].get(), lead->getCurrentMp(), lead->getMaxMp());
    setBar(bars[PARTNER_HP_BAR].get(), partner->getCurrentHp(), partner->getMaxHp());
  }
  // With no boss the frame is hidden and the method stops here, since the lines below read the
  // boss's properties.
  if (global->boss == nullptr) {
    if (bossFrame) bossFrame->setVisible(false);
    return;
  }
  const BossProperty* boss = global->boss->getBossProperty();
  // Both boss bars receive the same points, so they show the same percent.
  setBar(bars[BOSS_HP_BAR].get(), boss->getCurrentHp(), boss->getMaxHp());
  setBar(bars[SECOND_BOSS_HP_BAR].get(), boss->getCurrentHp(), boss->getMaxHp());
}

void GameControlUILayer::updateGoldAndBox() {
  const Global* global = Global::getInstance();
  setCount(goldCount.get(), global->shownGold);
  setCount(boxCount.get(), global->shownBoxes);
}

// ---------------------------------------------------------------- pad and action area

bool GameControlUILayer::onTouchBegan(engine::Touch* touch) {
  // Refusing the other fingers leaves them unclaimed, so a second finger cannot disturb the slide
  // the first has begun.
  if (touch->getId() != PAD_TOUCH_ID) return false;
  const engine::Vec2 point = touch->getLocation();
  // The starting point is kept for the whole gesture: later moves are matched against the area it
  // lies in, and the strike angle is measured from it.
  touchBeganPoint = point;
  LeadHeroControls* hero = LeadHeroControls::find();
  // The two areas share an edge, and the pad is tested first, so a point that both accept belongs
  // to the pad. The left half has the same precedence over the right.
  if (isPointInRect(point, padRect)) {
    appendReleaseEffect(point);
    appendPadEffect(point);
    if (isPointInRect(point, padLeftRect)) {
      if (hero) hero->moveSlidingLeftBegan();
    } else if (isPointInRect(point, padRightRect)) {
      if (hero) hero->moveSlidingRightBegan();
    }
  } else if (isPointInRect(point, strikeRect)) {
    appendDrawEffect(point);
    appendFallowEffect(point);
    // The first sparkle has just been placed, so the interval to the next one is counted from
    // here.
    fallowTime = getCurrentTime();
  }
  // A touch outside both areas is claimed as well, but it has no effect, because the move and end
  // handlers look for an area that contains its starting point.
  return true;
}

void GameControlUILayer::onTouchMoved(engine::Touch* touch) {
  if (touch->getId() != PAD_TOUCH_ID) return;
  const engine::Vec2 point = touch->getLocation();
  const engine::Vec2 delta = touch->getDelta();
  // The start and the current point must lie in the same area. A finger that slides from the pad
  // into the strike area triggers nothing there, and pad control resumes if it comes back.
  if (isPointInRect(touchBeganPoint, padRect) && isPointInRect(point, padRect)) {
    padMoved(point, delta);
  } else if (isPointInRect(touchBeganPoint, strikeRect) && isPointInRect(point, strikeRect)) {
    strikeMoved(point, delta);
  }
}

void GameControlUILayer::padMoved(const engine::Vec2& point, const engine::Vec2& delta) {
  // A purely vertical move says nothing about direction, so it neither turns the hero nor moves
  // the knob.
  if (delta.x == 0) return;
  LeadHeroControls* hero = LeadHeroControls::find();
  // This test must come before the halves, which cover the centre too. Steps no larger than
  // SWIPE_STEP move the knob but send no command.
  if (isPointInRect(point, padCenterRect)) {
    padEffectLogic(point);
    // In the centre the finger's motion decides, so a small back-and-forth can turn the hero.
    if (delta.x < -SWIPE_STEP) {
      if (hero) hero->moveSlidingLeftMoved();
    } else if (delta.x > SWIPE_STEP) {
      if (hero) hero->moveSlidingRightMoved();
    }
  } else if (isPointInRect(point, padLeftRect)) {
    // Outside the centre the finger's place decides, whichever way it is moving at that moment.
    if (hero) hero->moveSlidingLeftMoved();
  } else if (isPointInRect(point, padRightRect)) {
    if (hero) hero->moveSlidingRightMoved();
  }
}

// The angle of the whole drag picks the direction, and the latest step must also go that way by at
// least SWIPE_STEP. Drawing the finger back towards its start therefore does not strike. The
// command is repeated for every move that qualifies until the finger lifts.
void GameControlUILayer::strikeMoved(const engine::Vec2& point, const engine::Vec2& delta) {
  drawEffectLogic(point);
  moveTime = getCurrentTime();
  // Sparkles are spaced by time, not by move events, so a burst of moves within FALLOW_INTERVAL_MS
  // adds at most one.
  if (elapsedMillis(fallowTime, moveTime) >= static_cast<uint32_t>(FALLOW_INTERVAL_MS)) {
    appendFallowEffect(point);
    fallowTime = moveTime;
  }
  LeadHeroControls* hero = LeadHeroControls::find();
  const float a = getCustomAngle(touchBeganPoint, point);
  // Angles are in degrees with right at 0, up at 90, down at -90 and left at both ends of the
  // range, which is why left needs two tests. A drag of 60 across and 30 up is about 27 degrees
  // and counts as right. Exact diagonals, 45 or 135 of either sign, match no branch.
  if ((a > 135 && a <= 180) || (a >= -180 && a < -135)) {
    if (delta.x <= -SWIPE_STEP) {
      engine::log("左滑");
      if (hero) hero->strikeSlidingLeft();
    }
  } else if (a > -45 && a < 45) {
    if (delta.x >= SWIPE_STEP) {
      engine::log("右滑");
      if (hero) hero->strikeSlidingRight();
    }
  } else if (a > -135 && a < -45) {
    if (delta.y <= -SWIPE_STEP) {
      engine::log("下滑");
      if (hero) hero->strikeSlidingDown();
    }
  } else if (a > 45 && a < 135) {
    if (delta.y >= SWIPE_STEP) {
      engine::log("上滑");
      if (hero) hero->strikeSlidingUp();
    }
  }
}

void GameControlUILayer::onTouchEnded(engine::Touch* touch) {
  if (touch->getId() != PAD_TOUCH_ID) return;
  const engine::Vec2 point = touch->getLocation();
  LeadHeroControls* hero = LeadHeroControls::find();
  // The starting area alone decides what ends. A finger that began on the pad and lifts elsewhere
  // still stops the movement, and only the ripple requires it to lift inside the pad.
  if (isPointInRect(touchBeganPoint, padRect)) {
    hidePadEffect();
    if (isPointInRect(point, padRect)) appendReleaseEffect(point);
    if (hero) hero->moveSlidingEnded();
    touchBeganPoint = engine::Vec2();
  } else if (isPointInRect(touchBeganPoint, strikeRect)) {
    hideDrawEffect();
    if (isPointInRect(point, strikeRect)) appendFallowEffect(point);
    if (hero) hero->strikeSlidingEnded();
    touchBeganPoint = engine::Vec2();
  }
}

void GameControlUILayer::appendReleaseEffect(const engine::Vec2& point) {
  if (SlidingEffect* ripple = SlidingEffect::createSlidingEffect(RELEASE_KIND)) {
    ripple->setPosition(point);
    addChild(ripple, RELEASE_RIPPLE_Z, RELEASE_RIPPLE_TAG);
  }
}

void GameControlUILayer::appendPadEffect(const engine::Vec2& point) {
  engine::Node* knob = getChildByTag(PAD_KNOB_TAG);
  if (knob == nullptr) return;
  knob->setVisible(true);
  // The knob stays within the centre third even when the finger lands further out. With a centre
  // from 100 to 200, a touch at x 40 puts it at 100. The height follows the finger.
  knob->setPosition(std::clamp(point.x, padCenterRect.getMinX(), padCenterRect.getMaxX()), point.y);
}

void GameControlUILayer::appendDrawEffect(const engine::Vec2& point) {
  engine::Node* marker = getChildByTag(SWIPE_MARKER_TAG);
  if (marker == nullptr) return;
  marker->setVisible(true);
  marker->setPosition(point);
}

void GameControlUILayer::appendFallowEffect(const engine::Vec2& point) {
  if (SlidingEffect* sparkle = SlidingEffect::createSlidingEffect(FALLOW_KIND)) {
    sparkle->setPosition(point);
    // A random turn keeps the sparkles along a drag from looking identical.
    sparkle->setRotation(static_cast<float>(getRandom(0, 360)));
    addChild(sparkle, SPARKLE_Z, SPARKLE_TAG);
  }
}

void GameControlUILayer::padEffectLogic(const engine::Vec2& point) {
  // Only x follows the finger, so the knob keeps the height of the first touch. No clamp is
  // needed, because padMoved calls this only for points in the centre.
  if (engine::Node* knob = getChildByTag(PAD_KNOB_TAG)) knob->setPositionX(point.x);
}

void GameControlUILayer::drawEffectLogic(const engine::Vec2& point) {
  if (engine::Node* marker = getChildByTag(SWIPE_MARKER_TAG)) marker->setPosition(point);
}

void GameControlUILayer::hidePadEffect() {
  if (engine::Node* knob = getChildByTag(PAD_KNOB_TAG)) {
    knob->setVisible(false);
    knob->setPosition(0, 0);
  }
}

void GameControlUILayer::hideDrawEffect() {
  if (engine::Node* marker = getChildByTag(SWIPE_MARKER_TAG)) {
    marker->setVisible(false);
    marker->setPosition(0, 0);
  }
}

// ---------------------------------------------------------------- buttons

void GameControlUILayer::onTouchEvent(engine::Ref* sender, engine::TouchEventType type) {
  auto* button = dynamic_cast<engine::Widget*>(sender);
  if (button == nullptr) return;
  switch (type) {
    case engine::TouchEventType::BEGAN:
      buttonPressed(button);
      break;
    case engine::TouchEventType::ENDED:
      // Only a proper release runs the button's action. A cancelled touch goes the same way
      // without it, so the button still returns to its size.
      buttonReleased(button, true);
      break;
    case engine::TouchEventType::CANCELED:
      buttonReleased(button, false);
      break;
    case engine::TouchEventType::MOVED:
      break;
  }
}

// Exit and ladder buttons act right here, on the press. Any other button only shrinks, and its
// action waits for buttonReleased.
void GameControlUILayer::buttonPressed(engine::Widget* button) {
  button->runAction(engine::Sequence::create(engine::ScaleTo::create(SCALE_STEP_1_SECONDS, PRESS_SCALE_1),
                                             engine::ScaleTo::create(SCALE_STEP_2_SECONDS, PRESS_SCALE_2)));
  const int tag = button->getTag();
  if (tag == EXIT_BUTTON_TAG) {
    if (engine::Node* prompt = getChildByTag(EXIT_PROMPT_TAG)) prompt->setVisible(false);
    // The prompt is hidden before the hop, and nothing on this layer is touched afterwards.
    TestScene::hopToNextRoom();
    return;
  }
  const std::array<std::pair<int, int>, 2> ladders = {
      {{LADDER_UP_BUTTON_TAG, LADDER_UP_PROMPT_TAG}, {LADDER_DOWN_BUTTON_TAG, LADDER_DOWN_PROMPT_TAG}}};
  // The kinds match those of moveButtonTags, 1 for up and 2 for down. A tag of
  // LADDER_DOWN_BUTTON_TAG + 2 falls outside the up range, is skipped for kind 1, and gives index
  // 2 for kind 2.
  for (int kind = 1; kind <= 2; ++kind) {
    const auto [buttonTag, promptTag] = ladders[kind - 1];
    const int index = tag - buttonTag;
    if (index < 0 || index >= MAX_LADDERS) continue;
    engine::Node* prompt = getChildByTag(promptTag + index);
    // Prompts exist only for the ladders counted when the HUD was built, so a press for any other
    // index does nothing.
    if (prompt == nullptr) return;
    prompt->setVisible(false);
    if (GameLayer* world = Global::getInstance()->gameLayer) world->updateHeroPosition(kind, index);
    return;
  }
}

void GameControlUILayer::buttonReleased(engine::Widget* button, bool runCallback) {
  const int tag = button->getTag();
  if (isMoveButton(tag)) {
    // A move button works for one press. It takes no further touches until removeMoveButtonEffect
    // discards it and appendMoveButtonEffect makes a new one.
    button->setTouchEnabled(false);
    return;
  }
  // Null means that the button only grows back, which covers both a cancelled touch and a tag
  // without an action.
  void (GameControlUILayer::*callback)() = nullptr;
  if (runCallback) {
    switch (tag) {
      case PAUSE_BUTTON: callback = &GameControlUILayer::pauseBtnCallback; break;
      case HP_BUTTON: callback = &GameControlUILayer::hpBtnCallback; break;
      case MP_BUTTON: callback = &GameControlUILayer::mpBtnCallback; break;
      case HENSHIN_BUTTON: callback = &GameControlUILayer::henshinBtnCallback; break;
      case IMPACT_3RD_BUTTON: callback = &GameControlUILayer::impactBtn3rdCallback; break;
      case IMPACT_2ND_BUTTON: callback = &GameControlUILayer::impactBtn2ndCallback; break;
      case IMPACT_1ST_BUTTON: callback = &GameControlUILayer::impactBtn1stCallback; break;
      case CHANGE_IMPACT_BUTTON: callback = &GameControlUILayer::changeImpactBtnCallback; break;
      default: break;
    }
  }
  // The action is the last step of the sequence, so it starts after both growing steps are done.
  // The lambda copies the member pointer, because this local variable is gone by then.
  engine::Sequence* grow = callback == nullptr
      ? engine::Sequence::create(engine::ScaleTo::create(SCALE_STEP_1_SECONDS, RELEASE_SCALE_1),
                                 engine::ScaleTo::create(SCALE_STEP_2_SECONDS, RELEASE_SCALE_2))
      : engine::Sequence::create(engine::ScaleTo::create(SCALE_STEP_1_SECONDS, RELEASE_SCALE_1),
                                 engine::ScaleTo::create(SCALE_STEP_2_SECONDS, RELEASE_SCALE_2),
                                 engine::CallFunc::create(this, [this, callback] { (this->*callback)(); }));
  button->runAction(grow);
}

void GameControlUILayer::pauseBtnCallback() {
  engine::log("pauseCallback");
  if (GameScene* battle = Global::getInstance()->gameScene) battle->gamePause();
}

// Pauses nest through pauseCount, so two calls need two calls of setResume. Only the layer's own
// pause() is called here, not the setTreePaused that UIEffect uses.
void GameControlUILayer::setPause() {
  // A paused node's listener takes no touch.
  if (pauseCount.pause()) pause();
}

void GameControlUILayer::setResume() {
  if (pauseCount.resume()) resume();
}

void GameControlUILayer::hpBtnCallback() { engine::log("hpCallback"); }

void GameControlUILayer::mpBtnCallback() { engine::log("mpCallback"); }

void GameControlUILayer::henshinBtnCallback() {
  engine::log("henshinCallback");
  const engine::Size window = engine::Director::getInstance().getWinSize();
  // An opaque white layer covers the window and fades out. The scene and hero changes below start
  // at once, beneath the flash, and they go ahead even if the flash could not be created.
  engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), window.width, window.height);
  if (flash != nullptr) {
    addChild(flash, HENSHIN_FLASH_Z, HENSHIN_FLASH_TAG);
    flash->runAction(engine::Sequence::create(engine::FadeOut::create(HENSHIN_FLASH_SECONDS),
                                              engine::CallFunc::create(this, [this] { removeHeroBunshinColorEffect(); })));
  }
  if (GameScene* battle = Global::getInstance()->gameScene) battle->appendHeroBunshinLayer();
  if (LeadHeroControls* hero = LeadHeroControls::find()) hero->heroBunshin();
}

void GameControlUILayer::removeHeroBunshinColorEffect() { removeChildByTag(HENSHIN_FLASH_TAG); }

void GameControlUILayer::impactButton(int firstPageSlot) {
  // The slot uses the same numbering as the icons. With three skills per page, the second button
  // passes 1, which stays 1 on page 0 and becomes 1 + 3 = 4 on page 1.
  const int slot = firstPageSlot + SKILLS_PER_PAGE * impactPage;
  if (impactCall) {
    impactCall(slot);
  } else {
    engine::logWarning("GameControlUILayer: skill slot %d has no one to act on it", slot);
  }
}

void GameControlUILayer::impactBtn1stCallback() {
  engine::log("impact1stCallback");
  impactButton(0);
}

void GameControlUILayer::impactBtn2ndCallback() {
  engine::log("impact2ndCallback");
  impactButton(1);
}

void GameControlUILayer::impactBtn3rdCallback() {
  engine::log("impact3rdCallback");
  impactButton(2);
}

void GameControlUILayer::changeImpactBtnCallback() {
  engine::log("changeSkillsCallback");
  // The page has to change before the icons are refreshed, since the refresh compares each icon
  // with impactPage.
  impactPage = impactPage == 0 ? 1 : 0;
  updateHeroImpactIconBar();
}

// ---------------------------------------------------------------- exit and ladder prompts

bool GameControlUILayer::moveButtonTags(int kind, int index, int& promptTag, int& buttonTag) {
  // Both tags for a place come from one kind and index, which keeps a prompt and its button
  // paired. The exit ignores the index. The index is not checked here, so callers must keep it
  // from 0 to MAX_LADDERS - 1, the range the button handlers recognise. An unknown kind returns
  // false and leaves both outputs unchanged.
  switch (kind) {
    case 0:
      promptTag = EXIT_PROMPT_TAG;
      buttonTag = EXIT_BUTTON_TAG;
      return true;
    case 1:
      promptTag = LADDER_UP_PROMPT_TAG + index;
      buttonTag = LADDER_UP_BUTTON_TAG + index;
      return true;
    case 2:
      promptTag = LADDER_DOWN_PROMPT_TAG + index;
      buttonTag = LADDER_DOWN_BUTTON_TAG + index;
      return true;
    default:
      return false;
  }
}

void GameControlUILayer::appendMoveButtonEffect(int kind, int index, const engine::Vec2& position) {
  int promptTag = 0;
  int buttonTag = 0;
  if (!moveButtonTags(kind, index, promptTag, buttonTag)) return;
  // The prompt already exists from the HUD's build and is only moved and shown, while its button
  // is created on demand below.
  if (engine::Node* prompt = getChildByTag(promptTag)) {
    prompt->setPosition(position);
    prompt->setVisible(true);
  }
  // Each tag has at most one button, so repeated calls while the prompt is up stop here.
  if (getChildByTag(buttonTag) != nullptr) return;
  // Says where the prompt's invisible button is, which is where a finger has to go.
  engine::log("GameControlUILayer: prompt %s shows at %.0f, %.0f", MoveButtonActionName[static_cast<size_t>(kind)],
              static_cast<double>(position.x), static_cast<double>(position.y));
  engine::Button* button = engine::Button::create(PROMPT_BUTTON_PICTURE, "", "");
  if (button == nullptr) return;
  button->setPosition(position);
  button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { onTouchEvent(sender, type); });
  // The button's own press effect is switched off because buttonPressed runs its own scaling.
  button->setPressedActionEnabled(false);
  button->setTouchEnabled(true);
  button->setVisible(true);
  // Zero opacity hides the button but leaves it able to receive touches, which setVisible(false)
  // would not.
  button->setOpacity(0);
  addChild(button, PROMPT_Z, buttonTag);
}

void GameControlUILayer::updateMoveButtonEffectPosition(int kind, int index, const engine::Vec2& position) {
  int promptTag = 0;
  int buttonTag = 0;
  if (!moveButtonTags(kind, index, promptTag, buttonTag)) return;
  // The prompt and its button move together, so the touch target stays under the picture.
  // Whichever of the two does not exist is skipped.
  if (engine::Node* prompt = getChildByTag(promptTag)) prompt->setPosition(position);
  if (engine::Node* button = getChildByTag(buttonTag)) button->setPosition(position);
}

void GameControlUILayer::removeMoveButtonEffect(int kind, int index) {
  int promptTag = 0;
  int buttonTag = 0;
  if (!moveButtonTags(kind, index, promptTag, buttonTag)) return;
  // The prompt is only hidden, ready to be shown again, but the button is discarded. The next
  // appendMoveButtonEffect then creates one with touch enabled, even if this one was switched off
  // after a press.
  if (engine::Node* prompt = getChildByTag(promptTag)) prompt->setVisible(false);
  if (getChildByTag(buttonTag) != nullptr) removeChildByTag(buttonTag);
}
