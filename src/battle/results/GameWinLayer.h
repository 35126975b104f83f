#pragma once
// The results screen of a won stage, opened by the battle scene on top of the last room. It
// records the stage as cleared and opens the next one in the save, counts up and credits the
// stage's experience (both heroes level together), gold and diamonds, grants the drops won in
// the stage and lists them, then opens the reward boxes and takes the player back to the town.
// The newest one is Global::gameWinLayer.

#include <array>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/touch/TouchListener.h"
#include "front/common/PreparedScene.h"

class Drop;
class Property;

namespace engine {
class Armature;
class Panel;
class ScrollView;
class Touch;
class Widget;
enum class MovementEventType;
}  // namespace engine

class GameWinLayer : public engine::Layer {
 public:
  static constexpr int LAYOUT_TAG = 100;
  static constexpr int LAYOUT_Z = 0;
  static constexpr const char* LAYOUT = "u27_1.json";
  static constexpr std::array<const char*, 6> ARMATURE_FILES = {
      "battleclear.ExportJson", "levelup.ExportJson", "box0_d.ExportJson",
      "box1_g.ExportJson",      "box2_s.ExportJson",  "box3_w.ExportJson"};
  // Only these two are the screen's own; the boxes' files belong to the battle world as well.
  static constexpr std::array<const char*, 2> OWN_ARMATURE_FILES = {"battleclear.ExportJson", "levelup.ExportJson"};
  static constexpr const char* LEVEL_FORMAT = "等级 %d";
  static constexpr const char* NEED_FORMAT = "还差 %d 升级";
  static constexpr const char* EXP_FORMAT = "x %d";
  static constexpr const char* GOLD_FORMAT = "x %d \n获得10钻石";
  static constexpr int WIN_DIAMONDS = 10;
  // Equipment bonus effects of the weapon slot: more gold, more experience (per cent).
  static constexpr int GOLD_BONUS_EFFECT = 18;
  static constexpr int EXP_BONUS_EFFECT = 19;
  // The level count: a 30th of what is to count each frame, 2 when that is under 30.
  static constexpr int COUNT_FRAMES = 30;
  static constexpr int SLOW_COUNT_STEP = 2;
  static constexpr float SCROLL_SECONDS = 2.0f;
  static constexpr float BOXES_IN_SECONDS = 2.1f;
  static constexpr float STRIP_SECONDS = 3.0f;
  static constexpr float BOX_STRIP_SECONDS = 1.0f;
  static constexpr float TOWN_FADE_SECONDS = 0.5f;
  // The won-goods strip: a slot is twice the template's width plus a gap; icons at scale 2.
  static constexpr float SLOT_GAP = 15;
  static constexpr float ICON_SCALE = 2;
  static constexpr int FRAME_PICTURE_BASE = 186;
  static constexpr int CHIP_FRAME_PICTURE_BASE = 283;
  // Drop entries the results screen grants: the goods entries of a table come first.
  static constexpr int WON_GOODS_ENTRIES = 3;

  // The reward boxes by box index 0 wood, 1 silver, 2 gold, 3 diamond.
  static constexpr int BOX_COUNT = 4;
  static constexpr int WOOD = 0;
  static constexpr int SILVER = 1;
  static constexpr int GOLD = 2;
  static constexpr int DIAMOND = 3;
  struct BoxSpec {
    const char* armature;
    int tag;
    float scale;
    int panelTag;
    int buyButtonTag;
    int price;  // diamonds; 0 for the wood box, which is never sold
  };
  static constexpr std::array<BoxSpec, BOX_COUNT> BOXES = {{{"box3_w", 42, 1.0f, 45, 43, 0},
                                                            {"box2_s", 39, 0.7f, 41, 40, 10},
                                                            {"box1_g", 36, 0.7f, 38, 37, 50},
                                                            {"box0_d", 33, 0.7f, 35, 34, 200}}};
  static constexpr const char* PRICE_LAYOUT = "u27_2.json";
  static constexpr const char* BOX_LAYER = "boxlayer";
  static constexpr const char* STAND = "stand";
  static constexpr const char* OPEN = "box";
  static constexpr float BOX_LIFT = 45;
  static constexpr float PANEL_DROP = 50;
  static constexpr float PANEL_SHIFT = 20;
  static constexpr float BOX_FADE_SECONDS = 0.3f;
  static constexpr float NEXT_BOX_SECONDS = 1.0f;
  static constexpr int TOUCH_PRIORITY = -128;
  static constexpr const char* NO_DIAMONDS_TIP = "钻石不足，请充值。";
  // A table that can succeed always does within this many rolls in practice; the bound only
  // keeps a broken random source from freezing the screen.
  static constexpr int MAX_BOX_ROLLS = 100000;

  static GameWinLayer* create();
  ~GameWinLayer() override;

  void updateState(int state);
  int getWinState() const { return winState; }
  void setBattleClearEffectLevel(int kind);
  void backCity();

  void initHeroLevel();
  void initHeroExp();
  bool isLevelup() const;
  void initStartLevel() {}
  void initExpAndGold();
  void updateHeroLevel();
  void initGainGoods();
  void setScrollViewToBottom();
  void setSubScrollViewToRight();
  // Records the stage in the world-map progress and opens the next one (not yet written).
  static void saveStageProgress(int chapter, int difficulty, int stage);

  // The reward boxes.
  void addBox();
  void pBoxIN();
  void openBox();
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movementName);
  void addDropScrollView(int boxIndex);
  void pBoxOUT();
  void gBoxIN();
  bool onTouchBegan(engine::Touch* touch);

  int getStartLevel() const { return startLevel; }
  int getBoxIndex() const { return boxIndex; }
  bool getIsBoxTouch() const { return isBoxTouch; }
  int getTotalGainExp() const { return totalGainExp; }
  int getTotalGainGold() const { return totalGainGold; }
  int getCurrentLevel() const { return currentLevel; }
  int getCurrentExp() const { return currentExp; }
  int getUpgradeExp() const { return upgradeExp; }
  int getNeedExp() const { return needExp; }
  // Icons in the won-goods strip, slots taken so far (drops, then opened boxes).
  int getStripSlots() const { return stripSlots; }
  engine::Panel* getLayout() const { return layout; }
  engine::Node* getBox(int index) const;
  engine::Widget* getPricePanel(int index) const;

  void update(float dt) override;

 private:
  GameWinLayer();
  bool init() override;
  // Statistics of the hero kind the player controls; null for another kind.
  static Property* controlledHero();
  void setText(const char* name, const std::string& text) const;
  void setBars() const;
  void writeLevelLabels() const;
  void writeNeedLabels() const;
  engine::ScrollView* strip() const;
  // Grants one unit of the goods and puts its icon into the next slot of the strip; false when
  // the entry is not goods (gold), which takes no slot.
  bool grantGoods(int goodsType, int goodsId);
  void addStripIcon(int goodsType, int goodsId);
  void buyBox(int index);
  void showDiamondBoxLater();
  void removePricePanel(int index);
  bool pricePanelShown(int index) const;
  bool hitsBuyButton(int index, const engine::Vec2& point) const;

  int startLevel = 0;
  int boxIndex = 0;
  bool isBoxTouch = false;
  int winState = 0;
  int totalGainExp = 0;
  int totalGainGold = 0;
  int currentLevel = 0;
  int maxLevel = 0;
  engine::RefPtr<engine::TouchListener> touchListener;
  int currentExp = 0;
  int startExp = 0;
  int upgradeExp = 0;
  int needExp = 0;

  engine::Panel* layout = nullptr;  // child with LAYOUT_TAG; null when the layout is missing
  int stripSlots = 0;
  PreparedScene town;
};
