#pragma once
// The next scene, built before the running one starts to leave for it, so that a scene that
// cannot be built leaves the player where they were: the running scene stays as it is and says
// so with a tip. While the built scene waits for its turn, the share functions of the window
// host, the town layer and the world map go on naming the running scene's; they name the new
// scene's from the change on. The town's world-map button and the world map's back button
// leave this way.

#include <functional>
#include <tuple>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class GameUI;
class HomeCityLayer;
class WorldMapScene;

class PreparedScene {
 public:
  static constexpr const char* UNAVAILABLE_TIP = "暂时无法前往";
  static constexpr int TIP_Z = 1000;

  // Builds the scene with make() and keeps it. When make() gives null, an error naming `what`
  // is logged, the tip is shown on the running scene and false is returned.
  bool prepare(const std::function<engine::Scene*()>& make, const char* what);
  bool isPrepared() const { return scene_.get() != nullptr; }
  // Depth test on, then the prepared scene replaces the running one under the fade and is no
  // longer kept here. False, with nothing changed, when none is prepared.
  bool enter(float fadeSeconds);

 private:
  using Records = std::tuple<GameUI*, HomeCityLayer*, WorldMapScene*>;
  static Records liveRecords();
  static void reinstate(const Records& records);

  engine::RefPtr<engine::Scene> scene_;
  // What the share functions name once the prepared scene runs.
  Records records_{};
};
