/*
 * Prepares the state each hero-window test starts from and supplies the helpers that tap the
 * window and read back its list and its save record. SetUp empties the goods arrays before
 * TownDataStartup::run() is called, so tests add what they need themselves. openWindow() has to
 * come before the tap and list helpers, because they reach the layouts through window_, which it
 * sets. The saved-value readers go straight to the DataBase document and need no window.
 */
#include "herowindow/HeroPackFixture.h"

#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/TownDataStartup.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/GameCollections.h"

namespace herotest {

void HeroPackFixture::SetUp() {
  testsupport::dropGameCollections();
  rapidjson::Value& gamedata = (*DataBase::getInstance())["gamedata"];
  gamedata["equipVector"].Clear();
  gamedata["itemVector"].Clear();
  gamedata["gemVector"].Clear();
  ASSERT_TRUE(TownDataStartup::run());
  Global::getInstance()->currentHeroIndex = 0;
  Global::getInstance()->partnerHeroIndex = 1;
  bar_ = GemMenuLayer::createGemMenuLayer();
  host()->addChild(bar_, MENU_TAG_GEM_MENU, MENU_TAG_GEM_MENU);
}

// Tests may switch heroes, and Global outlives a test, so the two indexes are put back here as
// well as in SetUp.
void HeroPackFixture::TearDown() {
  MenuFixture::TearDown();
  testsupport::dropGameCollections();
  Global::getInstance()->currentHeroIndex = 0;
  Global::getInstance()->partnerHeroIndex = 1;
}

HeroPack* HeroPackFixture::openWindow() {
  window_ = static_cast<HeroPack*>(host()->openWindow(MENU_TAG_HERO_PACK, [] { return HeroPack::createHeroPack(); }));
  stepSeconds(0.3);
  return window_;
}


void HeroPackFixture::press(engine::Node* root, int tag) {
  engine::Widget* button = tagged(root, tag);
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_NE(button, nullptr) << "no button tagged " << tag;
  tapWidget(button);
  stepSeconds(0.5);
}

engine::Widget* HeroPackFixture::rowButton(int row) const {
  auto* rows = dynamic_cast<engine::ListView*>(engine::Widget::findByName(list(), "listView_0"));
  if (rows == nullptr || row >= static_cast<int>(rows->getItems().size())) return nullptr;
  return engine::Widget::findByName(rows->getItem(row), "subButton_0");
}

int HeroPackFixture::rowCount() const {
  auto* rows = dynamic_cast<engine::ListView*>(engine::Widget::findByName(list(), "listView_0"));
  // -1 tells a missing list from an open list with no rows, which gives 0.
  return rows ? static_cast<int>(rows->getItems().size()) : -1;
}

void HeroPackFixture::tapRow(int row) {
  engine::Widget* button = rowButton(row);
  ASSERT_NE(button, nullptr) << "no row " << row;
  tapWidget(button);
  stepSeconds(0.1);
}



int HeroPackFixture::savedGemCount(int id) const {
  for (const auto& entry : (*DataBase::getInstance())["gamedata"]["gemVector"].GetArray()) {
    if (entry[0].GetInt() == id) return entry[1].GetInt();
  }
  return 0;
}

bool HeroPackFixture::savedPieceVisible(int id, int markID) const {
  for (const auto& entry : (*DataBase::getInstance())["gamedata"]["equipVector"].GetArray()) {
    if (entry["ID"].GetInt() == id && entry["markID"].GetInt() == markID) return entry["isVisible"].GetBool();
  }
  // Records a failure as well as returning false, so a missing piece cannot pass for a hidden one
  // in a test that expects false.
  ADD_FAILURE() << "no saved piece " << id << "/" << markID;
  return false;
}

}  // namespace herotest
