#pragma once
// The runner's shell host: the phone shell's part around the game. Touches go to the director's
// touch dispatcher, background and foreground to the application object (when one exists),
// each frame is one director frame, and `shot` lines paint what the director shows into a
// snapshot.

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/SnapshotWriter.h"
#include "engine/shell/HeadlessRunner.h"

namespace engine {

class DirectorHost : public ShellHost {
 public:
  // What is on screen now: the director's visible scene with any fade; the window and the
  // snapshots both show this.
  static void drawScreen(DrawList& list);

  // Without a writer, shots are skipped with the reason logged. The writer is not owned.
  void setSnapshots(SnapshotWriter* writer, std::string reasonWhenNone);

  void touchDown(int id, float x, float y) override;
  void touchMove(int id, float x, float y) override;
  void touchUp(int id, float x, float y) override;
  void enterBackground() override;
  void enterForeground() override;
  void shot(const std::string& name) override;
  void frame(double dt) override;

 private:
  SnapshotWriter* snapshots_ = nullptr;  // may be null
  std::string noSnapshotsReason_ = "no --shots folder was given";
};

}  // namespace engine
