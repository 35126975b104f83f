// The content must hold every picture, layout widget and armature animation that the world map,
// its panels, the stage panel and the pre-battle screen name, from the tables those classes use.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WorldMapFixture.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/validate/AssetValidator.h"
#include "front/worldmap/BattleReady.h"
#include "front/worldmap/GameShop.h"
#include "front/worldmap/SelectLevels.h"
#include "front/worldmap/WorldMapCancel.h"
#include "front/worldmap/WorldMapLevel.h"
#include "front/worldmap/WorldMapProgress.h"

namespace fronttest {
namespace {

using engine::WidgetKind;

// Covers the map itself: overview, chapter pictures, flag button, and the animations of the
// ratings and clouds. Chapters count from 1, so the loop includes CHAPTER_COUNT; starting at 0
// would ask for a picture number the map doesn't use.
void requireMapPictures(engine::AssetValidator& validator) {
  validator.requireFile(WorldMapScene::OVERVIEW_PICTURE);
  for (int chapter = 1; chapter <= WorldMapProgress::CHAPTER_COUNT; ++chapter) {
    validator.requireFile(engine::formatString(WorldMapScene::CHAPTER_PICTURE_FORMAT, chapter));
  }
  validator.requireFile(WorldMapScene::FLAG_BUTTON_PICTURE);
  for (const char* animation : WorldMapLevel::KIND_ANIMATION) {
    validator.requireAnimation(WorldMapLevel::ARMATURE_FILE, WorldMapLevel::ARMATURE_NAME, animation);
  }
  for (const char* animation : WorldMapScene::CLOUD_ANIMATIONS) {
    validator.requireAnimation(WorldMapScene::CLOUD_ARMATURE_FILE, WorldMapScene::CLOUD_ARMATURE_NAME, animation);
  }
}

// Previews of every stage type, and the frame and icon of every reward, of the table's stages.
void requireStagePictures(engine::AssetValidator& validator) {
  // Works from the loaded stage table rather than from constants, so GameData must be filled
  // first. With an empty stageList the loop would add nothing and the check would pass without
  // testing anything; the fixture's SetUp asserts that the list has entries.
  GameData* data = GameData::getInstance();
  // Stages can share preview types and rewards. The set keeps one copy of a name, so a missing
  // picture is required once rather than once per stage.
  std::set<std::string> files;
  for (WorldMap* stage : data->stageList) {
    for (const SelectLevels::PreviewPlane& plane : SelectLevels::PREVIEW_PLANES) {
      files.insert(engine::formatString(plane.format, stage->getStageType()));
    }
    for (int i = 0; i < stage->getRewardCount(); ++i) {
      // A reward row holds the goods kind in column 0 and the id in column 1; both are needed to
      // find its icon and grade.
      const int kind = stage->getRewardArray(i, 0);
      const int id = stage->getRewardArray(i, 1);
      const std::string icon = data->getGoodsIconID(kind, id);
      // A reward without an icon name adds neither icon nor frame. Going on would require a file
      // with an empty name.
      if (icon.empty()) continue;
      files.insert(icon);
      // The frame is chosen by grade, counted from REWARD_FRAME_BASE: goods of grade 2 need the
      // picture numbered REWARD_FRAME_BASE + 2.
      files.insert(engine::formatString(SelectLevels::REWARD_FRAME_FORMAT,
                                        SelectLevels::REWARD_FRAME_BASE + data->getGoodsGrade(kind, id)));
    }
  }
  for (const std::string& file : files) validator.requireFile(file);
}

// Checks two layouts: the shop panel on top of the map, and the separate one with the back button.
// The first loop asks for the wired buttons by name, and the later ones add tags where the panel
// acts by tag.
void requireTopPanelAndBackButton(engine::AssetValidator& validator) {
  const char* shop = GameShop::LAYOUT;
  for (int i = 0; i < GameShop::WIRED_BUTTONS; ++i) {
    validator.requireWidget(shop, engine::formatString("Button_%d", i), WidgetKind::Button);
  }
  // Position in this array is the tab index. Tab i is Button_(FIRST_TAB_BUTTON + i) with
  // tabTags[i], and its picture is Image_i. Raising TAB_COUNT above 3 needs further entries here,
  // or the loop reads past the array.
  const int tabTags[] = {GameShop::TAG_NORMAL, GameShop::TAG_HARD, GameShop::TAG_HELL};
  for (int i = 0; i < GameShop::TAB_COUNT; ++i) {
    validator.requireWidget(shop, engine::formatString("Button_%d", GameShop::FIRST_TAB_BUTTON + i), WidgetKind::Button,
                            tabTags[i]);
    validator.requireWidget(shop, engine::formatString("Image_%d", i), WidgetKind::Image);
  }
  // The chapter arrows and the prize draw are required by tag alone, so their widget names may
  // change freely as far as this test goes.
  for (int tag : {GameShop::TAG_PREVIOUS_CHAPTER, GameShop::TAG_NEXT_CHAPTER, GameShop::TAG_PRIZE_DRAW}) {
    validator.requireTag(shop, tag);
  }
  for (int tag : GameShop::HIDDEN_TAGS) validator.requireTag(shop, tag);
  validator.requireWidget(shop, GameShop::CHAPTER_NAME_FIELD, WidgetKind::TextField);
  validator.requireWidget(WorldMapCancel::LAYOUT, WorldMapCancel::BACK_BUTTON, WidgetKind::Button);
}

// The stage panel and its difficulty menu are two layouts that reuse names: both have a Button_0
// with TAG_MENU_OPENER and an Image_0. The layout passed first decides which one is meant, so
// panel and menu must not be swapped.
void requireStagePanel(engine::AssetValidator& validator) {
  const char* panel = SelectLevels::LAYOUT;
  validator.requireWidget(panel, "Button_0", WidgetKind::Button, SelectLevels::TAG_MENU_OPENER);
  validator.requireWidget(panel, "Button_1", WidgetKind::Button, SelectLevels::TAG_NEXT);
  validator.requireWidget(panel, "Button_2", WidgetKind::Button, SelectLevels::TAG_HERO_SWAP);
  for (int i = 0; i < 3; ++i) validator.requireWidget(panel, engine::formatString("Image_%d", i), WidgetKind::Image);
  validator.requireWidget(panel, SelectLevels::NAME_LABEL, WidgetKind::Text);
  for (const char* slot : SelectLevels::REWARD_SLOTS) validator.requireWidget(panel, slot, WidgetKind::Image);
  for (const char* mark : SelectLevels::DIFFICULTY_MARKS) validator.requireWidget(panel, mark, WidgetKind::Image);
  const char* menu = SelectLevels::MENU_LAYOUT;
  validator.requireWidget(menu, "Button_0", WidgetKind::Button, SelectLevels::TAG_MENU_OPENER);
  validator.requireWidget(menu, "Image_0", WidgetKind::Image);
  // Difficulty counts from 1 but its tag row from 0, and each difficulty owns two buttons after
  // the opener Button_0. Difficulty 1 gives Button_1 and Button_2 with the tags of row 0;
  // difficulty 2 gives Button_3 and Button_4 with row 1.
  for (int difficulty = 1; difficulty <= WorldMapProgress::DIFFICULTY_COUNT; ++difficulty) {
    const auto& tags = SelectLevels::DIFFICULTY_TAGS[static_cast<size_t>(difficulty - 1)];
    validator.requireWidget(menu, engine::formatString("Button_%d", 2 * difficulty - 1), WidgetKind::Button, tags[0]);
    validator.requireWidget(menu, engine::formatString("Button_%d", 2 * difficulty), WidgetKind::Button, tags[1]);
  }
}

// The start, cancel and page buttons are paired with their tags by array position, so reordering
// START_AND_CANCEL or PAGE_TABS swaps what a button is expected to do.
void requirePreBattleScreen(engine::AssetValidator& validator) {
  const char* screen = BattleReady::LAYOUT;
  validator.requireWidget(screen, BattleReady::START_AND_CANCEL[0], WidgetKind::Button, BattleReady::TAG_START);
  validator.requireWidget(screen, BattleReady::START_AND_CANCEL[1], WidgetKind::Button, BattleReady::TAG_CANCEL);
  validator.requireWidget(screen, BattleReady::PAGE_TABS[0], WidgetKind::Button, BattleReady::TAG_PAGE_0);
  validator.requireWidget(screen, BattleReady::PAGE_TABS[1], WidgetKind::Button, BattleReady::TAG_PAGE_1);
  for (int slot = 0; slot < BattleReady::BATTLE_ITEM_COUNT; ++slot) {
    // One slot maps to three widgets with different numbering. The button number is
    // FIRST_ITEM_BUTTON + slot, the mark number comes from markNumber(slot), and the count label
    // uses the slot itself. For slot 0 the count label is number 0, while the button is number
    // FIRST_ITEM_BUTTON.
    validator.requireWidget(screen, engine::formatString(BattleReady::ITEM_BUTTON_FORMAT, BattleReady::FIRST_ITEM_BUTTON + slot),
                            WidgetKind::Button, BattleReady::ITEM_TAGS[static_cast<size_t>(slot)]);
    validator.requireWidget(screen, engine::formatString(BattleReady::MARK_FORMAT, BattleReady::markNumber(slot)),
                            WidgetKind::Image);
    validator.requireWidget(screen, engine::formatString(BattleReady::COUNT_FORMAT, slot), WidgetKind::AtlasLabel);
  }
  validator.requireWidget(screen, BattleReady::ITEM_PAGE, WidgetKind::Panel);
  for (const char* highlight : BattleReady::PAGE_HIGHLIGHTS) validator.requireWidget(screen, highlight, WidgetKind::Image);
  validator.requireWidget(screen, BattleReady::STAGE_NAME_LABEL, WidgetKind::Text);
}

using WorldMapAssetNames = WorldMapFixture;

// Runs on the world-map fixture, under an alias that gives the suite its name, because
// requireStagePictures reads the tables that SetUp loads. The helpers share one validator, so
// problems from all five groups arrive in a single list.
TEST_F(WorldMapAssetNames, EveryNameTheWorldMapUsesIsInTheContent) {
  engine::AssetValidator validator;
  requireMapPictures(validator);
  requireStagePictures(validator);
  requireTopPanelAndBackButton(validator);
  requireStagePanel(validator);
  requirePreBattleScreen(validator);
  std::vector<std::string> problems = validator.validate();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace fronttest
