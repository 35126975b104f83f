#pragma once
// The room's treasure box on the map. It holds one roll of a drop table, made when the battle
// world builds the room; an attack opens it, and when the opening animation completes the box
// throws its goods out as pick-ups, credits the stage's counted gold or boxes, fades and goes.

#include <array>

#include "data/Drop.h"
#include "engine/armature/Armature.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class Box : public engine::Node {
 public:
  // The armature of each box kind 0..3.
  static constexpr std::array<const char*, 4> BOX_ARMATURES = {"box0_d", "box1_g", "box2_s", "box3_w"};
  static constexpr const char* BLOCK_BONE = "block";
  static constexpr float ARMATURE_SCALE = 0.5f;
  static constexpr float FADE_SECONDS = 0.2f;
  // Drop kinds past the four goods types: gold, thrown as COIN_COUNT coins sharing the amount.
  static constexpr int GOLD_DROP_KIND = 4;
  static constexpr int COIN_COUNT = 8;

  // Null (logged) for a kind outside 0..3 or when its armature cannot be made.
  static Box* createBox(int id);

  bool boxInit(int id);
  // Plays "stand" and shrinks the armature to its size on the map.
  void boxExtraInit();
  // Binds the box's drop to drop record dropId and rolls it once; a won drop joins
  // Global::wonDrops at once, so its goods are granted whether or not the box is opened.
  bool initBoxDrop(int dropId);
  // An attack met the closed box: it opens, and hits on it do nothing from now on.
  void openBoxLogic();
  // The "block" bone's display box placed at position, facing right.
  engine::Rect getBlockCollision(const engine::Vec2& position) const;
  virtual bool getOpen() const { return open; }
  virtual void setOpen(bool isOpen) { open = isOpen; }
  // The gold amount once a gold drop was opened, else 0.
  int getDropGold() const { return dropGold; }
  void dropGoods();
  void removeBox();

  Drop* getDrop() const { return drop.get(); }
  engine::Armature* getArmature() const { return armature; }

 private:
  Box() = default;
  void animationEvent(engine::MovementEventType type);

  bool open = false;
  engine::RefPtr<Drop> drop;
  engine::Armature* armature = nullptr;  // child of the box
  int dropGold = 0;
};
