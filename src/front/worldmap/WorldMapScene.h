#pragma once
// The world map between the town and the battle: an overview picture that zooms into one of the
// four chapters, the chapter's picture with one flag and rating per open stage, the chapter and
// difficulty changes of the top panel, and the stage entry that prepares Global for the tapped
// stage and opens the stage panel. Entered plainly from the menu bar and the mission window, or
// by the crafting window's jump to the stage that yields an ingredient, which presets the
// difficulty, chapter and stage and opens that stage's panel by itself.

#include <array>
#include <string>
#include <vector>

#include "data/WorldMap.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

class GameUI;
class WorldMapLevel;

class WorldMapScene : public engine::Scene {
 public:
  // Children of the scene (tag, and z where it is not 0).
  static constexpr int HOST_TAG = 10;
  static constexpr int HOST_Z = 10;
  static constexpr int OVERVIEW_TAG = 1;
  static constexpr int CHAPTER_PICTURE_TAG = 2;
  static constexpr int CLOUD_TAG = 3;
  static constexpr int CANCEL_TAG = 7;
  static constexpr int CANCEL_Z = 7;
  static constexpr int TIPS_Z = 1000;
  // The tap area of the flag of stage k + 1 carries this + k.
  static constexpr int FLAG_BUTTON_TAG_BASE = 20;

  static constexpr const char* OVERVIEW_PICTURE = "worldmap_0.jpg";
  static constexpr const char* CHAPTER_PICTURE_FORMAT = "worldmap_%d.jpg";
  static constexpr const char* FLAG_BUTTON_PICTURE = "u0120.png";
  static constexpr const char* CLOUD_ARMATURE_FILE = "mapcloud.ExportJson";
  static constexpr const char* CLOUD_ARMATURE_NAME = "mapcloud";
  static constexpr std::array<const char*, 2> CLOUD_ANIMATIONS = {"cloud1", "cloud2"};
  static constexpr const char* MUSIC = "01.mp3";

  // Display names of chapters 1..4, shown in the top panel.
  static constexpr std::array<const char*, 4> mapName = {"Green Vale", "Sunken Coast", "Ember Wastes", "Frost Peaks"};
  // Where each chapter lies on the overview picture at scale 1, centred in the window.
  static constexpr std::array<engine::Vec2, 4> ChapterFocusPoint = {
      engine::Vec2(357, 166), engine::Vec2(417, 297), engine::Vec2(223, 304), engine::Vec2(569, 296)};
  // The scale of the overview once zoomed into a chapter.
  static constexpr float CHAPTER_ZOOM = 3.0f;

  // The plain entry: chapter 1 at normal difficulty, both written to the save. Null, with
  // nothing written, when the back button's layout cannot be loaded.
  static WorldMapScene* createScene();
  // The jump entry. Numbers outside difficulty 1..3, chapter 1..4 or stage 1..5 are refused
  // with a log line and the scene is a plain entry instead.
  static WorldMapScene* createScene(bool jump, int difficulty, int chapter, int stage);
  // The running world map, or null.
  static WorldMapScene* shareWorldMapScene();
  // Switch the depth test on and replace the running scene with a new world map under the
  // 0.1 s fade; false, with the running scene kept, when set-up fails.
  static bool replaceRunningScene();
  static bool replaceRunningScene(int difficulty, int chapter, int stage);
  static constexpr float ENTRY_FADE_SECONDS = 0.1f;

  ~WorldMapScene() override;

  // --- The jump: the crafting window over a running map calls seconnectionMap(true),
  // updateCurrentStateInfo, removeMapLevel, showMapName, removeMapLevel, scaleto and uiOut.
  void seconnectionMap(bool on) { jumpFlag = on; }
  bool getJumpFlag() const { return jumpFlag; }
  // setDifficulty, setSceneID and setStageID. Numbers out of range are refused with a log line:
  // the jump flag goes off and the state is that of a plain entry (chapter 1, normal). False then.
  bool updateCurrentStateInfo(int difficulty, int chapter, int stage);

  // --- The chosen stage in Global. Difficulty and chapter are also saved; values out of range
  // are refused with a log line.
  void setDifficulty(int difficulty);
  void setSceneID(int chapter);
  void setStageID(int stage);
  void setStageType(int stageType);
  // The grades and icon names of the stage's rewards, for the stage panel.
  void setReward(WorldMap* stage);
  // Stage entry's reset of the stage state and binding of the stage record (Global::chooseStage).
  void setDungeons();

  int getRewardCount() const { return static_cast<int>(rewardGrade.size()); }
  const std::vector<int>& getRewardGrade() const { return rewardGrade; }
  const std::vector<std::string>& getRewardIconID() const { return rewardIconID; }

  // --- The view.
  void addMapData();
  // The stage objects of chapter 1..4 in table order; empty for other numbers.
  const engine::Vector<WorldMap*>& getChapterStages(int chapter) const;
  void scaleto();
  void changeMapLevel();
  void playCloud(const std::string& name);
  void initMapLevel();
  void updataMapLevel(float dt);
  void playInitMapLevel(int kind, float x, float y);
  void removeMapLevel();
  void showMapName();
  void uiIn();
  void uiOut();
  void openSelectLevels();
  void leftMap();
  void rightMap();

  // Stops the chapter zoom where it is, with what it would still call (panels in, flags, taps
  // on, a jump's stage panel).
  void stopZoom();

  bool getTouchEvent() const { return touchFlag; }
  void setTouchEvent(bool on) { touchFlag = on; }

  // The flags' tap areas.
  void touchEvent(engine::Ref* sender, engine::TouchEventType type);
  void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);

  // Null while absent.
  GameUI* getHost() const;
  engine::Node* getChapterPicture() const { return getChildByTag(CHAPTER_PICTURE_TAG); }
  engine::Node* getOverviewPicture() const { return getChildByTag(OVERVIEW_TAG); }
  engine::Armature* getCloud() const { return cloudArmature.get(); }

  // The index of the stage whose flag the next placing step handles.
  static int m_count;

 private:
  WorldMapScene() = default;
  static WorldMapScene* finishCreation(WorldMapScene* scene);
  static bool replaceWith(WorldMapScene* scene);
  bool setUp();
  bool buildView();
  void changeChapter(int chapter);
  void enterStage(WorldMap* stage);
  void showSelectLevels(WorldMap* stage);
  WorldMap* findStage(int chapter, int stageId) const;
  void endOfZoom();

  std::array<engine::Vector<WorldMap*>, 4> chapterStages;
  std::vector<int> rewardGrade;
  std::vector<std::string> rewardIconID;
  bool touchFlag = false;
  engine::RefPtr<engine::Armature> cloudArmature;
  bool jumpFlag = false;
};
