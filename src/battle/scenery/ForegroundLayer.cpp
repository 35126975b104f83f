/*
 * Builds the chapter's one or two front strips and places them again on each update from the view
 * offset. Chapter 1's first strip is an armature; the others are pictures, and both kinds are
 * repeated through a maker function that builds one more piece. The strips are found by tag, so
 * one that could not be built is passed over.
 */
#include "battle/scenery/ForegroundLayer.h"

#include "battle/scenery/DecorSprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

ForegroundLayer* ForegroundLayer::create() {
  auto* layer = new ForegroundLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

ForegroundLayer::~ForegroundLayer() {
  // Unloads the armature data only if this layer asked for it, so layers of other chapters leave
  // the cache alone.
  if (loadedStripArmature) engine::ArmatureDataCache::getInstance().removeArmatureFile(STRIP_ARMATURE_FILE);
}

bool ForegroundLayer::init() {
  if (!Layer::init()) return false;
  room = SceneryRoom::current();
  if (room.hasScenery()) {
    fg1stInit();
    if (hasSecondStrip()) fg2ndInit();
  } else {
    engine::logWarning("ForegroundLayer: chapter %d has no scenery", room.chapter);
  }
  scheduleUpdate();
  return true;
}

void ForegroundLayer::fg1stInit() {
  if (room.chapter == ANIMATED_STRIP_CHAPTER) {
    addAnimatedStrip();
  } else {
    addPictureStrip(1, FIRST_PICTURE);
  }
}

void ForegroundLayer::fg2ndInit() { addPictureStrip(2, SECOND_PICTURE); }

void ForegroundLayer::addAnimatedStrip() {
  engine::ArmatureDataCache::getInstance().addArmatureFile(STRIP_ARMATURE_FILE);
  // Set before any armature is made, so the destructor unloads the file even when creation fails
  // below.
  loadedStripArmature = true;
  auto makeStrip = []() -> engine::Node* {
    engine::Armature* armature = engine::Armature::create(STRIP_ARMATURE);
    // Every piece starts its own animation, the copies as well as the first.
    if (armature) armature->getAnimation()->play(STRIP_ANIMATION);
    return armature;
  };
  engine::Node* first = makeStrip();
  if (first == nullptr) return;
  first->setPosition(0, 0);
  addChild(first, 1, STRIP_TAG_BASE + 1);
  // Neighbours overlap by one point so that no seam shows between the animated pieces.
  const float width = first->getContentSize().width;
  const int count = sceneryCopyCount(room.roomWidth, width, STRIP_ARMATURE_FILE);
  // The spacing is one point less than the width, so pieces 500 wide stand 499 apart.
  addSceneryCopies(first, count, width - 1, false, COPY_TAG_STEP + 1, makeStrip);
}

void ForegroundLayer::addPictureStrip(int strip, int picture) {
  const int backgroundType = strip == 1 ? DecorSprite::BACKGROUND_TYPE_FIRST : DecorSprite::BACKGROUND_TYPE_OTHER;
  // One maker serves the first piece and its copies, so they share picture, type and lower-left
  // anchor.
  auto makeStrip = [this, backgroundType, picture]() -> engine::Node* {
    DecorSprite* sprite =
        DecorSprite::createDecorSprite(DecorSprite::DECOR_TYPE_FOREGROUND, backgroundType, room.chapter, picture);
    if (sprite) sprite->setAnchorPoint(engine::Vec2(0, 0));
    return sprite;
  };
  engine::Node* first = makeStrip();
  if (first == nullptr) return;
  // No position is set here; fg1stLogic or fg2ndLogic gives the strip its place and zoom.
  addChild(first, strip, STRIP_TAG_BASE + strip);
  const float width = first->getContentSize().width;
  const std::string file = DecorSprite::pictureFileName(room.chapter, picture);
  const int count = sceneryCopyCount(room.roomWidth, width, file.c_str());
  addSceneryCopies(first, count, width, false, COPY_TAG_STEP * strip + 1, makeStrip);
}

void ForegroundLayer::scrollForeground() {
  if (!room.hasScenery()) return;
  const engine::Vec2 view = viewOffsetSource ? viewOffsetSource() : engine::Vec2();
  fg1stLogic(view);
  if (hasSecondStrip()) fg2ndLogic(view);
}

void ForegroundLayer::fg1stLogic(const engine::Vec2& viewOffset) {
  engine::Node* strip = getStrip(1);
  if (strip == nullptr) return;
  strip->setPosition(viewOffset.x * STRIP1_FACTOR_X, viewOffset.y);
  strip->setScale(room.zoom);
}

void ForegroundLayer::fg2ndLogic(const engine::Vec2& viewOffset) {
  engine::Node* strip = getStrip(2);
  if (strip == nullptr) return;
  float y = viewOffset.y;
  if (room.chapter != ANIMATED_STRIP_CHAPTER) {
    const float windowHeight = engine::Director::getInstance().getWinSize().height;
    // Window height 640, zoom 1 and a view y of -50 give 640 - 80 - 10 = 550. Chapter 1 skips this
    // and follows the view's y one to one.
    y = windowHeight - HANGING_STRIP_DROP * room.zoom + viewOffset.y * HANGING_STRIP_FACTOR_Y;
  }
  strip->setPosition(viewOffset.x * STRIP2_FACTOR_X, y);
  strip->setScale(room.zoom);
}

void ForegroundLayer::update(float /*dt*/) { scrollForeground(); }
