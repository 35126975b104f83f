/*
 * A box on the battle map that opens once, throws its goods and disappears. createBox builds the
 * armature in its standing pose, and initBoxDrop separately gives it its contents. openBoxLogic
 * plays the lid animation, whose completion event calls dropGoods and starts the fade that ends in
 * removeBox. The drop is shared with Global's wonDrops, while the stage counters change only on
 * opening.
 */
#include "battle/world/Box.h"

#include "battle/effects/UIEffect.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/GoodsType.h"
#include "data/SharedConstants.h"
#include "data/SharedHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"

namespace {

constexpr int OPEN_ACTION = 0;   // "box"
constexpr int STAND_ACTION = 1;  // "stand"

}  // namespace

Box* Box::createBox(int id) {
  Box* box = new Box();
  if (!box->boxInit(id)) {
    // Deleted directly, since the box is not yet in the autorelease pool; a box reaches the pool
    // only after both init steps.
    delete box;
    return nullptr;
  }
  box->boxExtraInit();
  box->autorelease();
  return box;
}

bool Box::boxInit(int id) {
  if (!engine::Node::init()) return false;
  // Checked before id is used as an index into BOX_ARMATURES.
  if (id < 0 || id >= static_cast<int>(BOX_ARMATURES.size())) {
    engine::logError("Box: no box of kind %d", id);
    return false;
  }
  armature = engine::Armature::create(BOX_ARMATURES[id]);
  if (armature == nullptr) {
    engine::logError("Box: the armature %s cannot be made", BOX_ARMATURES[id]);
    return false;
  }
  armature->setPosition(0, 0);
  addChild(armature);
  return true;
}

void Box::boxExtraInit() {
  armature->getAnimation()->play(boxActionName[STAND_ACTION]);
  armature->setScale(ARMATURE_SCALE);
}

bool Box::initBoxDrop(int dropId) {
  drop = engine::RefPtr<Drop>(new Drop());
  drop->release();  // the RefPtr holds the one reference
  if (!drop->dropInit(dropId)) engine::logWarning("Box: no drop table %d; the box holds nothing", dropId);
  if (!drop->isDrop()) return false;
  // Recorded when the contents are set up, not when the box is opened.
  Global::getInstance()->wonDrops.pushBack(drop.get());
  return true;
}

void Box::openBoxLogic() {
  // A second hit while the lid opens would restart the animation and throw the goods twice.
  if (getOpen()) return;
  setOpen(true);
  armature->stopAllActions();
  armature->getAnimation()->play(boxActionName[OPEN_ACTION]);
  armature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature*, engine::MovementEventType type, const std::string&) { animationEvent(type); });
}

void Box::animationEvent(engine::MovementEventType type) {
  // Other movement events of the animation are ignored, so the goods appear only once the lid has
  // finished.
  if (type != engine::MovementEventType::COMPLETE) return;
  dropGoods();
  // Full opacity first, so that the fade runs over its whole range.
  armature->setOpacity(255);
  armature->runAction(engine::Sequence::create(engine::FadeOut::create(FADE_SECONDS),
                                               engine::CallFunc::create(this, [this] { removeBox(); })));
}

engine::Rect Box::getBlockCollision(const engine::Vec2& position) const {
  return getBoneCollisionOfDirection(1, armature, BLOCK_BONE, position);
}

void Box::dropGoods() {
  // Also covers a box for which initBoxDrop was never called. An empty box still fades out and
  // goes, because animationEvent carries on after this return.
  if (drop == nullptr || !drop->getDropFlag()) {
    engine::log("box 没有掉落");
    return;
  }
  const engine::Rect r = getBlockCollision(getPosition());
  const DropConfig& config = drop->getDropConfig();
  engine::log("box drop 0 = %d, 1 = %d, 2 = %d", config[0], config[1], config[2]);
  // Pick-ups scatter over the width of the collision box: a width of 61 gives half = 30, so x lies
  // within 30 of the box's own.
  const int half = static_cast<int>(r.size.width / 2);
  const auto throwPoint = [this, half] {
    return engine::Vec2(getPositionX() + static_cast<float>(getRandom(-half, half)), getPositionY());
  };
  Global* global = Global::getInstance();
  // The pick-ups go onto the battle world's map; a box outside a battle only counts.
  GameLayer* target = global->gameLayer;
  const int kind = config[0];
  // For goods only the count and one pick-up are handled here; the drop itself already went to
  // wonDrops in initBoxDrop.
  if (kind >= GOODS_TYPE_EQUIP && kind <= GOODS_TYPE_CHIP) {
    global->stageBoxes += 1;
    if (target) target->appendUIEffect(UIEffect::TYPE_PICKUP, UIEffect::PICKUP_BOX, throwPoint());
  } else if (kind == GOLD_DROP_KIND) {
    dropGold = config[1];
    // The whole sum is credited at once, even without a map to throw coins on; each coin is only
    // handed its share.
    global->stageGold += dropGold;
    for (int i = 0; i < COIN_COUNT; ++i) {
      if (target) target->appendUIEffect2nd(UIEffect::TYPE_PICKUP, UIEffect::PICKUP_COIN, dropGold / COIN_COUNT, throwPoint());
    }
  }
}

void Box::removeBox() { removeFromParent(); }
