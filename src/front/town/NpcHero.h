#pragma once
// A decorative hero figure in its weapon and hat skins. Two wander over the town map, behind the
// title in random outfits and in the town in the outfits the player's heroes wear; the stage
// panel shows one walking on the spot. A wandering figure stands and walks by turns for 0.5 to
// 1.5 s, walks at 120 px/s and turns back at the sides of the left half of the map.

#include <array>
#include <span>

#include "data/CollisionResult.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
class Bone;
}  // namespace engine

class Property;

// Who shows the figure, and so how it dresses and moves.
enum NpcHeroMode : int32_t {
  NPC_HERO_MODE_TITLE = 0,        // random outfit; wanders
  NPC_HERO_MODE_TOWN = 1,         // the player's outfit; wanders
  NPC_HERO_MODE_STAGE_PANEL = 2,  // the player's outfit; walks on the spot
};

class NpcHero : public engine::Node {
 public:
  static constexpr int STATE_STAND = 0;
  static constexpr int STATE_MOVE = 1;
  static constexpr int DIRECTION_LEFT = 0;
  static constexpr int DIRECTION_RIGHT = 1;
  static constexpr float WALK_SPEED_PX_PER_SEC = 120;
  // A state lasts getRandom(min, max) tenths of a second.
  static constexpr int STATE_TENTHS_MIN = 5;
  static constexpr int STATE_TENTHS_MAX = 15;

  // The bones that carry the skins: weapons per hero kind, and the two hat bones of both kinds.
  static constexpr std::array<const char*, 3> WEAPON_BONES_KIND_0 = {"1", "2", "3"};
  static constexpr std::array<const char*, 2> WEAPON_BONES_KIND_1 = {"1", "2"};
  static constexpr std::array<const char*, 2> HAT_BONES = {"0", "0_1"};
  static constexpr const char* BLOCK_BONE = "block";
  static constexpr const char* ARMATURE_NAME_FORMAT = "h%02d_0";

  // Null when the figure's armature cannot be made (a hero kind other than 0 or 1, or its file
  // is missing). The caller places it and adds it to the map.
  static NpcHero* createNpcHero(int heroID, int mode);
  ~NpcHero() override;

  // The armature name of a hero kind ("h00_0", "h01_0").
  static std::string armatureName(int heroID);
  static std::span<const char* const> weaponBones(int heroID);

  // Show the hat or weapon that the player's hero of this kind wears. An image id of -1 (none
  // worn) shows nothing; an id that has no skin shows nothing and is logged.
  void changeHat();
  void changeWeapon();
  void updateRandomHat(int heroID);
  void updateRandomWeapon(int heroID);

  void updateState(int state);
  void getNextState();
  void updateAnimation(int state);
  void updateDirection(int direction);
  void updateArmatureDirection();

  // Walking steps over a map of `size` pixels; the walking area is its left half.
  void moveLeft(const engine::Size& size, float dt);
  void moveRight(const engine::Size& size, float dt);
  engine::Vec2 moveCollisionDetectionCorrection(const engine::Size& size, const engine::Vec2& position) const;
  int moveCollisionDetection(const engine::Size& size, const engine::Vec2& position) const;
  // The box of the bone "block" placed at position for the current facing.
  engine::Rect getBlockCollision(const engine::Vec2& position) const;

  void update(float dt) override;

  int getHeroID() const { return heroID_; }
  int getMode() const { return mode_; }
  int getState() const { return state_; }
  int getDirection() const { return direction_; }
  engine::Armature* getArmature() const { return armature_; }

 private:
  NpcHero() = default;
  bool npcHeroInit(int heroID, int mode);
  void npcHeroExtraInit(int heroID, int mode);
  void addSkins();
  // Null for a hero kind without statistics.
  Property* heroProperty() const;
  // Every bone of the list shows the display; -1 shows nothing.
  void showOnBones(std::span<const char* const> bones, int display);
  // An equipment image id to a display index: -1 stays -1, an id past the skins becomes -1.
  int displayForImageId(int imageId, int skinCount, const char* what) const;
  int weaponSkinCount() const;
  int hatSkinCount() const;
  void step(const engine::Size& size, float dt, float velocityX, int turnTo);

  engine::Armature* armature_ = nullptr;  // a child of this node
  int heroID_ = 0;
  int mode_ = NPC_HERO_MODE_TITLE;
  int state_ = STATE_STAND;
  // Starts facing right, as the unmirrored armature does.
  int direction_ = DIRECTION_RIGHT;
  engine::Vec2 nextPosition_;
};
