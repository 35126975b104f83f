/*
 * Records what is needed from asset files, then checks it all in one pass and returns the problems
 * as text. The require methods only fill sets and maps keyed by file; nothing is opened until
 * validate runs. For each recorded layout, armature, map or decor file, its validate method reads
 * the file, gives up with a single problem if that fails, and otherwise checks the recorded needs
 * and the files it refers to in turn. Problem lines start with the file's name and a colon, which
 * the final sort relies on.
 */
#include "engine/validate/AssetValidator.h"

#include <algorithm>
#include <filesystem>

#include "engine/armature/ArmatureReader.h"
#include "engine/decor/DecorReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/tmx/TmxReader.h"
#include "engine/ui/LayoutReader.h"

namespace engine {
namespace {

// Goes by the first letter alone: "an Image", "a Button". The name must not be empty, because
// front() is taken from it.
std::string withArticle(const std::string& kind) {
  return (std::string("AEIOU").find(kind.front()) == std::string::npos ? "a " : "an ") + kind;
}

void report(std::vector<std::string>& problems, const std::string& file, const std::string& what) {
  problems.push_back(file + ": " + what);
}

// An empty name means that nothing is referenced, so it is no problem. The problem is listed under
// the file that holds the reference, not under the missing one.
void requireReferenced(std::vector<std::string>& problems, const std::string& file, const std::string& referenced) {
  if (!referenced.empty() && !FileUtils::getInstance().isFileExist(referenced)) {
    report(problems, file, "missing file \"" + referenced + "\"");
  }
}

// Looks at the file fields of every kind, since those foreign to a widget's kind are simply empty.
// The set makes a picture shared by ten buttons show up once per layout.
void collectWidgetFiles(const WidgetDesc& desc, std::set<std::string>& files) {
  for (const std::string* name : {&desc.normal, &desc.pressed, &desc.disabled, &desc.image, &desc.strip, &desc.fnt}) {
    if (!name->empty()) files.insert(*name);
  }
  for (const std::vector<WidgetDesc>* list : {&desc.children, &desc.items}) {
    for (const WidgetDesc& child : *list) collectWidgetFiles(child, files);
  }
}

const DecorDesc* findDecorTag(const DecorDesc& desc, int tag) {
  if (desc.tag == tag) return &desc;
  for (const DecorDesc& child : desc.children) {
    if (const DecorDesc* found = findDecorTag(child, tag)) return found;
  }
  return nullptr;
}

// The collected pointers point into the tree, so it must outlive the list and stay unchanged
// meanwhile.
void collectDecorArmatures(const DecorDesc& desc, std::vector<const DecorArmatureDesc*>& out) {
  if (desc.hasArmature) out.push_back(&desc.armature);
  for (const DecorDesc& child : desc.children) collectDecorArmatures(child, out);
}

}  // namespace

void AssetValidator::requireFile(const std::string& file) { files_.insert(file); }

// Indexing creates an empty entry if there is none. That is enough to have the layout read and its
// referenced files checked, even with no widget or tag asked for.
void AssetValidator::requireLayout(const std::string& layoutFile) { layouts_[layoutFile]; }

void AssetValidator::requireWidget(const std::string& layoutFile, const std::string& name, std::optional<WidgetKind> kind,
                                   std::optional<int> tag) {
  // A kind or tag left as nullopt is not compared; the widget then only has to exist.
  layouts_[layoutFile].widgets.push_back({name, kind, tag});
}

void AssetValidator::requireTag(const std::string& layoutFile, int tag) { layouts_[layoutFile].tags.insert(tag); }

void AssetValidator::requireArmature(const std::string& armatureFile, const std::string& armature) {
  // Creates both levels if absent, so the armature itself must exist even when no animation, bone
  // or event of it is named.
  armatures_[armatureFile][armature];
}

void AssetValidator::requireAnimation(const std::string& armatureFile, const std::string& armature,
                                      const std::string& animation) {
  armatures_[armatureFile][armature].animations.insert(animation);
}

void AssetValidator::requireBone(const std::string& armatureFile, const std::string& armature, const std::string& bone) {
  armatures_[armatureFile][armature].bones.insert(bone);
}

void AssetValidator::requireEvent(const std::string& armatureFile, const std::string& armature, const std::string& event) {
  armatures_[armatureFile][armature].events.insert(event);
}

void AssetValidator::requireMap(const std::string& mapFile) { maps_[mapFile]; }

void AssetValidator::requireLayer(const std::string& mapFile, const std::string& layer) { maps_[mapFile].layers.insert(layer); }

void AssetValidator::requireTileProperty(const std::string& mapFile, const std::string& property) {
  maps_[mapFile].properties.insert(property);
}

void AssetValidator::requireDecorNode(const std::string& decorFile, int tag, bool withArmature) {
  // Kept as a list, so a need recorded twice is checked twice and can yield two equal lines.
  decors_[decorFile].push_back({tag, withArmature});
}

std::vector<std::string> AssetValidator::validate() const {
  std::vector<std::string> problems;
  for (const std::string& file : files_) {
    if (!FileUtils::getInstance().isFileExist(file)) report(problems, file, "missing file");
  }
  for (const auto& [file, needs] : layouts_) validateLayout(file, needs, problems);
  for (const auto& [file, needs] : armatures_) validateArmatures(file, needs, problems);
  for (const auto& [file, needs] : maps_) validateMap(file, needs, problems);
  for (const auto& [file, needs] : decors_) validateDecor(file, needs, problems);
  // Brings together the problems of a file that was recorded in several groups, for example as a
  // plain file and as a layout. Only the part before the first colon and space is compared, and
  // the stable sort leaves each file's problems in the order they were found.
  std::stable_sort(problems.begin(), problems.end(), [](const std::string& a, const std::string& b) {
    return a.substr(0, a.find(": ")) < b.substr(0, b.find(": "));
  });
  return problems;
}

void AssetValidator::validateLayout(const std::string& file, const LayoutNeeds& needs,
                                    std::vector<std::string>& problems) const {
  std::optional<WidgetDesc> root = LayoutReader::readFile(file);
  if (!root) return report(problems, file, "missing or unreadable layout");
  for (const WidgetNeed& need : needs.widgets) {
    // The first match in depth-first order decides; a later widget of the same name is not looked
    // at, even if its kind or tag would fit.
    const WidgetDesc* widget = root->findByName(need.name);
    if (!widget) {
      report(problems, file, "missing widget \"" + need.name + "\"");
    } else if (need.kind && widget->kind != *need.kind) {
      report(problems, file, "widget \"" + need.name + "\" is " + withArticle(widgetKindName(widget->kind)) + ", not " +
                                 withArticle(widgetKindName(*need.kind)));
    } else if (need.tag && widget->tag != *need.tag) {
      report(problems, file, "widget \"" + need.name + "\" has tag " + std::to_string(widget->tag) + ", not " +
                                 std::to_string(*need.tag));
    }
  }
  for (int tag : needs.tags) {
    if (!root->findByTag(tag)) report(problems, file, "missing tag " + std::to_string(tag));
  }
  // Covers the whole layout, not only the widgets that were asked for.
  std::set<std::string> referenced;
  collectWidgetFiles(*root, referenced);
  for (const std::string& name : referenced) requireReferenced(problems, file, name);
}

void AssetValidator::validateArmatures(const std::string& file, const std::map<std::string, ArmatureNeeds>& needs,
                                       std::vector<std::string>& problems) const {
  std::optional<std::vector<ArmatureDataPtr>> armatures = ArmatureReader::readFile(file);
  if (!armatures) return report(problems, file, "missing or unreadable armature file");
  for (const auto& [wanted, need] : needs) {
    // clang 14 lets no lambda capture a structured binding; this reference it may.
    const std::string& name = wanted;
    auto it = std::find_if(armatures->begin(), armatures->end(), [&](const ArmatureDataPtr& a) { return a->name == name; });
    if (it == armatures->end()) {
      report(problems, file, "missing armature \"" + name + "\"");
      // Without the armature, its animations, bones and events would each be reported too, so they
      // are skipped.
      continue;
    }
    const ArmatureData& armature = **it;
    for (const std::string& animation : need.animations) {
      if (armature.findAnimation(animation) < 0) {
        report(problems, file, "armature \"" + name + "\": missing animation \"" + animation + "\"");
      }
    }
    for (const std::string& bone : need.bones) {
      if (armature.findBone(bone) < 0) report(problems, file, "armature \"" + name + "\": missing bone \"" + bone + "\"");
    }
    for (const std::string& event : need.events) {
      // The event may sit in any animation of the armature; one occurrence is enough.
      bool found = std::any_of(armature.animations.begin(), armature.animations.end(), [&](const AnimationData& a) {
        return std::any_of(a.events.begin(), a.events.end(), [&](const FrameEventData& e) { return e.name == event; });
      });
      if (!found) report(problems, file, "armature \"" + name + "\": missing frame event \"" + event + "\"");
    }
  }
  // Gathers the displays of all armatures in the file, required or not. The set keeps one shared
  // by several bones from being reported more than once.
  std::set<std::string> displays;
  for (const ArmatureDataPtr& armature : *armatures) {
    for (const BoneData& bone : armature->bones) displays.insert(bone.displays.begin(), bone.displays.end());
  }
  for (const std::string& display : displays) requireReferenced(problems, file, display);
}

void AssetValidator::validateMap(const std::string& file, const MapNeeds& needs, std::vector<std::string>& problems) const {
  std::optional<TmxMapData> map = TmxReader::readFile(file);
  if (!map) return report(problems, file, "missing or unreadable map");
  for (const std::string& layer : needs.layers) {
    if (!map->findLayer(layer)) report(problems, file, "missing layer \"" + layer + "\"");
  }
  for (const std::string& property : needs.properties) {
    // One tile in one tileset carrying the property is enough; its value is not examined.
    bool found = std::any_of(map->tilesets.begin(), map->tilesets.end(), [&](const TmxTileset& tileset) {
      return std::any_of(tileset.tileProperties.begin(), tileset.tileProperties.end(),
                         [&](const auto& tile) { return tile.second.count(property) > 0; });
    });
    if (!found) report(problems, file, "missing tile property \"" + property + "\"");
  }
  for (const TmxTileset& tileset : map->tilesets) {
    // Only the last part of the image path is looked up: "../tiles/ground.png" is checked as
    // "ground.png".
    requireReferenced(problems, file, std::filesystem::path(tileset.image).filename().string());
  }
}

void AssetValidator::validateDecor(const std::string& file, const std::vector<DecorNeed>& needs,
                                   std::vector<std::string>& problems) const {
  std::optional<DecorDesc> root = DecorReader::readFile(file);
  if (!root) return report(problems, file, "missing or unreadable decor file");
  for (const DecorNeed& need : needs) {
    // Only the first node with the tag is examined, so a later one with an armature does not
    // satisfy the need.
    const DecorDesc* node = findDecorTag(*root, need.tag);
    if (!node) {
      report(problems, file, "missing node with tag " + std::to_string(need.tag));
    } else if (need.withArmature && !node->hasArmature) {
      report(problems, file, "node with tag " + std::to_string(need.tag) + " has no armature");
    }
  }
  std::vector<const DecorArmatureDesc*> components;
  collectDecorArmatures(*root, components);
  // Checks each armature placed anywhere in the decor tree, whether or not a need named its node.
  for (const DecorArmatureDesc* component : components) {
    std::optional<std::vector<ArmatureDataPtr>> armatures = ArmatureReader::readFile(component->fileName());
    if (!armatures) {
      report(problems, file, "missing or unreadable armature file \"" + component->fileName() + "\"");
      continue;
    }
    auto it = std::find_if(armatures->begin(), armatures->end(),
                           [&](const ArmatureDataPtr& a) { return a->name == component->name; });
    if (it == armatures->end()) {
      report(problems, file, "armature \"" + component->name + "\" is not in \"" + component->fileName() + "\"");
    } else if (component->play >= static_cast<int>((*it)->animations.size())) {
      report(problems, file, "armature \"" + component->name + "\" has no animation " + std::to_string(component->play));
    }
  }
  // Visits every node from the root down with an explicit stack instead of recursion. Nodes
  // without a sprite need no test here, because requireReferenced ignores an empty name.
  std::vector<const DecorDesc*> stack = {&*root};
  while (!stack.empty()) {
    const DecorDesc* node = stack.back();
    stack.pop_back();
    requireReferenced(problems, file, node->sprite);
    for (const DecorDesc& child : node->children) stack.push_back(&child);
  }
}

}  // namespace engine
