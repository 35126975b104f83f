#pragma once
// Plain description of a decor file ("mapAABB.json"): a tree of nodes with an optional sprite and
// an optional armature component, as the decor reader validated it.

#include <string>
#include <vector>

namespace engine {

struct DecorArmatureDesc {
  std::string file;  // armature file, with or without ".ExportJson"
  std::string name;  // armature name inside it (default: the file's base name)
  int play = -1;     // animation index started on load; -1 none
  // The file name to load through the data cache ("b0312" -> "b0312.ExportJson").
  std::string fileName() const;
};

struct DecorDesc {
  std::string name;
  int tag = -1;
  float x = 0, y = 0;
  int z = 0;
  bool visible = true;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  int opacity = 255;
  std::string sprite;  // image file; empty: a plain node
  bool hasArmature = false;
  DecorArmatureDesc armature;
  std::vector<DecorDesc> children;

  // Every armature file the tree names, once each, in tree order.
  std::vector<std::string> armatureFiles() const;
};

}  // namespace engine
