#pragma once
// Checks the content against the names the game requires. Each subsystem registers its name
// tables (files, widgets with kinds and tags per layout, animations, bones and frame events per
// armature, layers and tile properties per map, nodes per decor file); `validate` reads every
// named file once and reports each missing name with its file. Files it reads are also checked
// for the pictures, fonts and armature files they refer to. Used by the asset test.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/WidgetDesc.h"

namespace engine {

class AssetValidator {
 public:
  void requireFile(const std::string& file);
  void requireLayout(const std::string& layoutFile);
  // A widget of that name (case-sensitive), optionally of a kind and with a tag.
  void requireWidget(const std::string& layoutFile, const std::string& name, std::optional<WidgetKind> kind = std::nullopt,
                     std::optional<int> tag = std::nullopt);
  void requireTag(const std::string& layoutFile, int tag);
  void requireArmature(const std::string& armatureFile, const std::string& armature);
  void requireAnimation(const std::string& armatureFile, const std::string& armature, const std::string& animation);
  void requireBone(const std::string& armatureFile, const std::string& armature, const std::string& bone);
  // A frame event of that name in any animation of the armature.
  void requireEvent(const std::string& armatureFile, const std::string& armature, const std::string& event);
  void requireMap(const std::string& mapFile);
  void requireLayer(const std::string& mapFile, const std::string& layer);
  // Some tile of the map's tilesets carries a property of that name.
  void requireTileProperty(const std::string& mapFile, const std::string& property);
  // A node with that tag somewhere in the decor tree, optionally one with an armature component.
  void requireDecorNode(const std::string& decorFile, int tag, bool withArmature = false);

  // One line per problem, "FILE: what is missing", sorted by file; empty when all is there.
  std::vector<std::string> validate() const;

 private:
  struct WidgetNeed {
    std::string name;
    std::optional<WidgetKind> kind;
    std::optional<int> tag;
  };
  struct LayoutNeeds {
    std::vector<WidgetNeed> widgets;
    std::set<int> tags;
  };
  struct ArmatureNeeds {
    std::set<std::string> animations, bones, events;
  };
  struct MapNeeds {
    std::set<std::string> layers, properties;
  };
  struct DecorNeed {
    int tag;
    bool withArmature;
  };

  void validateLayout(const std::string& file, const LayoutNeeds& needs, std::vector<std::string>& problems) const;
  void validateArmatures(const std::string& file, const std::map<std::string, ArmatureNeeds>& needs,
                         std::vector<std::string>& problems) const;
  void validateMap(const std::string& file, const MapNeeds& needs, std::vector<std::string>& problems) const;
  void validateDecor(const std::string& file, const std::vector<DecorNeed>& needs, std::vector<std::string>& problems) const;

  std::set<std::string> files_;
  std::map<std::string, LayoutNeeds> layouts_;
  std::map<std::string, std::map<std::string, ArmatureNeeds>> armatures_;  // file -> armature -> names
  std::map<std::string, MapNeeds> maps_;
  std::map<std::string, std::vector<DecorNeed>> decors_;
};

}  // namespace engine
