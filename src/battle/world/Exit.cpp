/*
 * Each frame a visible exit compares the lead hero's body with its own bone box and turns the
 * result into calls on the HUD. Contact appends the prompt and keeps moving it along; the loss of
 * contact cancels a delayed prompt and takes away a shown one. exitInit has to succeed before
 * exitExtraInit, which plays an animation on the armature made there and starts the updates.
 */
#include "battle/world/Exit.h"

#include "battle/hud/GameControlUILayer.h"
#include "battle/hud/LeadHeroControls.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "front/common/GameMap.h"

Exit* Exit::createExit(int kind, int index) {
  Exit* exit = new Exit();
  // Nothing else owns the exit until autorelease, so a failed init is answered with a plain
  // delete.
  if (!exit->exitInit(kind, index)) {
    delete exit;
    return nullptr;
  }
  exit->exitExtraInit(kind, index);
  exit->autorelease();
  return exit;
}

bool Exit::exitInit(int exitKind, int exitIndex) {
  if (!engine::Node::init()) return false;
  kind = exitKind;
  // A door gets -1 whatever index was passed in, so the HUD calls for a door carry the same index
  // each time.
  index = exitKind == 0 ? -1 : exitIndex;
  engine::ArmatureDataCache::getInstance().addArmatureFile(ARMATURE_FILE);
  armature = engine::Armature::create(ARMATURE_NAME);
  if (armature == nullptr) {
    engine::logError("Exit: the armature %s cannot be made", ARMATURE_NAME);
    return false;
  }
  armature->setPosition(0, 0);
  addChild(armature);
  blockBone = armature->getBone(BLOCK_BONE);
  return true;
}

void Exit::exitExtraInit(int exitKind, int /*exitIndex*/) {
  if (exitKind >= 0 && exitKind < static_cast<int>(EXIT_ACTION_NAME.size())) {
    armature->getAnimation()->play(EXIT_ACTION_NAME[exitKind]);
  } else {
    engine::logError("Exit: kind %d has no animation and never shows a prompt", exitKind);
  }
  // Updates start even for a kind without an animation; the range checks in the prompt methods
  // keep such an exit off the HUD.
  scheduleUpdate();
}

engine::Rect Exit::getBoundingboxCollision(const std::string& boneName, const engine::Vec2& position) const {
  return getBoneCollisionOfDirection(1, armature, boneName, position);
}

void Exit::appendMoveButton(const engine::Vec2& screenPosition) {
  if (kind < 0 || kind > 2) return;
  if (GameControlUILayer* hud = Global::getInstance()->gameControlUILayer) {
    // Set only when there is a HUD to show the prompt, so update does not ask for the removal of
    // one that was never put up.
    promptShown = true;
    hud->appendMoveButtonEffect(kind, index, screenPosition);
  }
}

void Exit::updateMoveButtonPosition(const engine::Vec2& screenPosition) {
  if (kind < 0 || kind > 2) return;
  if (GameControlUILayer* hud = Global::getInstance()->gameControlUILayer) {
    hud->updateMoveButtonEffectPosition(kind, index, screenPosition);
  }
}

void Exit::removeMoveButton() {
  promptShown = false;
  if (kind < 0 || kind > 2) return;
  if (GameControlUILayer* hud = Global::getInstance()->gameControlUILayer) hud->removeMoveButtonEffect(kind, index);
}

void Exit::removeExit() { removeFromParent(); }

std::optional<engine::Rect> Exit::leadBodyOn(const engine::Node* map) {
  const engine::Node* leadNode = map ? map->getChildByTag(GameLayer::LEAD_HERO_TAG) : nullptr;
  LeadHeroControls* lead = LeadHeroControls::find();
  if (leadNode == nullptr || lead == nullptr) return std::nullopt;
  return lead->getBlockCollision(leadNode->getPosition());
}

std::optional<engine::Rect> Exit::leadBody() const {
  GameLayer* world = Global::getInstance()->gameLayer;
  const engine::Node* map = getParent();
  // The comparison with the world's own map keeps an exit on another map from being given a body
  // measured on the room's map.
  if (world != nullptr && map != nullptr && map == world->getGameMap()) return world->getExitsLeadBody();
  return leadBodyOn(map);
}

engine::Vec2 Exit::promptPoint(const engine::Rect& body) const {
  const Global* global = Global::getInstance();
  const GameScene* scene = global->gameScene;
  const float offsetX = scene ? scene->getViewOffsetX() : 0;
  const float offsetY = scene ? scene->getViewOffsetY() : 0;
  const float zoom = global->mapZoom;
  // Turns a map point into a screen point, one body height above the exit. With offsets 0, zoom
  // 0.5, an exit at (200, 100) and a body 80 high, the prompt lands at (100, 90).
  return engine::Vec2(offsetX + getPositionX() * zoom, offsetY + (getPositionY() + body.size.height) * zoom);
}

void Exit::update(float /*dt*/) {
  if (!isVisible()) return;
  const std::optional<engine::Rect> lead = leadBody();
  const engine::Rect own = getBoundingBoxCollisionOfDirection(
      1, blockBone != nullptr ? blockBone->getDisplayBox() : engine::Rect(), getPosition());
  // A missing lead counts as no contact, so a prompt on show goes away together with the hero.
  if (!lead || !lead->intersectsRect(own)) {
    if (inContact) {
      stopActionByTag(LADDER_PROMPT_ACTION_TAG);
      inContact = false;
    }
    if (promptShown) removeMoveButton();
    return;
  }
  // Stored before the delayed action is made, because its callback reads the member when it fires
  // and so uses the newest point, not the one where contact began.
  lastPromptPoint = promptPoint(*lead);
  if (kind == 0) {
    appendMoveButton(lastPromptPoint);
  } else if (!inContact) {
    // One pending prompt per contact, cancelled when the contact ends before it shows.
    engine::Action* delayed = runAction(engine::Sequence::create(
        engine::DelayTime::create(LADDER_PROMPT_DELAY_SECONDS),
        engine::CallFunc::create(this, [this] { appendMoveButton(lastPromptPoint); })));
    if (delayed != nullptr) delayed->setTag(LADDER_PROMPT_ACTION_TAG);
  }
  // Set after the branch above, so that a ladder queues its action only in the first frame of a
  // contact.
  inContact = true;
  updateMoveButtonPosition(lastPromptPoint);
}
