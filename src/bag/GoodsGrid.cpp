/*
 * Builds a scrolling grid of goods from two sets of children in one list: row panels that carry
 * the visible cells, and empty items that only give the scroll length. build walks the goods once,
 * passes over hidden ones while still counting them, and fills a panel until it has four cells or
 * the goods run out. Row and running index go into tags and z orders on the way, and findIcon
 * follows those tags back down to an icon, which showCount and highlight can then change in place.
 */
#include "bag/GoodsGrid.h"

#include "data/GameData.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"

namespace {

// Count labels of three digits sit further in so that they stay on the icon.
constexpr int WIDE_COUNT = 99;
constexpr float COUNT_INSET = 14;
constexpr float WIDE_COUNT_INSET = 21;
constexpr float COUNT_Y = 14;

bool touchLog() { return GameData::getInstance()->touchLogOn; }

engine::Size pictureSize(const std::string& picture) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  return sprite ? sprite->getContentSize() : engine::Size();
}

engine::Button* makeIcon(const GoodsGridEntry& good, const GoodsGridLook& look,
                         const engine::Widget::TouchEventCallback& onIconTouch) {
  engine::Button* icon = engine::Button::create(good.iconId, good.iconId);
  icon->addTouchEventListener(onIconTouch);
  icon->setPressedActionEnabled(false);
  icon->setTouchEnabled(true);
  if (good.countLabel) {
    if (engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(std::to_string(good.count), GoodsGrid::COUNT_FONT)) {
      // A count of 99 sits 14 in from the icon's right edge, a count of 100 sits 21 in.
      const float inset = good.count > WIDE_COUNT ? WIDE_COUNT_INSET : COUNT_INSET;
      label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      label->setScale(GoodsGrid::COUNT_SCALE);
      label->setPosition(icon->getContentSize().width - inset, COUNT_Y);
      icon->addChild(label, 0, GoodsGrid::COUNT_LABEL_TAG);
    }
  }
  if (!look.markPicture.empty()) {
    if (engine::Sprite* mark = engine::Sprite::create(look.markPicture)) {
      mark->setPosition(icon->getContentSize().width - WIDE_COUNT_INSET, COUNT_Y);
      icon->addChild(mark, 0, GoodsGrid::MARK_TAG);
    }
  }
  return icon;
}

}  // namespace

// Grade 3 gives u0189.png: 186 + 3, padded to four digits.
std::string GoodsGrid::framePicture(int grade) { return engine::formatString("u%04d.png", FRAME_PICTURE_BASE + grade); }

int GoodsGrid::build(engine::ListView* list, const std::vector<GoodsGridEntry>& goods,
                     const engine::Widget::TouchEventCallback& onIconTouch, bool logRows) {
  return build(list, goods, {}, onIconTouch, logRows, framePicture(0));
}

int GoodsGrid::build(engine::ListView* list, const std::vector<GoodsGridEntry>& goods,
                     const std::vector<GoodsGridLook>& looks, const engine::Widget::TouchEventCallback& onIconTouch,
                     bool logRows, const std::string& spacerPicture) {
  if (list == nullptr) return 0;
  const float margin = list->getItemsMargin();
  int column = 0;
  int row = 0;
  int skipped = 0;
  engine::Panel* rowPanel = nullptr;
  // Tags the panel with its row number before that number moves on; findIcon looks the panel up by
  // it.
  auto closeRow = [&] {
    list->getInnerContainer()->addChild(rowPanel, 0, row);
    rowPanel = nullptr;
    ++row;
    column = 0;
  };
  const GoodsGridLook plain;
  for (size_t i = 0; i < goods.size(); ++i) {
    const GoodsGridEntry& good = goods[i];
    const GoodsGridLook& look = i < looks.size() ? looks[i] : plain;
    if (!good.shown) {
      ++skipped;
      continue;
    }
    // Equals i, the good's place in the whole vector. With goods 0 to 5 and good 1 hidden, good 5
    // opens row 1 and gets 0 + 4 * 1 + 1 = 5.
    const int runningIndex = column + COLUMNS * row + skipped;
    const std::string framed = look.framePicture.empty() ? framePicture(good.grade) : look.framePicture;
    engine::Button* frame = engine::Button::create(framed, framed);
    // The frame only shows the grade: a drag that starts on it scrolls the list.
    frame->setTouchEnabled(false);
    const engine::Size cell = frame->getContentSize();
    // The panel is made only when a cell needs it, so hidden goods never leave an empty row
    // behind.
    if (column == 0) {
      rowPanel = engine::Panel::create();
      rowPanel->setContentSize(cell);
    }
    engine::Button* icon = makeIcon(good, look, onIconTouch);
    icon->setPosition(cell.width / 2, cell.height / 2);
    // With cells 100 wide and a margin of 10, column 2 is centred at 50 + 2 * 110 = 270. Each
    // row's cells sit one margin lower in their panel than those of the row before, so the gaps
    // add up down the list.
    frame->setPosition(cell.width / 2 + static_cast<float>(column) * (cell.width + margin),
                       cell.height / 2 - static_cast<float>(row) * margin);
    frame->addChild(icon, row, runningIndex);
    rowPanel->addChild(frame, 0, runningIndex);
    if (logRows && touchLog()) engine::log("zoder    === %d", row);
    ++column;
    if (column == COLUMNS) {
      if (logRows && touchLog()) engine::log("tag1    === %d", row);
      closeRow();
    }
  }
  // Five shown goods leave a second row open with one cell in it; a multiple of four leaves none
  // open.
  if (rowPanel != nullptr) closeRow();

  engine::Panel* spacer = engine::Panel::create();
  spacer->setContentSize(pictureSize(spacerPicture));
  list->setItemModel(spacer);
  // Goes by the number of closed rows, so a list with nothing to show gets no items and the result
  // is 0.
  for (int i = 0; i < row; ++i) list->pushBackDefaultItem();
  return row;
}

engine::Widget* GoodsGrid::findIcon(engine::ListView* list, int row, int runningIndex) {
  if (list == nullptr) return nullptr;
  engine::Node* rowPanel = list->getInnerContainer()->getChildByTag(row);
  engine::Node* frame = rowPanel ? rowPanel->getChildByTag(runningIndex) : nullptr;
  return frame ? dynamic_cast<engine::Widget*>(frame->getChildByTag(runningIndex)) : nullptr;
}

void GoodsGrid::showCount(engine::Node* icon, int count) {
  if (icon == nullptr) return;
  if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(icon->getChildByTag(COUNT_LABEL_TAG))) {
    label->setString(std::to_string(count));
  }
}

void GoodsGrid::highlight(engine::Node* icon, const std::string& picture) {
  if (icon == nullptr) return;
  // Old and new mark share one tag, so the old one goes first and repeated calls do not pile marks
  // up.
  removeHighlight(icon);
  engine::Button* mark = engine::Button::create(picture, picture);
  // Over the icon but not in its way: the icon keeps hearing taps.
  mark->setTouchEnabled(false);
  const engine::Size size = icon->getContentSize();
  mark->setPosition(size.width / 2, size.height / 2);
  icon->addChild(mark, 0, HIGHLIGHT_TAG);
}

void GoodsGrid::removeHighlight(engine::Node* icon) {
  if (icon != nullptr) icon->removeChildByTag(HIGHLIGHT_TAG);
}
