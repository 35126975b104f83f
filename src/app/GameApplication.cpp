/*
 * Sets up the view, the game's registrations and the title scene at launch, and stops or restarts
 * the director's animation as the application goes to the background and back. A file-level count
 * follows how many application objects are alive.
 */
#include "app/GameApplication.h"

#include "enemy/EnemySubsystem.h"
#include "engine/app/GLView.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "front/title/CoverScene.h"
#include "hero/Hero.h"

namespace {

int liveApplications = 0;

}  // namespace

GameApplication::GameApplication() { ++liveApplications; }

GameApplication::~GameApplication() { --liveApplications; }

int GameApplication::liveCount() { return liveApplications; }

void GameApplication::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  attrs.multisamplingCount = 0;
  engine::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::getInstance();
  engine::GLView* view = director.getOpenGLView();
  if (!view) {
    // A view the director already has is kept; a new one is handed over before the window size is
    // read below.
    view = engine::GLView::create(WINDOW_NAME);
    if (!view) return false;
    director.setOpenGLView(view);
  }
  director.setDisplayStats(false);
  director.setAnimationInterval(FRAME_INTERVAL_SECONDS);
  engine::Size pixels = director.getWinSizeInPixels();
  view->setFrameSize(pixels.width, pixels.height);
  // ExactFit stretches each axis on its own to fill the frame, so the aspect ratio may change.
  view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, engine::ResolutionPolicy::ExactFit);
  registerAllPackages();
  EnemySubsystem::install();
  Hero::installLeadControls();
  // Made after the packages, enemies and lead controls are installed, so the first scene is built
  // with them in place.
  engine::Scene* cover = CoverScene::createScene();
  if (!cover) {
    engine::logError("GameApplication: the title scene could not be made; the game does not start");
    return false;
  }
  director.runWithScene(cover);
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  engine::log("GameApplication: to the background; the frame loop stops");
  engine::Director::getInstance().stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
  engine::log("GameApplication: back in the foreground; the frame loop goes on");
  engine::Director::getInstance().startAnimation();
}
