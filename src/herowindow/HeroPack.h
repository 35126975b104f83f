#pragma once
// The hero window: one of the two heroes at a time with its star rank, level, combat power,
// experience and star-up stones, its three equipment and three gem slots, a preview figure
// dressed in its weapon and hat, the star-up, the hero switch and three tab pages (attributes,
// skills, cards). A slot button opens the equipment list over the window. A town window opened
// by the side menu and hung on the window host under MENU_TAG_HERO_PACK; it changes the heroes
// only through their Property, the goods through GameData and gold and diamonds through the
// currency bar.

#include <array>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
}  // namespace engine

class Equip;
class Gem;
class Property;
class Skill;

enum HeroPackTab : int {
  HERO_PACK_TAB_NONE = -1,
  HERO_PACK_TAB_ATTRIBUTES = 0,
  HERO_PACK_TAB_SKILLS = 1,
  HERO_PACK_TAB_CARDS = 2,
};

// The preview figure's animations: row = hero kind.
inline constexpr std::array<std::array<const char*, 7>, 2> previewActionName = {{
    {"0_stand", "1_move", "8_hit", "11_attack1", "13_attack2", "15_attack3", "10_dead"},
    {"0_stand", "1_move", "8_hit", "11_attack1", "13_attack2", "12_atpass1", "10_dead"},
}};

class HeroPack : public engine::Layer {
 public:
  static constexpr const char* MAIN_FILE = "u17_1.json";
  static constexpr const char* CARDS_FILE = "u17_2.json";
  static constexpr const char* ATTRIBUTES_FILE = "u17_3.json";
  static constexpr const char* SKILLS_FILE = "u17_4.json";
  static constexpr const char* LIST_FILE = "u18_1.json";
  static constexpr const char* EFFECT_ARMATURE_FILE = "uef01.ExportJson";
  static constexpr const char* EFFECT_ARMATURE = "uef01";
  // The small star of the effect armature's marks.
  static constexpr int STAR_EFFECT_INDEX = 1;
  static constexpr const char* NOT_ENOUGH_STONES = "魔石不足";
  static constexpr const char* HINT_TEXT = "继续点";
  static constexpr const char* STONE_BAR = "image_28";

  // Children of the window, by tag.
  static constexpr int SHADE_TAG = 2;
  static constexpr int MAIN_TAG = 3;
  static constexpr int SKILLS_TAG = 4;
  static constexpr int ATTRIBUTES_TAG = 5;
  static constexpr int CARDS_TAG = 6;
  static constexpr int LIST_SHADE_TAG = 9;
  static constexpr int LIST_TAG = 10;
  static constexpr int STAR_EFFECT_TAG = 500;
  // Children of a slot button and of the preview button.
  static constexpr int SLOT_FRAME_TAG = 0;
  static constexpr int SLOT_ICON_TAG = 1;
  static constexpr int FIGURE_TAGS[2] = {7, 8};

  // Tags the main layout gives its buttons.
  static constexpr int CLOSE_TAG = 35;
  static constexpr int HINT_TAG = 36;
  static constexpr int STONE_TAG = 38;
  static constexpr int STAR_UP_TAG = 39;
  static constexpr int ATTRIBUTES_TAB_TAG = 41;
  static constexpr int CARDS_TAB_TAG = 43;
  static constexpr int SKILLS_TAB_TAG = 45;
  static constexpr int SWITCH_TAG = 47;
  static constexpr int FIRST_SLOT_TAG = 48;
  static constexpr int LAST_SLOT_TAG = 53;
  static constexpr int MAIN_BUTTONS = 14;
  static constexpr int FIRST_SLOT_BUTTON = 8;
  static constexpr int PREVIEW_BUTTON = 7;

  // The star-up stone, an item.
  static constexpr int STONE_ID = 1003;

  static constexpr float SMALL_BUTTON_SCALE = 0.38f;
  static constexpr float BUTTON_SCALE = 0.5f;
  static constexpr float SLOT_PICTURE_SCALE = 1.6f;

  // Tags the equipment list gives its buttons; a row's button carries ROW_TAG_BASE + goods id.
  static constexpr int LIST_CLOSE_TAG = 0;
  static constexpr int LIST_CONFIRM_TAG = 35;
  static constexpr int ROW_TAG_BASE = 42;
  static constexpr int MARK_HOLDER_TAG = 0;
  static constexpr int PANEL_FRAME_TAG = 100;
  static constexpr int PANEL_ICON_TAG = 101;
  static constexpr const char* LEVEL_REQUIREMENT_FORMAT = "需要主角等级 %d";

  // The skills page: a select button of skill s carries SELECT_TAG_BASE + 43p + j, its upgrade
  // button UPGRADE_TAG_BASE + 43p + j (page p, place j).
  static constexpr int SELECT_TAG_BASE = 53;
  static constexpr int UPGRADE_TAG_BASE = 56;
  static constexpr int TAGS_PER_PAGE = 43;
  static constexpr int SKILLS_PER_PAGE = 3;
  static constexpr int SKILL_PAGES = 4;
  static constexpr int SKILL_COUNT = 12;
  static constexpr int SKILL_ICON_TAG = 1000;
  static constexpr const char* SKILL_AT_TOP = "技能等级已升到最大";
  static constexpr const char* UNLOCK_FORMAT = "%d级解锁";

  // Made, built and recorded as the live window; null when the set-up fails.
  static HeroPack* createHeroPack();
  // The live window, or null once it has gone.
  static HeroPack* shareHeroPack();
  ~HeroPack() override;

  bool getShow() const { return isShow; }
  int getCurrentTab() const { return currentTab; }
  int getSelectedSlot() const { return selectedSlot; }
  int getSelectedGoodsID() const { return selectedGoodsID; }
  int getSelectedMarkID() const { return selectedMarkID; }
  int getListSelectedIndex() const { return listSelectedIndex; }
  int getListHighlightedIndex() const { return listHighlightedIndex; }
  int getSkillHighlight() const { return skillHighlight; }
  int getSkillDiscPanel() const { return skillDiscPanel; }
  int getSkillPage() const { return skillPage; }
  int getCurrentActionID() const { return currentActionID; }
  // The preview figure of a hero kind; null before it is built.
  engine::Armature* previewFigure(int heroKind) const;

  void closeWindow();

  // --- shell (window, main view, star-up, preview, tabs, cards)
  void setView();
  void updateButton();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void updateHeroView();
  void updateHeroEquip();
  void initHeroAction();
  void updateHeroAction();
  void updateHeroEquipAction();
  void changeCurrentHero();
  void updateHeroViewStarUp();
  void updateSkillViewStarUp();
  void cardsView();
  void updataCardsView();
  void removeView();
  void initSkillData();
  void updataSkillDiscOver();

  // The part of the stone bar shown: owned ÷ needed, kept within 0..1.
  static float stoneBarRatio(int owned, int needed);

  // --- attributes page and equipment list
  void propertyView();
  void updataPropertyView();
  void selectedItemEvent(engine::Ref* sender, engine::ScrollViewEventType type);
  void addEquipList();
  void initEquipmentList();
  void fillEquipmentList(int goodsID, int markID, engine::Widget* rowTemplate);
  void listItemShow(long index, bool on);
  static void listEquipLv(engine::Node* widget, bool onRow, int level);
  void updateIntensifyAttribute(int kind, int goodsID, int markID);
  void listViewEvent(engine::Ref* sender, engine::ListViewEventType type);
  void listButtonTouchEvent(engine::Ref* sender, engine::TouchEventType type);
  engine::ListView* equipmentList() const;

  // --- skills page
  void skillView();
  void pageViewEvent(engine::Ref* sender, engine::PageViewEventType type);
  void updataSkillData();
  void touchSkillEvent(engine::Ref* sender, engine::TouchEventType type);
  static int getUpSkillM(const Skill* skill);
  static int getSkillUpType(const Skill* skill);
  bool isSkillPoints(int n);
  void updataSkillPoints(int n);
  void updataSkillDataDisc(int position, int page);

 private:
  HeroPack() = default;
  bool init() override;

  engine::Node* mainLayout() const { return getChildByTag(MAIN_TAG); }
  static Property* currentHero();
  static int currentHeroKind();
  // The current hero kind's twelve skills in GameData.
  static const engine::Vector<Skill*>& currentSkills();
  // Fills slot button i (8..13) from the current hero's slots; false when it is missing.
  bool fillSlotButton(int buttonIndex);
  static void showOnSlot(engine::Widget* slot, int grade, const std::string& iconId);
  static void clearSlot(engine::Widget* slot);
  void starUp(engine::Widget* button);
  void dressFigure(int heroKind);
  // The tab mechanism for page P: its layout, tag, tab button and tab mark.
  engine::Node* openTab(int tab);
  void slideOut(int tab);
  void finishTab(engine::Node* page, int tab);
  engine::Node* tabPage(int tab) const;
  void playStarEffect(engine::Node* parent, engine::Widget* star, engine::Vec2 at, float scale, int z, int tag);

  // The equipment list and the equip transaction.
  engine::Node* listLayout() const { return getChildByTag(LIST_TAG); }
  bool slotIsEquipment() const { return selectedSlot >= 1 && selectedSlot <= 3; }
  bool fitsSlot(const Equip& piece) const;
  Equip* findPiece(int goodsID, int markID) const;
  static Gem* findGem(int goodsID);
  void closeList();
  // True when it put something into the slot.
  bool equip();
  bool equipPiece(engine::Widget* slot);
  bool equipGem(engine::Widget* slot);
  void afterEquip();

  engine::Node* skillsPage() const { return getChildByTag(SKILLS_TAG); }
  void upgradeSkill(int skillIndex);

  bool isShow = false;
  int currentTab = HERO_PACK_TAB_NONE;
  int skillHighlight = 0;
  int skillDiscPanel = 0;
  int skillPage = 0;
  int barOriginX = 0;
  int selectedSlot = 0;
  int selectedSlotIndex = 0;
  int selectedGoodsID = -1;
  int selectedMarkID = -1;
  int listSelectedIndex = 0;
  int listHighlightedIndex = 0;
  int currentActionID = 0;
  // Children of the preview button, held by it; null until built.
  engine::Armature* pHero1stArmature = nullptr;
  engine::Armature* pHero2ndArmature = nullptr;
};
