/*
 * Turns a name into a path in the folder, fills a fresh draw list, renders it and saves the
 * picture, recording the path only on success.
 */
#include "engine/render/SnapshotWriter.h"

#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {

SnapshotWriter::SnapshotWriter(Renderer& renderer, std::string folder, FrameSource source)
    : renderer_(renderer), folder_(std::move(folder)), source_(std::move(source)) {}

bool SnapshotWriter::shot(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    logError("shot %s not written: the name must be a plain file name", name.c_str());
    return false;
  }
  std::string fileName = name;
  // The match is exact: a.b becomes a.b.png, and a.PNG becomes a.PNG.png.
  if (std::filesystem::path(fileName).extension() != ".png") fileName += ".png";
  const std::string path = (std::filesystem::path(folder_) / fileName).string();
  DrawList frame;
  if (source_) source_(frame);
  renderer_.render(frame);
  // Must follow render, because the backend saves the last frame it painted.
  if (!renderer_.saveSnapshot(path)) return false;
  log("shot %s written to %s", name.c_str(), path.c_str());
  written_.push_back(path);
  return true;
}

}  // namespace engine
