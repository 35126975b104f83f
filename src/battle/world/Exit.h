#pragma once
// An exit door or a ladder end on the room map. While the lead hero touches a visible one it
// asks the HUD for the move prompt with its invisible button: the door's at once, a ladder's
// once the contact has lasted half a second; the prompt goes in the first frame without contact.
// The battle world places the door hidden until the room is cleared, the ladder ends visible.

#include <array>
#include <optional>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

class Exit : public engine::Node {
 public:
  static constexpr const char* ARMATURE_FILE = "exit.ExportJson";
  static constexpr const char* ARMATURE_NAME = "exit";
  static constexpr const char* BLOCK_BONE = "block";
  // The animation of each kind: 0 exit door, 1 the ladder end on a "ladderdown" tile, 2 the one
  // on a "ladderup" tile.
  static constexpr std::array<const char*, 3> EXIT_ACTION_NAME = {"exit", "ladderu", "ladderd"};
  static constexpr float LADDER_PROMPT_DELAY_SECONDS = 0.5f;
  // The pending ladder prompt, an action of the exit.
  static constexpr int LADDER_PROMPT_ACTION_TAG = 1;

  // Null when the armature cannot be made.
  static Exit* createExit(int kind, int index);

  bool exitInit(int kind, int index);
  void exitExtraInit(int kind, int index);

  // The display box of a bone of the armature placed at position, facing right.
  engine::Rect getBoundingboxCollision(const std::string& boneName, const engine::Vec2& position) const;
  // The HUD's prompt of this exit; a kind outside 0..2 has none.
  void appendMoveButton(const engine::Vec2& screenPosition);
  void updateMoveButtonPosition(const engine::Vec2& screenPosition);
  void removeMoveButton();
  void removeExit();

  int getKind() const { return kind; }
  // -1 for the door, the ladder number - 1 for ladder ends.
  int getIndex() const { return index; }

  void update(float dt) override;

  // The lead hero's body on this map, if the map holds the lead.
  static std::optional<engine::Rect> leadBodyOn(const engine::Node* map);

 private:
  Exit() = default;
  // The exits of the room's map take the world's look-up of the frame; any other looks for itself.
  std::optional<engine::Rect> leadBody() const;
  engine::Vec2 promptPoint(const engine::Rect& body) const;

  int kind = 0;
  int index = -1;
  engine::Armature* armature = nullptr;  // child of the exit
  // The armature's bone BLOCK_BONE (an armature keeps its bones), null when it has none.
  const engine::Bone* blockBone = nullptr;
  bool inContact = false;
  // Whether this exit has put its prompt on the HUD since it last took it away: the HUD looks its
  // prompts up by tag, too dear to do every frame that nobody stands at the exit.
  bool promptShown = false;
  // The prompt's point in the latest frame of contact, where a delayed ladder prompt shows.
  engine::Vec2 lastPromptPoint;
};
