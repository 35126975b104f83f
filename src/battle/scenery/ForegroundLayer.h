#pragma once
// The strips of the chapter's scenery drawn in front of the room map, moving 1.5 and 2 times as
// fast as the camera and repeated across the room. In chapter 1 the first strip is the animated
// armature "b0121", whose copies overlap by one point. The battle world adds the layer over its
// map at z 1, tag 3001.

#include "battle/scenery/SceneryGeometry.h"
#include "engine/scene/Layer.h"

class ForegroundLayer : public engine::Layer {
 public:
  static constexpr int WORLD_Z = 1;
  static constexpr int WORLD_TAG = 3001;
  // Strip s (1 or 2) hangs at z s, tag 4000 + s; its copies carry the tags 100 * s + 1 + i.
  static constexpr int STRIP_TAG_BASE = 4000;
  static constexpr int COPY_TAG_STEP = 100;
  static constexpr int FIRST_PICTURE = 21;
  static constexpr int SECOND_PICTURE = 22;
  // Chapter 1's first strip, loaded and unloaded by the layer.
  static constexpr int ANIMATED_STRIP_CHAPTER = 1;
  static constexpr const char* STRIP_ARMATURE_FILE = "b0121.ExportJson";
  static constexpr const char* STRIP_ARMATURE = "b0121";
  static constexpr const char* STRIP_ANIMATION = "b0121";
  // The chapter with a single strip.
  static constexpr int SINGLE_STRIP_CHAPTER = 2;
  static constexpr float STRIP1_FACTOR_X = 1.5f;
  static constexpr float STRIP2_FACTOR_X = 2.0f;
  // Chapters 3 and 4 hang their second strip from the top of the window.
  static constexpr float HANGING_STRIP_DROP = 80;
  static constexpr float HANGING_STRIP_FACTOR_Y = 0.2f;

  static ForegroundLayer* create();
  ~ForegroundLayer() override;

  // The strips follow these offsets; without a source they stand as at offsets (0, 0).
  void setViewOffsetSource(ViewOffsetSource source) { viewOffsetSource = std::move(source); }

  void fg1stInit();
  void fg2ndInit();
  // Places the strips for the current offsets; nothing outside chapters 1..4.
  void scrollForeground();
  void fg1stLogic(const engine::Vec2& viewOffset);
  void fg2ndLogic(const engine::Vec2& viewOffset);

  // Strip 1 or 2; null when it was not built.
  engine::Node* getStrip(int strip) const { return getChildByTag(STRIP_TAG_BASE + strip); }
  int getChapter() const { return room.chapter; }

  void update(float dt) override;

 private:
  ForegroundLayer() = default;
  bool init() override;
  bool hasSecondStrip() const { return room.hasScenery() && room.chapter != SINGLE_STRIP_CHAPTER; }
  void addAnimatedStrip();
  // A picture strip with its copies; skipped when its picture is missing.
  void addPictureStrip(int strip, int picture);

  SceneryRoom room;
  bool loadedStripArmature = false;
  ViewOffsetSource viewOffsetSource;
};
