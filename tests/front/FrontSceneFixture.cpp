#include "FrontSceneFixture.h"

#include "app/NativeEntry.h"

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "engine/app/Application.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace fronttest {

namespace {

void resetGameState() {
  GameData::getInstance()->clearVector();
  Global* global = Global::getInstance();
  global->isNight = false;
  global->townEntered = false;
}

}  // namespace

FrontSceneFixture::FrontSceneFixture() {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  previousWritablePath_ = files.getWritablePath();
  files.setWritablePath(writable_.path());
  resetGameState();
  setLocalHour(12);
}

FrontSceneFixture::~FrontSceneFixture() {
  if (!previousWritablePath_.empty()) engine::FileUtils::getInstance().setWritablePath(previousWritablePath_);
}

void FrontSceneFixture::TearDown() {
  HeadlessFixture::TearDown();
  engine::ArmatureDataCache::getInstance().removeAll();
  resetGameState();
}

void FrontSceneFixture::readSave() { DataBase::getInstance()->initDB(); }

std::shared_ptr<engine::ManualClock> FrontSceneFixture::launchGame(uint32_t seed) {
  auto clock = std::make_shared<engine::ManualClock>(0);
  engine::Platform::setClock(clock);
  engine::Platform::setRandom(std::make_shared<engine::SeededRandom>(seed));
  // As a new process: with the fixture's scene still running, the title would only replace it
  // a frame later, and the run would not be the runner's run with that seed.
  engine::Director::getInstance().reset();
  engine::AudioEngine::getInstance().reset();
  applicationNativeEntry(nullptr);
  engine::Application* application = engine::Application::getInstance();
  if (application == nullptr || !application->launch()) return nullptr;
  return clock;
}

}  // namespace fronttest
