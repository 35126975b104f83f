/*
 * Builds the chapter's backdrop planes once and then moves planes 3 and 4 from the per-frame
 * update. init() reads the room into a snapshot whose chapter, width and zoom all later steps use.
 * Each builder adds one plane under a fixed tag, and the scroll step finds it again by that tag,
 * so a plane whose picture failed to load is skipped in both places.
 */
#include "battle/scenery/BackgroundLayer.h"

#include "battle/scenery/DecorSprite.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"

BackgroundLayer* BackgroundLayer::create() {
  auto* layer = new BackgroundLayer();
  return engine::autoreleasedOrNull(layer, layer->init());
}

bool BackgroundLayer::init() {
  if (!Layer::init()) return false;
  room = SceneryRoom::current();
  // heights() indexes its table with chapter - 1, so the builders run only behind this check.
  // Without scenery the layer is still created, just empty.
  if (room.hasScenery()) {
    bg1stInit();
    bg2ndInit();
    bg3rdInit();
    bg4thInit();
  } else {
    engine::logWarning("BackgroundLayer: chapter %d has no scenery", room.chapter);
  }
  scheduleUpdate();
  return true;
}

DecorSprite* BackgroundLayer::addPlane(int plane) {
  // Only plane 1 gets the first type, which makes DecorSprite stretch it across the window.
  const int backgroundType = plane == 1 ? DecorSprite::BACKGROUND_TYPE_FIRST : DecorSprite::BACKGROUND_TYPE_OTHER;
  DecorSprite* sprite = DecorSprite::createDecorSprite(DecorSprite::DECOR_TYPE_BACKGROUND, backgroundType, room.chapter, plane);
  if (sprite == nullptr) return nullptr;
  sprite->setAnchorPoint(engine::Vec2(0, 0));
  addChild(sprite, plane, PLANE_TAG_BASE + plane);
  return sprite;
}

void BackgroundLayer::addPlaneCopies(DecorSprite* first, int plane, bool fromOrigin) {
  const float width = first->getContentSize().width;
  const std::string file = DecorSprite::pictureFileName(room.chapter, plane);
  const int count = sceneryCopyCount(room.roomWidth, width, file.c_str());
  // Tags start at 100 * plane + 1, so the copies of plane 3 begin at 301 and stay apart from those
  // of plane 4.
  addSceneryCopies(first, count, width, fromOrigin, COPY_TAG_STEP * plane + 1, [this, plane]() -> engine::Node* {
    DecorSprite* copy = DecorSprite::createDecorSprite(DecorSprite::DECOR_TYPE_BACKGROUND,
                                                       DecorSprite::BACKGROUND_TYPE_OTHER, room.chapter, plane);
    if (copy) copy->setAnchorPoint(engine::Vec2(0, 0));
    return copy;
  });
}

void BackgroundLayer::bg1stInit() {
  if (DecorSprite* sky = addPlane(1)) sky->setPosition(0, 0);
}

void BackgroundLayer::bg2ndInit() {
  DecorSprite* plane = addPlane(2);
  if (plane == nullptr) return;
  plane->setPosition(0, heights().plane2 * room.zoom);
  plane->setScale(room.zoom);
  addPlaneCopies(plane, 2, true);
  if (room.chapter == 1) {
    const float width = plane->getContentSize().width;
    // Comes to the room width plus one picture: 1000 and a room of 2400 give 3400. The check keeps
    // an empty picture from dividing by zero.
    const float span = width > 0 ? width * (room.roomWidth / width + 1) : 0;
    engine::LayerColor* water = engine::LayerColor::create(WATER_COLOUR, span, WATER_HEIGHT);
    // As a child of the plane the water takes on its zoom, and its top edge meets the plane's
    // lower edge.
    water->setPosition(0, -WATER_HEIGHT);
    plane->addChild(water, -1);
  }
}

void BackgroundLayer::bg3rdInit() {
  DecorSprite* plane = addPlane(3);
  if (plane == nullptr) return;
  plane->setPosition(0, heights().plane3 * room.zoom);
  plane->setScale(room.zoom);
  if (room.chapter != SINGLE_PLANE3_CHAPTER) addPlaneCopies(plane, 3, false);
}

void BackgroundLayer::bg4thInit() {
  DecorSprite* plane = addPlane(4);
  if (plane == nullptr) return;
  plane->setPosition(0, heights().plane4 * room.zoom);
  plane->setScale(room.zoom);
  addPlaneCopies(plane, 4, false);
}

void BackgroundLayer::scrollBackground() {
  if (!room.hasScenery()) return;
  const engine::Vec2 view = viewOffsetSource ? viewOffsetSource() : engine::Vec2();
  bg3rdLogic(view);
  bg4thLogic(view);
}

void BackgroundLayer::bg3rdLogic(const engine::Vec2& viewOffset) {
  DecorSprite* plane = getPlane(3);
  if (plane == nullptr) return;
  // In chapter 1 at zoom 1, an offset of (-100, -20) puts plane 3 at x -40, y 83 - 7 = 76, and
  // plane 4 at x -80, y 131 - 20 = 111.
  plane->setPosition(viewOffset.x * PLANE3_FACTOR_X, heights().plane3 * room.zoom + viewOffset.y * PLANE3_FACTOR_Y);
  plane->setScale(room.zoom);
}

void BackgroundLayer::bg4thLogic(const engine::Vec2& viewOffset) {
  DecorSprite* plane = getPlane(4);
  if (plane == nullptr) return;
  plane->setPosition(viewOffset.x * PLANE4_FACTOR_X, heights().plane4 * room.zoom + viewOffset.y);
  plane->setScale(room.zoom);
}

DecorSprite* BackgroundLayer::getPlane(int plane) const {
  return dynamic_cast<DecorSprite*>(getChildByTag(PLANE_TAG_BASE + plane));
}

void BackgroundLayer::update(float /*dt*/) { scrollBackground(); }
