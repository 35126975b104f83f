// The content must hold every layout widget, armature animation, bone and picture that the battle
// world and its effects name, from the constants they use; the effects whose completion moves
// the room flow on or removes them must play once, and the effect armatures hold their
// animations in the index order they are asked for by. The room maps are checked with the stage
// table that names them (tests/data).

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "battle/effects/BossDieEffect.h"
#include "battle/results/BattleClearEffect.h"
#include "battle/results/GameFail.h"
#include "battle/results/GameWinLayer.h"
#include "battle/results/LevelupEffect.h"
#include "battle/results/PauseLayer.h"
#include "battle/effects/DigitalEffect.h"
#include "battle/effects/RareBossAppear.h"
#include "battle/effects/UIEffect.h"
#include "battle/world/GameLayer.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureInfoCache.h"
#include "engine/validate/AssetValidator.h"
#include "support/AssetRootScope.h"

namespace {

// One armature kind of UIEffect. `type` is the number that goes into the armature's name, and an
// animation's position in `animations` is the index it is asked for by. The span owns nothing, so
// it must point at constants that outlive the set.
struct EffectSet {
  int type;
  std::span<const char* const> animations;
  // Indexes whose completion ends the effect.
  std::vector<int> playOnce;
};

// Both effect tests walk this table, so a kind added here gets its names, its order and its
// looping checked together. In the mark set {0, 1, 3} leaves index 2 free to loop, and the empty
// list of the pickup set puts no such demand on any of its animations.
const std::vector<EffectSet>& effectSets() {
  static const std::vector<EffectSet> all = {
      {UIEffect::TYPE_MARK, UIEffect::MARK_ANIMATIONS, {0, 1, 3}},
      {UIEffect::TYPE_PICKUP, UIEffect::PICKUP_ANIMATIONS, {}},
      {UIEffect::TYPE_BANNER, UIEffect::BANNER_ANIMATIONS, {0, 1}},
      {UIEffect::TYPE_BOSS_BANNER, UIEffect::BOSS_BANNER_ANIMATIONS, {0, 1}},
  };
  return all;
}

// The result serves twice: as the armature's name and, with ".ExportJson" added, as the name of
// its file.
std::string armatureOf(int type) { return engine::formatString(UIEffect::ARMATURE_FORMAT, type); }

// Reads the file named after the armature and looks the animation up by name. Null can mean an
// unreadable file, no armature of that name in it, or no such animation. `order`, when given,
// receives the names of all the armature's animations in file order; they are appended, so the
// caller must pass an empty list.
const engine::AnimationData* findAnimation(const std::string& armatureName, const std::string& animation,
                                           std::vector<std::string>* order = nullptr) {
  // The returned pointer points into the armature's own animation list. This static list holds on
  // to the armature after the local read result is gone, so callers may use the pointer for the
  // rest of the run.
  static std::vector<engine::ArmatureDataPtr> keep;
  auto armatures = engine::ArmatureReader::readFile(armatureName + ".ExportJson");
  if (!armatures) return nullptr;
  for (const engine::ArmatureDataPtr& armature : *armatures) {
    if (armature->name != armatureName) continue;
    keep.push_back(armature);
    const engine::AnimationData* found = nullptr;
    for (const engine::AnimationData& entry : armature->animations) {
      if (order != nullptr) order->push_back(entry.name);
      // The loop goes on after a match, because `order` needs the complete list. If a name occurs
      // twice, the later entry is the one returned.
      if (entry.name == animation) found = &entry;
    }
    return found;
  }
  return nullptr;
}

TEST(BattleAssetNames, ResultsScreenHoldsItsWidgetsBannersBoxesAndFrames) {
  // Stays in scope for the whole test, because findAnimation still reads asset files after the
  // validator has finished.
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  for (const char* name : {"label_0", "label_1", "label_2", "label_3", "label_6", "label_7"}) {
    validator.requireWidget(GameWinLayer::LAYOUT, name, engine::WidgetKind::Text);
  }
  for (const char* name : {"progressBar_0", "progressBar_1"}) {
    validator.requireWidget(GameWinLayer::LAYOUT, name, engine::WidgetKind::LoadingBar);
  }
  validator.requireWidget(GameWinLayer::LAYOUT, "Button_0", engine::WidgetKind::Button);
  validator.requireWidget(GameWinLayer::LAYOUT, "scrollView_0", engine::WidgetKind::ScrollView);
  validator.requireWidget(GameWinLayer::LAYOUT, "subScrollView_0", engine::WidgetKind::ScrollView);
  validator.requireWidget(GameWinLayer::LAYOUT, "subImage_0", engine::WidgetKind::Image);
  validator.requireWidget(GameWinLayer::LAYOUT, GameWinLayer::BOX_LAYER, engine::WidgetKind::Panel);
  validator.requireWidget(GameWinLayer::PRICE_LAYOUT, "button_0", engine::WidgetKind::Button);
  validator.requireWidget(GameWinLayer::PRICE_LAYOUT, "label_6", engine::WidgetKind::Text);
  // The require calls assert nothing themselves. What is missing comes back from validate() as one
  // list, so a single run names all the gaps.
  for (const char* animation : BattleClearEffect::ANIMATIONS) {
    validator.requireAnimation("battleclear.ExportJson", BattleClearEffect::ARMATURE_NAME, animation);
  }
  for (const char* animation : LevelupEffect::ANIMATIONS) {
    validator.requireAnimation("levelup.ExportJson", LevelupEffect::ARMATURE_NAME, animation);
  }
  for (const GameWinLayer::BoxSpec& box : GameWinLayer::BOXES) {
    const std::string file = std::string(box.armature) + ".ExportJson";
    validator.requireAnimation(file, box.armature, GameWinLayer::STAND);
    validator.requireAnimation(file, box.armature, GameWinLayer::OPEN);
  }
  // Every grade the goods tables hold, as a goods frame and as a recipe chip's frame.
  for (int grade = 0; grade <= 4; ++grade) {
    // The five grades need five consecutive picture numbers from each base, padded to four digits:
    // a sum of 57 would ask for "u0057.png".
    validator.requireFile(engine::formatString("u%04d.png", GameWinLayer::FRAME_PICTURE_BASE + grade));
    validator.requireFile(engine::formatString("u%04d.png", GameWinLayer::CHIP_FRAME_PICTURE_BASE + grade));
  }
  // EXPECT rather than ASSERT lets the looping checks below run even when something is missing.
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  // The results screen waits for the banners' and the boxes' ends.
  for (const char* animation : BattleClearEffect::ANIMATIONS) {
    // The requirements above cover only the animation's name, so the file is read again here for
    // its loop flag. A looping banner would never reach the end that the screen waits for.
    const engine::AnimationData* played = findAnimation(BattleClearEffect::ARMATURE_NAME, animation);
    ASSERT_NE(played, nullptr) << animation;
    EXPECT_FALSE(played->loop) << animation;
  }
  for (const GameWinLayer::BoxSpec& box : GameWinLayer::BOXES) {
    // Only OPEN has to end; STAND is required to exist but may loop.
    const engine::AnimationData* opened = findAnimation(box.armature, GameWinLayer::OPEN);
    ASSERT_NE(opened, nullptr) << box.armature;
    EXPECT_FALSE(opened->loop) << box.armature;
  }
}

TEST(BattleAssetNames, PauseAndDefeatScreensHoldTheirButtonsPicturesAndArmature) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  // Each button is required with its tag as well as its name, so two buttons with their tags
  // swapped do not pass just because both names are there.
  const std::pair<const char*, int> buttons[] = {
      {"Button_0", PauseLayer::LEAVE_TAG}, {"Button_1", PauseLayer::SOUND_TAG}, {"Button_2", PauseLayer::RESUME_TAG}};
  for (const auto& [name, tag] : buttons) validator.requireWidget(PauseLayer::LAYOUT, name, engine::WidgetKind::Button, tag);
  // The spellings that differ only in the first letter's case are separate widgets, and the layout
  // must hold all four.
  for (const char* name : {"image_1", "Image_1", "image_2", "Image_2"}) {
    validator.requireWidget(PauseLayer::LAYOUT, name, engine::WidgetKind::Image);
  }
  validator.requireWidget(GameFail::LAYOUT, "Button_0", engine::WidgetKind::Button, GameFail::REVIVE_TAG);
  validator.requireAnimation(GameFail::ARMATURE_FILE, GameFail::ARMATURE_NAME, GameFail::STANDBY);
  validator.requireAnimation(GameFail::ARMATURE_FILE, GameFail::ARMATURE_NAME, GameFail::CLICK);
  validator.requireFile(GameFail::DIGIT_STRIP);
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  // findAnimation builds the file name from ARMATURE_NAME and does not use ARMATURE_FILE, so this
  // lookup depends on the file being named after its armature. STANDBY is not checked for looping.
  const engine::AnimationData* click = findAnimation(GameFail::ARMATURE_NAME, GameFail::CLICK);
  ASSERT_NE(click, nullptr);
  EXPECT_FALSE(click->loop);
}

TEST(BattleAssetNames, BossPanelEffectsAndPicturesHoldWhatTheBattleNames) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  engine::AssetValidator validator;
  validator.requireWidget(GameLayer::BOSS_PANEL_LAYOUT, GameLayer::BOSS_TITLE_LABEL, engine::WidgetKind::Text);
  validator.requireWidget(GameLayer::BOSS_PANEL_LAYOUT, GameLayer::BOSS_NAME_LABEL, engine::WidgetKind::Text);
  // This pass proves only that the names exist. Their order and loop flags are checked in the next
  // test, since a file with the right names in the wrong order would get through here.
  for (const EffectSet& set : effectSets()) {
    const std::string armature = armatureOf(set.type);
    for (const char* animation : set.animations) validator.requireAnimation(armature + ".ExportJson", armature, animation);
  }
  validator.requireBone("uef02.ExportJson", "uef02", UIEffect::BLOCK_BONE);
  validator.requireAnimation("bossdie.ExportJson", BossDieEffect::ARMATURE_NAME, BossDieEffect::ANIMATION);
  validator.requireAnimation("rarebossappear.ExportJson", RareBossAppear::ARMATURE_NAME, RareBossAppear::ANIMATION);
  for (const char* picture : {GameLayer::COMBO_BACKGROUND, GameLayer::COMBO_WORD, DigitalEffect::HIT_STRIP,
                              DigitalEffect::COMBO_POP_STRIP, DigitalEffect::COMBO_REST_STRIP}) {
    validator.requireFile(picture);
  }
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(BattleAssetNames, EffectArmaturesHoldTheirAnimationsInIndexOrderAndThoseThatEndPlayOnce) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  for (const EffectSet& set : effectSets()) {
    const std::string armature = armatureOf(set.type);
    SCOPED_TRACE(armature);
    // A new list for each set, because findAnimation appends to it.
    std::vector<std::string> order;
    // The first animation is just a name that must be there; the call is made to fill `order`.
    ASSERT_NE(findAnimation(armature, set.animations[0], &order), nullptr);
    // Compares the whole lists, so an extra, missing or swapped animation fails. If the constants
    // say {a, b} and the file holds {b, a}, both names exist, yet asking for index 0 would play b.
    EXPECT_EQ(order, std::vector<std::string>(set.animations.begin(), set.animations.end()));
    for (int index : set.playOnce) {
      // The span does not check its index, so the numbers in `playOnce` must stay below the length
      // of that set's animation list.
      const engine::AnimationData* animation = findAnimation(armature, set.animations[static_cast<size_t>(index)]);
      ASSERT_NE(animation, nullptr);
      EXPECT_FALSE(animation->loop) << animation->name;
    }
  }
  // These two armatures are looked up by name alone, with no index order to keep, so only the loop
  // flag matters.
  for (const auto& [armature, animation] : {std::pair{BossDieEffect::ARMATURE_NAME, BossDieEffect::ANIMATION},
                                            std::pair{RareBossAppear::ARMATURE_NAME, RareBossAppear::ANIMATION}}) {
    const engine::AnimationData* found = findAnimation(armature, animation);
    ASSERT_NE(found, nullptr) << armature;
    EXPECT_FALSE(found->loop) << armature;
  }
}

TEST(BattleAssetNames, DigitStripsHoldTenCellsOfTheirSize) {
  testsupport::AssetRootScope assets(KIVOTRA_ASSETS_DIR);
  struct Strip {
    const char* file;
    int cellWidth;
    int cellHeight;
  };
  for (const Strip& strip : {Strip{DigitalEffect::HIT_STRIP, DigitalEffect::HIT_CELL_WIDTH, DigitalEffect::HIT_CELL_HEIGHT},
                             Strip{DigitalEffect::COMBO_POP_STRIP, DigitalEffect::COMBO_POP_CELL_WIDTH,
                                   DigitalEffect::COMBO_POP_CELL_HEIGHT},
                             Strip{DigitalEffect::COMBO_REST_STRIP, DigitalEffect::COMBO_REST_CELL_WIDTH,
                                   DigitalEffect::COMBO_REST_CELL_HEIGHT}}) {
    const engine::Texture* texture = engine::TextureInfoCache::getInstance().getTexture(strip.file);
    ASSERT_NE(texture, nullptr) << strip.file;
    // Ten cells side by side in one row: a cell of 20 by 30 would need a texture of exactly 200 by
    // 30. Any padding or second row changes the size and fails.
    EXPECT_EQ(texture->getContentSize(), engine::Size(10.0f * strip.cellWidth, static_cast<float>(strip.cellHeight)))
        << strip.file;
  }
}

}  // namespace
