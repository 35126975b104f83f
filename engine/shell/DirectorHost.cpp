/*
 * Passes touches, frames, background changes and snapshot requests on to the director, the
 * application or the snapshot writer. The director and application are fetched on each call rather
 * than stored, while setSnapshots stores the writer that shot uses later.
 */
#include "engine/shell/DirectorHost.h"

#include "engine/app/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/Director.h"

namespace engine {

void DirectorHost::drawScreen(DrawList& list) { SceneDrawer::collectDirector(Director::getInstance(), list); }

void DirectorHost::setSnapshots(SnapshotWriter* writer, std::string reasonWhenNone) {
  // With a null writer, later shot calls only log the reason stored beside it.
  snapshots_ = writer;
  noSnapshotsReason_ = std::move(reasonWhenNone);
}

void DirectorHost::touchDown(int id, float x, float y) {
  Director::getInstance().getTouchDispatcher().touchBegan(id, Vec2(x, y));
}

void DirectorHost::touchMove(int id, float x, float y) {
  Director::getInstance().getTouchDispatcher().touchMoved(id, Vec2(x, y));
}

void DirectorHost::touchUp(int id, float x, float y) {
  Director::getInstance().getTouchDispatcher().touchEnded(id, Vec2(x, y));
}

void DirectorHost::enterBackground() {
  // Without an application object the event is dropped.
  if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void DirectorHost::enterForeground() {
  if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void DirectorHost::shot(const std::string& name) {
  if (!snapshots_) {
    log("shot %s skipped: %s", name.c_str(), noSnapshotsReason_.c_str());
    return;
  }
  snapshots_->shot(name);
}

// The step is narrowed to float here, the type that updates and timers receive.
void DirectorHost::frame(double dt) { Director::getInstance().mainLoop(static_cast<float>(dt)); }

}  // namespace engine
