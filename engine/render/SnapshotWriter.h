#pragma once
// Writes the runner's snapshots: for each `shot NAME` line, paints the current frame with the
// backend and saves it as NAME.png in the snapshot folder.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SnapshotWriter {
 public:
  // Fills a draw list with what is on screen now.
  using FrameSource = std::function<void(DrawList&)>;

  SnapshotWriter(Renderer& renderer, std::string folder, FrameSource source);
  // Paints and saves one snapshot; false (logged) when it could not be written. Names come
  // from the script, which allows only plain file names; ".png" is added when missing.
  bool shot(const std::string& name);
  const std::vector<std::string>& writtenPaths() const { return written_; }
  const std::string& folder() const { return folder_; }

 private:
  Renderer& renderer_;
  std::string folder_;
  FrameSource source_;
  std::vector<std::string> written_;
};

}  // namespace engine
