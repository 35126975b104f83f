#pragma once
// The window host: the root layer of the town and the world-map screens, on which every menu
// window, the menu bar, the side menu, the currency bar, the touch trail and the short prompt
// texts hang. Each window hangs under its MenuWindowTag (also its z), and a child under that tag
// is the test whether the window is open. The newest host is reachable through shareGameUI().

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "front/common/MenuSceneType.h"
#include "front/common/MenuWindowTag.h"

class GameUI : public engine::Layer {
 public:
  // Made the current host; null when the layer set-up fails. The caller adds it to its scene.
  static GameUI* createGameUI(int sceneType);
  // The current host, or null when none is alive (there is none during a battle).
  static GameUI* shareGameUI();
  ~GameUI() override;

  int getSceneType() const { return sceneType_; }

  // A short black text centred at (x, y) that rises 25 units in 0.5 s, fades out in 0.2 s and
  // is removed; several may be shown at once.
  void prompt(const std::string& text, float x, float y);
  // Removes the oldest prompt still shown; nothing when there is none.
  void removePrompt();

  // The openers' rule: when no child hangs under the tag, make() builds the window and it is
  // added with z = tag; otherwise make() is not called. Returns the window added, or null when
  // the tag was taken or make() failed.
  engine::Node* openWindow(int tag, const std::function<engine::Node*()>& make);
  bool isWindowOpen(int tag) const { return getChildByTag(tag) != nullptr; }

 private:
  explicit GameUI(int sceneType) : sceneType_(sceneType) {}

  int sceneType_;
};
