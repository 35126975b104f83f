#include "app/NativeEntry.h"

#include <memory>

#include "app/GameApplication.h"
#include "engine/platform/Log.h"

namespace {

// Owns the application object to the end of the process.
std::unique_ptr<GameApplication>& applicationSlot() {
  static std::unique_ptr<GameApplication> slot;
  return slot;
}

}  // namespace

void applicationNativeEntry(void* /*shellEnvironment*/) {
  engine::logTagged(engine::LogLevel::Debug, "main", "applicationNativeEntry");
  // The old object goes first, so the engine never sees two application objects at once.
  applicationSlot().reset();
  applicationSlot() = std::make_unique<GameApplication>();
}

GameApplication* nativeEntryApplication() { return applicationSlot().get(); }
