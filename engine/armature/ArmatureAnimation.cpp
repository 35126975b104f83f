#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"

namespace engine {

bool ArmatureAnimation::play(const std::string& animation) { return afterSwitch(timeline_.play(animation)); }

bool ArmatureAnimation::playWithIndex(int index) { return afterSwitch(timeline_.playWithIndex(index)); }

void ArmatureAnimation::stop() {
  timeline_.stop();
  afterSwitch(true);
}

bool ArmatureAnimation::afterSwitch(bool played) {
  if (played) owner_.updateBoxes();
  return played;
}

void ArmatureAnimation::advance(float dt) {
  const double step = timeline_.framesIn(dt);
  if (!timeline_.advanceQuietly(step)) return deliver(timeline_.advanceBy(step));
  owner_.updateBoxes();
}

void ArmatureAnimation::deliver(const ArmatureTick& tick) {
  // Before the handlers run, so that they read the size and boxes of the frame they are told of.
  owner_.updateBoxes();
  if (tick.events.empty()) return;
  RefPtr<Armature> keepAlive(&owner_);
  const uint64_t serial = timeline_.playSerial();
  for (const ArmatureEvent& event : tick.events) {
    if (event.isMovement) {
      if (timeline_.playSerial() != serial || !movementCallback_) continue;
      // A copy: the handler may bind another callback while this one runs.
      MovementEventCallback callback = movementCallback_;
      callback(&owner_, event.type, event.animation);
    } else if (frameCallback_) {
      FrameEventCallback callback = frameCallback_;
      callback(owner_.getBone(event.bone), event.name, event.originFrame, event.currentFrame);
    }
  }
}

}  // namespace engine
