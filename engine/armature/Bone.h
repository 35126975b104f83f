#pragma once
// One bone of an armature node: its skins (displays) by index, the one shown, and its display
// box at the armature's current frame. The armature owns its bones as children and moves their
// boxes every frame; game code reads boxes as collision boxes and switches skins. The bone node's
// own position and size are the drawn box, which blends after an animation switch while the
// display box does not.

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Armature;

class Bone : public Node {
 public:
  static constexpr int NO_DISPLAY = -1;

  static Bone* create(Armature* owner, size_t index, const BoneData& data);

  // In armature space (origin at the feet, y up, facing right), unmirrored, at the armature's
  // current frame (also inside its event handlers); the zero rectangle when the frame gives the
  // bone no box or the armature is gone.
  Rect getDisplayBox() const;

  // Puts a skin made from an image at `index`: replaces the one there, or appends when `index`
  // is past the end (or negative).
  void addDisplay(const std::string& imageName, int index);
  // -1 or an index past the skins shows nothing. Without `force`, asking for the index already
  // shown does nothing.
  void changeDisplayWithIndex(int index, bool force);
  int getDisplayIndex() const { return displayIndex_; }
  size_t getDisplayCount() const { return displays_.size(); }
  const std::vector<std::string>& getDisplays() const { return displays_; }
  // The image shown now; empty when nothing shows.
  const std::string& getDisplayImage() const;

  // The armature calls this every frame with the bone's drawn box, which the skin then covers.
  void showBox(const BoneBox& drawn);
  // The picture of the skin shown (stretched over the box), or null when nothing shows.
  Sprite* getSkinSprite() const;

 private:
  Bone() = default;
  void refreshDisplay();

  WeakRef<Armature> owner_;
  size_t index_ = 0;  // in the armature's data
  std::vector<std::string> displays_;
  int displayIndex_ = NO_DISPLAY;
  RefPtr<Sprite> skin_;    // made on the first skin shown; also a child
  std::string skinImage_;  // what skin_ was last asked to show (tried once, even when missing)
};

}  // namespace engine
