#pragma once
// The stage panel that slides up over the world map when a flag is tapped: the stage's name, a
// scrolling preview of its scenery with both heroes walking in it, its rewards, the current
// difficulty with a menu to change it, the "next" button to the pre-battle screen and, while
// that screen is open, the button that swaps the controlled hero and the partner. Hangs on the
// world map's window host under MENU_TAG_SELECT_LEVELS.

#include <array>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class SelectLevels : public engine::Layer {
 public:
  static constexpr const char* LAYOUT = "u04_1.json";
  static constexpr const char* MENU_LAYOUT = "u06_1.json";
  static constexpr int LAYOUT_TAG = 0;
  static constexpr int MENU_TAG = 1;
  static constexpr float BUTTON_SCALE = 0.5f;
  static constexpr int TIPS_Z = 1000;
  // How far the panel sits below its place when slid out, in design pixels.
  static constexpr float SLIDE_DISTANCE = 330;
  static constexpr const char* NAME_LABEL = "Label_0";
  static constexpr std::array<const char*, 3> REWARD_SLOTS = {"image_4", "image_5", "image_6"};
  // Marks of the current difficulty normal, hard, hell.
  static constexpr std::array<const char*, 3> DIFFICULTY_MARKS = {"image_0", "image_1", "image_2"};
  static constexpr const char* REWARD_FRAME_FORMAT = "u%04d.png";
  static constexpr int REWARD_FRAME_BASE = 186;
  static constexpr float REWARD_SCALE = 1.5f;
  // Children of the panel root that are looked up by tag.
  static constexpr int TAG_MENU_OPENER = 0;
  static constexpr int TAG_NEXT = 12;
  static constexpr int TAG_HERO_SWAP = 13;
  static constexpr std::array<int, 2> HERO_FIGURE_TAGS = {49, 50};  // hero kind 0, kind 1
  static constexpr float HERO_FIGURE_Y = 35;
  // Menu buttons choosing difficulty 1, 2, 3 (plain and highlighted button of each).
  static constexpr std::array<std::array<int, 2>, 3> DIFFICULTY_TAGS = {{{2, 6}, {10, 14}, {18, 22}}};
  // The preview planes, far to near: picture format, tags at x 0 and x window width, step per
  // frame and the x a picture that has left the window wraps to (its offset from the width).
  struct PreviewPlane {
    const char* format;
    int tags[2];
    float step;
    float wrapOffset;
  };
  static constexpr std::array<PreviewPlane, 4> PREVIEW_PLANES = {{{"sample%d_4.png", {101, 102}, 0, 0},
                                                                  {"sample%d_3.png", {103, 104}, 1, -1},
                                                                  {"sample%d_2.png", {105, 106}, 3, 0},
                                                                  {"sample%d_1.png", {107, 108}, 4, 0}}};
  static constexpr int PREVIEW_Z = -1;

  static SelectLevels* createSelectLevels();
  static SelectLevels* shareSelectLevels();
  ~SelectLevels() override;

  void setView();
  void updateButton(float dt);
  void setMapName(const std::string& name);
  const std::string& getMapName() const { return currentMapName; }
  bool getIsShow() const { return isShow; }
  void setIsShow(bool shown) { isShow = shown; }
  void buttonOut(float dt);
  void levelsMenuOut();
  void levelsMenuIn();
  void setLevels();
  void changeCurrentHero();
  void addMap();
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void update(float dt) override;

  engine::Node* getRoot() const { return getChildByTag(LAYOUT_TAG); }
  engine::Node* getMenu() const { return getChildByTag(MENU_TAG); }

 private:
  SelectLevels() = default;
  bool init() override;
  void release(engine::Widget* button);
  void showRewards();
  // Shows why the chosen stage cannot be played at the difficulty, when it cannot: true then.
  bool refuseClosedStage(int difficulty);
  void openBattleReady();
  void chooseDifficulty(int difficulty);
  // The six difficulty buttons of the menu, on opening or after a choice.
  void menuWalk(bool refresh);

  bool isShow = false;
  std::string currentMapName;
  // Where the root comes to rest when it has slid in.
  float restY = 0;
};
