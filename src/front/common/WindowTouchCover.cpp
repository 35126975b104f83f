/*
 * Binds a swallowing listener to the window; its onTouchBegan claims whatever reaches it, and
 * without that claim nothing would be swallowed.
 */
#include "front/common/WindowTouchCover.h"

#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchListener.h"

void WindowTouchCover::cover(engine::Node* window) {
  if (window == nullptr) return;
  engine::TouchListener* listener = engine::TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*) { return true; };
  engine::Director::getInstance().getTouchDispatcher().addListenerWithSceneGraphPriority(listener, window);
}
