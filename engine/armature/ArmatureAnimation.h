#pragma once
// The animation controls of one armature node: play by name or index, pause and resume of the
// animation alone, and the movement and frame-event callbacks. Owned by the armature; the
// armature's per-frame update advances it and delivers what the advance passed.

#include <functional>
#include <string>

#include "engine/armature/ArmatureTimeline.h"

namespace engine {

class Armature;
class Bone;

// (armature, type, animation name): start, complete (play-once only), loop complete.
using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;
// (bone, event name, the event's frame, the current frame); the bone is null for an event that
// names none.
using FrameEventCallback = std::function<void(Bone*, const std::string&, int, int)>;

class ArmatureAnimation {
 public:
  ArmatureAnimation(Armature& owner, ArmatureDataPtr data) : owner_(owner), timeline_(std::move(data)) {}

  // With the animation's own blend and loop flag; restarts at frame 0, also the one playing.
  // The bone boxes the game reads (collisions, the armature's size) follow the new animation at
  // once; only drawing blends, from the pose shown at the switch over the blend frames.
  bool play(const std::string& animation);
  bool playWithIndex(int index);
  void stop();
  // The animation only: the node's actions and timers go on.
  void pause() { timeline_.pause(); }
  void resume() { timeline_.resume(); }
  bool isPaused() const { return timeline_.isPaused(); }
  bool isComplete() const { return timeline_.isComplete(); }
  const std::string& getCurrentMovementID() const { return timeline_.currentAnimationName(); }
  int getCurrentMovementIndex() const { return timeline_.currentAnimationIndex(); }
  int getCurrentFrameIndex() const { return timeline_.currentFrame(); }

  // One slot each; binding replaces the previous callback, which stays until bound again.
  void setMovementEventCallFunc(MovementEventCallback callback) { movementCallback_ = std::move(callback); }
  void setFrameEventCallFunc(FrameEventCallback callback) { frameCallback_ = std::move(callback); }

  const ArmatureTimeline& getTimeline() const { return timeline_; }

  // Advances by dt, moves the bone boxes, then delivers the passed events in timeline order.
  // Frame events already gathered are delivered even after a handler switched animation; the
  // movement events of the interrupted animation are not. A handler that takes the armature out
  // of the scene does not cut the delivery short: the armature is kept alive until it ends.
  void advance(float dt);

 private:
  bool afterSwitch(bool played);
  // Moves the boxes to the advance's frame and hands its events to the callbacks.
  void deliver(const ArmatureTick& tick);

  Armature& owner_;
  ArmatureTimeline timeline_;
  MovementEventCallback movementCallback_;
  FrameEventCallback frameCallback_;
};

}  // namespace engine
