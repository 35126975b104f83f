/*
 * Draws one mission into the loaded layout and pays its reward when the claim button is tapped.
 * GameData's showMissionId drives it all: shownMission turns it into a mission, uiIn hands that to
 * fill, and fill decides what is visible, so moving the number and calling uiIn again redraws the
 * window. A claim pays first, then moves the number in memory and in the save, then blinks and
 * refills; at the chain's end it sets a flag in the save and closes. Buttons reach the window
 * through touchEvent, which tells them apart by tag.
 */
#include "herowindow/MissionInfo.h"

#include "bag/WidgetText.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/GoodsType.h"
#include "data/Mission.h"
#include "data/Property.h"
#include "data/SaveAccess.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "front/common/CommonUseAction.h"
#include "front/common/GameUI.h"
#include "front/common/LiveInstance.h"
#include "front/common/MenuButtonTouch.h"
#include "front/common/MenuLayout.h"
#include "front/common/MenuWidgets.h"
#include "front/common/PreparedScene.h"
#include "front/menus/GemMenuLayer.h"
#include "front/menus/HeroMenuLayer.h"
#include "front/worldmap/WorldMapScene.h"

namespace {

// File numbers of the grade frames: the goods' grade is added to the base, so grade 2 gives 188,
// "u0188.png", and for a chip of non-zero type 285, "u0285.png".
constexpr int FRAME_FIRST = 186;
constexpr int CHIP_FRAME_FIRST = 283;

// A widget that is missing or is no Button is passed over, since dynamic_cast yields null for
// both. The listener keeps a bare window pointer; the button sits in the window's own layout.
void connect(engine::Widget* widget, MissionInfo* window, bool pressZoom) {
  auto* button = dynamic_cast<engine::Button*>(widget);
  if (button == nullptr) return;
  button->addTouchEventListener([window](engine::Ref* sender, engine::TouchEventType type) { window->touchEvent(sender, type); });
  button->setPressedActionEnabled(pressZoom);
}

// The array holds type, id and count; a zero in any of the three means the mission gives no item.
bool hasItem(const Mission& mission) {
  const auto& item = mission.gainItemArray;
  return item[0] != 0 && item[1] != 0 && item[2] != 0;
}

}  // namespace

MissionInfo* MissionInfo::createMissionInfo() {
  auto* window = new MissionInfo();
  return LiveInstance<MissionInfo>::record(window, window->init());
}

MissionInfo* MissionInfo::shareMissionInfo() { return LiveInstance<MissionInfo>::get(); }

MissionInfo::~MissionInfo() { LiveInstance<MissionInfo>::forget(this); }

// The number is used as an index into missionList, so it is checked at both ends first: with 30
// missions, 0 to 29 give a mission while -1 and 30 give null.
Mission* MissionInfo::shownMission() {
  const GameData* data = GameData::getInstance();
  const int shown = data->showMissionId;
  if (shown < 0 || shown >= static_cast<int>(data->missionList.size())) return nullptr;
  return data->missionList.at(static_cast<size_t>(shown));
}

// A missing member, or one that is not a boolean, counts as not claimed.
bool MissionInfo::lastMissionClaimed() {
  const rapidjson::Value* flag = SaveAccess::gameDataMember(LAST_CLAIMED_KEY);
  return flag != nullptr && flag->IsBool() && flag->GetBool();
}

bool MissionInfo::init() {
  if (!Layer::init()) return false;
  isShow = true;
  const engine::Size win = engine::Director::getInstance().getWinSize();
  if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height)) {
    shade->setOpacity(SHADE_START_OPACITY);
    addChild(shade, SHADE_TAG, SHADE_TAG);
    shade->runAction(engine::FadeTo::create(SHADE_FADE_SECONDS, SHADE_OPACITY));
  }
  // Z order and tag share one value, which puts the layout (2) above the shade (1). Without a
  // layout the window still opens, with only its shade, because uiIn returns early.
  if (engine::Panel* tree = MenuLayout::load(LAYOUT_FILE)) addChild(tree, LAYOUT_TAG, LAYOUT_TAG);
  uiIn();
  return true;
}

engine::Widget* MissionInfo::widget(const char* name) const { return MenuLayout::find<engine::Widget>(layout(), name, LAYOUT_FILE); }

void MissionInfo::uiIn() {
  if (layout() == nullptr) return;
  const Mission* mission = shownMission();
  if (mission == nullptr) {
    engine::logWarning("MissionInfo: the shown mission %d lies outside the %zu missions; nothing to claim",
                       GameData::getInstance()->showMissionId, GameData::getInstance()->missionList.size());
  }
  // Null is passed on deliberately: fill then hides the reward widgets and both mission buttons
  // and empties the texts, while the close buttons stay connected.
  fill(mission);
}

// Runs at opening and again after a claim, so it sets every widget both ways instead of relying on
// what the previous mission left visible. An unfinished mission shows the go button and its
// progress, a finished one the claim button and subimage_8, and a claimed last mission subimage_8
// without either button.
void MissionInfo::fill(const Mission* mission) {
  connect(widget("button_0"), this, true);
  connect(widget("Button_0"), this, true);
  engine::Widget* claimButton = widget("subbutton_0");
  engine::Widget* goButton = widget("subbutton_1");
  connect(claimButton, this, false);
  connect(goButton, this, true);
  const bool finished = mission != nullptr && mission->getMissionFinish();
  // The chain's end pays once: claimed, it stays finished with nothing left to claim.
  const bool claimed = finished && mission->nextMission == 0 && lastMissionClaimed();
  MenuWidgets::setShownAndTouchable(claimButton, finished && !claimed);
  MenuWidgets::setShownAndTouchable(goButton, mission != nullptr && !finished);
  MenuWidgets::setShown(widget("subimage_8"), finished);
  MenuWidgets::setShown(widget("sublabel_6"), mission != nullptr && !finished);

  engine::Node* tree = layout();
  WidgetText::set(tree, "sublabel_0", mission ? mission->name : "");
  WidgetText::set(tree, "sublabel_6", mission && !finished ? mission->getMissionNoFinishValue() : "");
  // Gold takes precedence over diamonds, as it does in claim: gainGold 0 and gainDia 50 show
  // subimage_4 and "50".
  const bool gold = mission != nullptr && mission->gainGold != 0;
  MenuWidgets::setShown(widget("subimage_5"), gold);
  MenuWidgets::setShown(widget("subimage_4"), mission != nullptr && !gold);
  WidgetText::set(tree, "sublabel_3", mission ? std::to_string(gold ? mission->gainGold : mission->gainDia) : "");

  const bool exp = mission != nullptr && mission->gainExp != 0;
  MenuWidgets::setShown(widget("subimage_6"), exp);
  MenuWidgets::setShown(widget("subimage_7"), mission != nullptr && !exp);
  WidgetText::set(tree, EXP_LABEL, exp ? std::to_string(mission->gainExp) : "");
  MenuWidgets::setShown(widget(EXP_LABEL), exp);
  // Experience displaces the item, the same order claim pays in, so a mission carrying both shows
  // and gives the experience alone.
  const bool item = mission != nullptr && !exp && hasItem(*mission);
  for (const char* name : {"sublabel_4", "subimage_0", "subimage_1"}) MenuWidgets::setShown(widget(name), item);
  if (item) fillItem(*mission);
}

void MissionInfo::fillItem(const Mission& mission) {
  const int type = mission.gainItemArray[0];
  const int id = mission.gainItemArray[1];
  const GameData* data = GameData::getInstance();
  engine::Node* tree = layout();
  WidgetText::set(tree, "sublabel_4", data->getGoodsName(type, id));
  auto* frame = MenuLayout::find<engine::ImageView>(tree, "subimage_0", LAYOUT_FILE);
  if (frame != nullptr) {
    const int grade = data->getGoodsGrade(type, id);
    if (type != GOODS_TYPE_CHIP) {
      frame->loadTexture(engine::formatString("u0%d.png", grade + FRAME_FIRST));
    } else {
      // A chip's frame series depends on its type, which only the chip list knows, hence the
      // search by id. If no chip matches, the frame keeps the picture it had.
      for (const Chip* chip : data->chipList) {
        if (chip->getID() != id) continue;
        frame->loadTexture(engine::formatString("u0%d.png", grade + (chip->getType() != 0 ? CHIP_FRAME_FIRST : FRAME_FIRST)));
        break;
      }
    }
  }
  if (auto* icon = MenuLayout::find<engine::ImageView>(tree, "subimage_1", LAYOUT_FILE)) {
    icon->loadTexture(data->getGoodsIconID(type, id));
  }
}

void MissionInfo::touchEvent(engine::Ref* sender, engine::TouchEventType type) {
  MenuButtonTouch::handle(
      sender, type,
      [this](engine::Widget* button) {
        switch (button->getTag()) {
          case CLOSE_TAG:
          case CLOSE_TAG_2:
            CommonUseAction::buttonEndedAction(button, this, &MissionInfo::closeWindow, false, BUTTON_SCALE);
            break;
          case GO_TAG:
            CommonUseAction::buttonEndedAction(button, this, &MissionInfo::openGameScene, false, BUTTON_SCALE);
            break;
          case CLAIM_TAG:
            // Claim is called directly, not as the button action's callback, because it has to
            // switch the button off at once and may close the window.
            claim(button);
            break;
          default:
            break;
        }
      },
      BUTTON_SCALE);
}

// Relies on fill having offered the button only for a finished, unclaimed mission; it does not
// test that again.
void MissionInfo::claim(engine::Widget* button) {
  Mission* mission = shownMission();
  if (mission == nullptr) return;
  GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer();
  // Checked before the button is disabled or anything is paid, so without the bar the mission
  // stays claimable.
  if (bar == nullptr) {
    engine::logError("MissionInfo: no currency bar to pay mission %d through; nothing claimed", mission->missionId);
    return;
  }
  // Off before anything is paid: a second tap during the refill must not pay again.
  button->setTouchEnabled(false);
  if (mission->gainGold != 0) {
    bar->updateGoldWinodw(mission->gainGold);
  } else {
    bar->updateDiamondWindow(mission->gainDia);
  }
  if (mission->gainExp != 0) {
    Global* global = Global::getInstance();
    // Both heroes receive the full amount, not a share; either pointer may be null.
    for (Property* hero : {global->heroProperty1, global->heroProperty2}) {
      if (hero != nullptr) hero->updateExp(mission->gainExp);
    }
  } else if (hasItem(*mission) && mission->gainItemArray[0] >= GOODS_TYPE_GEM && mission->gainItemArray[0] <= GOODS_TYPE_CHIP) {
    GameData::getInstance()->addGoods(mission->gainItemArray[0], mission->gainItemArray[1], mission->gainItemArray[2]);
  }
  DataBase* save = DataBase::getInstance();
  rapidjson::Value& gamedata = (*save)["gamedata"];
  // Zero marks the end of the chain, so the shown number stays on the last mission and the flag is
  // what tells a claimed end from an unclaimed one.
  if (mission->nextMission == 0) {
    if (gamedata.HasMember(LAST_CLAIMED_KEY)) {
      gamedata[LAST_CLAIMED_KEY].SetBool(true);
    } else {
      // StringRef stores the pointer without copying the text, which is fine for a static constant
      // that outlives the document. The value must come from the save's own allocator.
      gamedata.AddMember(rapidjson::StringRef(LAST_CLAIMED_KEY), true, save->GetAllocator());
    }
    save->upDataDB();
    closeWindow();
    return;
  }
  // Both places have to move together: the window reads GameData, the save holds the number on
  // disk. They are set before upDataDB so that the write includes the new number.
  GameData::getInstance()->showMissionId = mission->nextMission;
  if (rapidjson::Value* shown = SaveAccess::gameDataMember("showMissionId")) shown->SetInt(mission->nextMission);
  save->upDataDB();
  if (engine::Widget* blink = widget("subImage_0")) {
    // The refill waits for the fade out and back in, 0.4 s in all, and it is fill that sets the
    // claim button's touch again, according to the next mission.
    blink->runAction(engine::Sequence::create(engine::FadeTo::create(BLINK_SECONDS, 0), engine::FadeTo::create(BLINK_SECONDS, 255),
                                              engine::CallFunc::create(this, [this] { uiIn(); })));
  }
  CommonUseAction::buttonEndedAction<engine::Node>(button, nullptr, nullptr, false, BUTTON_SCALE);
}

void MissionInfo::closeWindow() {
  isShow = false;
  removeAllChildren();
  GameUI* host = GameUI::shareGameUI();
  // Only the window that the host holds under this tag may go on; otherwise removing by tag would
  // take down a different one.
  if (host == nullptr || host->getChildByTag(MENU_TAG_MISSION_INFO) != this) return;
  if (host->getSceneType() == MENU_SCENE_WORLD_MAP) {
    WorldMapScene* map = WorldMapScene::shareWorldMapScene();
    if (engine::Node* back = map ? map->getChildByTag(WorldMapScene::CANCEL_TAG) : nullptr) back->setVisible(true);
  }
  // Comes last because the host may hold the last reference, after which this object is gone;
  // callers must not use members afterwards either.
  host->removeChildByTag(MENU_TAG_MISSION_INFO);
}

void MissionInfo::openGameScene() {
  PreparedScene worldMap;
  // The new scene is prepared before the menus are ended, so a failure returns with the current
  // screen still whole.
  if (!worldMap.prepare([] { return WorldMapScene::createScene(); }, "MissionInfo: the world map")) return;
  HeroMenuLayer::overHeroMenu();
  if (GemMenuLayer* bar = GemMenuLayer::shareGemMenuLayer()) bar->overGemMenu();
  worldMap.enter(WORLD_MAP_FADE_SECONDS);
}
