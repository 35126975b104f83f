#pragma once
// Fixture for the town's menus: the front-end fixture with a window host on the scene, a
// new-game save in a fresh writable folder (so currency changes are saved for real), a button
// sound the audio layer can find, and helpers to tap widgets and read back what was played,
// saved and shown.

#include <algorithm>
#include <string>

#include "data/DataBase.h"
#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "front/FrontFixture.h"
#include "front/common/GameUI.h"
#include "front/common/MenuButtonTouch.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fronttest {

class MenuFixture : public FrontFixture {
 public:
  // The middle of the widget in world space, where a tap surely hits it.
  static engine::Vec2 centreOf(const engine::Widget* widget) {
    const engine::Size size = widget->getContentSize();
    return widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }

 protected:
  MenuFixture() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    previousWritable_ = files.getWritablePath();
    files.setWritablePath(writable_.path());
    sounds_.write(MenuButtonTouch::BUTTON_SOUND, "sound");
    files.addSearchPath(sounds_.path());
    DataBase::getInstance()->writeRawData();
    GameData* data = GameData::getInstance();
    data->currentGold = 0;
    data->currentDiamond = 0;
    data->touchLogOn = false;
    host_ = GameUI::createGameUI(MENU_SCENE_HOME_CITY);
    scene()->addChild(host_, 20, 20);
  }
  void TearDown() override {
    FrontFixture::TearDown();
    GameData* data = GameData::getInstance();
    data->currentGold = 0;
    data->currentDiamond = 0;
    data->touchLogOn = false;
    DataBase::getInstance()->SetNull();
    engine::FileUtils::getInstance().setWritablePath(previousWritable_);
  }

  GameUI* host() const { return host_; }

  // Down and up at the middle of the widget, with no frame between.
  void tapWidget(const engine::Widget* widget) {
    const engine::Vec2 middle = centreOf(widget);
    tap(middle.x, middle.y);
  }

  static size_t soundsPlayed() {
    auto* backend = dynamic_cast<engine::RecordingAudioBackend*>(&engine::AudioEngine::getInstance().getBackend());
    if (backend == nullptr) return 0;
    return static_cast<size_t>(std::count_if(backend->calls().begin(), backend->calls().end(), [](const std::string& call) {
      return call.find(MenuButtonTouch::BUTTON_SOUND) != std::string::npos;
    }));
  }

  static int saved(const char* key) { return (*DataBase::getInstance())["gamedata"][key].GetInt(); }
  // The save file on disk, read back.
  int savedOnDisk(const char* key) const {
    rapidjson::Document file;
    file.Parse(writable_.read("myDB.json").c_str());
    return file.HasParseError() ? -1 : file["gamedata"][key].GetInt();
  }

  static std::string shownText(engine::Node* root, const char* labelName) {
    auto* label = dynamic_cast<engine::AtlasLabelWidget*>(engine::Widget::findByName(root, labelName));
    return label ? label->getString() : "(no label)";
  }

  // The first button with that tag below root, or null. Below the root only: hung under a tag
  // of its own, the root may carry a button's tag.
  static engine::Widget* tagged(engine::Node* root, int tag) {
    if (root == nullptr) return nullptr;
    for (engine::Node* child : root->getChildren()) {
      auto* button = dynamic_cast<engine::Button*>(child);
      if (button != nullptr && button->getTag() == tag) return button;
      if (engine::Widget* found = tagged(child, tag)) return found;
    }
    return nullptr;
  }
  // The text of a label of any kind.
  static std::string label(engine::Node* root, const std::string& name) {
    engine::Widget* widget = root ? engine::Widget::findByName(root, name) : nullptr;
    if (auto* text = dynamic_cast<engine::Text*>(widget)) return text->getString();
    if (auto* digits = dynamic_cast<engine::AtlasLabelWidget*>(widget)) return digits->getString();
    return "(no label " + name + ")";
  }
  static bool shown(engine::Node* root, const std::string& name) {
    engine::Widget* widget = root ? engine::Widget::findByName(root, name) : nullptr;
    return widget != nullptr && widget->isVisible();
  }

  testsupport::TempDir writable_;
  testsupport::TempDir sounds_;
  testsupport::LogCapture logs_;

 private:
  std::string previousWritable_;
  GameUI* host_ = nullptr;
};

}  // namespace fronttest
