/*
 * Drives buttons, panels and other widgets with simulated fingers in a headless scene and checks
 * who hears which touch phase. Most tests place named widgets, press, move and release by finger
 * number, then compare the fixture's journal of "name:PHASE" strings with an exact list, so both
 * the receiver and the order of delivery count. A widget writes to the journal only while the
 * handler set by record() is in place. Tests that look at one touch alone clear the journal first.
 * The rest check state that has to survive a press: scale, inner pictures, and the button itself
 * after it leaves the scene.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AtlasLabelWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTestFixture.h"

using namespace engine;

namespace {

class WidgetTouchTest : public testsupport::WidgetTestFixture {
 protected:
  // A 96 x 96 button centred at (x, y) in the scene.
  Button* addButton(const std::string& name, float x, float y, int z = 0) {
    Button* button = Button::create("u0001.png", "u0002.png");
    button->setName(name);
    button->setPosition(x, y);
    scene()->addChild(button, z);
    // record() copies the name when it is called, so setName() has to come first or the journal
    // would carry the old name.
    record(button);
    return button;
  }
};

}  // namespace

TEST_F(WidgetTouchTest, ButtonPhasesInsideAndOutside) {
  Button* button = addButton("ok", 100, 100);
  EXPECT_EQ(button->getContentSize(), Size(96, 96));
  // The 96-point button centred at 100 reaches from 52 to 148 on both axes, so (110, 90) is a hit
  // away from the centre.
  touchDown(0, 110, 90);
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_EQ(button->getShownPicture()->getTexture()->getName(), "u0002.png");
  touchMove(0, 120, 95);
  touchUp(0, 120, 95);
  touchDown(0, 100, 100);
  // The finger leaves the area but stays with the button: it still hears MOVED, loses its
  // highlight, and the release out there becomes CANCELED instead of ENDED.
  touchMove(0, 300, 300);
  EXPECT_FALSE(button->isHighlighted());
  touchUp(0, 300, 300);
  EXPECT_EQ(journal, (std::vector<std::string>{"ok:BEGAN", "ok:MOVED", "ok:ENDED", "ok:BEGAN", "ok:MOVED", "ok:CANCELED"}));
  // The end position is kept for a cancelled touch too.
  EXPECT_EQ(button->getTouchEndPosition(), Vec2(300, 300));

  journal.clear();
  tap(200, 200);  // outside: nothing
  EXPECT_TRUE(journal.empty());
}

TEST_F(WidgetTouchTest, HandlerIsReplacedAndGetsTheSender) {
  Button* button = addButton("ok", 100, 100);
  button->setTag(6);
  int tag = 0;
  Vec2 end;
  // addButton() has already set the recording handler. A widget holds one touch handler, so this
  // call drops the journal entries along with it.
  button->addTouchEventListener([&](Ref* sender, TouchEventType type) {
    auto* widget = static_cast<Widget*>(sender);
    if (type == TouchEventType::ENDED) {
      tag = widget->getTag();
      end = widget->getTouchEndPosition();
    }
  });
  tap(101, 102);
  EXPECT_TRUE(journal.empty());  // the recording handler was replaced
  EXPECT_EQ(tag, 6);
  EXPECT_EQ(end, Vec2(101, 102));
}

TEST_F(WidgetTouchTest, PressZoomIsAFactorApartFromTheNodeScale) {
  Button* button = addButton("ok", 100, 100);
  button->runAction(ScaleTo::create(0.5f, 2));
  touchDown(0, 100, 100);
  EXPECT_FLOAT_EQ(button->getPressZoom(), Button::PRESS_ZOOM);
  // Runs the whole half second of the action while the finger is still down, so zoom and action
  // overlap.
  stepSeconds(0.5);
  EXPECT_FLOAT_EQ(button->getScale(), 2);  // the action is not disturbed by the press
  // The press zoom sits on the inner renderer and the action scales the button node, so neither
  // overwrites the other and the release can put the renderer back to 1 while the button stays at
  // 2.
  EXPECT_FLOAT_EQ(button->getRenderer()->getScale(), Button::PRESS_ZOOM);
  touchUp(0, 100, 100);
  EXPECT_FLOAT_EQ(button->getRenderer()->getScale(), 1);
  EXPECT_FLOAT_EQ(button->getScale(), 2);

  button->setPressedActionEnabled(false);
  touchDown(0, 100, 100);
  EXPECT_FLOAT_EQ(button->getRenderer()->getScale(), 1);
  touchUp(0, 100, 100);
}

TEST_F(WidgetTouchTest, HiddenAndDisabledWidgetsNeitherReactNorSwallow) {
  Button* below = addButton("below", 100, 100, 0);
  Button* above = addButton("above", 100, 100, 1);
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<void()> reset;
    const char* expected;
  };
  // The holder's z of 2 puts the nested button over "above" (1) and "below" (0). All three share
  // the point (100, 100), so each case shows how far down the tap falls.
  Node* holder = Node::create();
  scene()->addChild(holder, 2);
  Button* nested = Button::create("u0001.png");
  nested->setName("nested");
  nested->setPosition(100, 100);
  holder->addChild(nested);
  record(nested);
  const Case cases[] = {
      {"all shown", [] {}, [] {}, "nested:ENDED"},
      {"hidden ancestor", [&] { holder->setVisible(false); }, [&] { holder->setVisible(true); }, "above:ENDED"},
      {"hidden", [&] { nested->setVisible(false); }, [&] { nested->setVisible(true); }, "above:ENDED"},
      {"touch off", [&] { nested->setTouchEnabled(false); }, [&] { nested->setTouchEnabled(true); }, "above:ENDED"},
      {"opacity 0 still takes it", [&] { nested->setOpacity(0); }, [&] { nested->setOpacity(255); }, "nested:ENDED"},
      {"two off",
       [&] {
         nested->setTouchEnabled(false);
         above->setVisible(false);
       },
       [&] {
         nested->setTouchEnabled(true);
         above->setVisible(true);
       },
       "below:ENDED"},
  };
  for (const Case& c : cases) {
    c.set();
    // Cleared after the state is set, so the journal holds this case's tap alone.
    journal.clear();
    tap(100, 100);
    // Two entries mean that one button took the whole tap, BEGAN and ENDED. The assert also guards
    // the index 1 read next.
    ASSERT_EQ(journal.size(), 2u) << c.what;
    EXPECT_EQ(journal[1], c.expected) << c.what;
    // Each case starts from everything shown and enabled, so its change has to be undone before
    // the next one.
    c.reset();
  }
  EXPECT_NE(below, nullptr);
}

TEST_F(WidgetTouchTest, AButtonHiddenWhileHeldIsCancelledOnRelease) {
  // A button hidden during the press (its window closed) used to hear ENDED on the release and
  // act from a window the player no longer sees.
  Node* window = Node::create();
  scene()->addChild(window);
  Button* button = Button::create("u0001.png");
  button->setName("ok");
  button->setPosition(100, 100);
  window->addChild(button);
  record(button);
  // The first round hides the button itself, the second its parent. The cast gives both list
  // entries the type Node*, which the braced list needs.
  for (Node* hidden : {static_cast<Node*>(button), window}) {
    journal.clear();
    touchDown(0, 100, 100);
    hidden->setVisible(false);
    // (101, 100) is still inside the button, so the lost highlight and the CANCELED below come
    // from the hiding, not from the finger's place.
    touchMove(0, 101, 100);
    EXPECT_FALSE(button->isHighlighted());
    touchUp(0, 101, 100);
    EXPECT_EQ(journal, (std::vector<std::string>{"ok:BEGAN", "ok:MOVED", "ok:CANCELED"}));
    hidden->setVisible(true);
  }
}

TEST_F(WidgetTouchTest, WidgetsKeepWorkingAfterOutsideCodeRemovesTheirChildren) {
  // Their inner pictures and labels were plain pointers to children: removing all children of a
  // button left its press state writing to a freed renderer on the next touch.
  Button* button = addButton("ok", 100, 100);
  Text* text = Text::create("gold", "", 20);
  ImageView* image = ImageView::create("u0120.png");
  LoadingBar* bar = LoadingBar::create("bar.png", 50);
  AtlasLabelWidget* digits = AtlasLabelWidget::create();
  // Cells of 16 x 20 cut the 160 x 20 picture into ten, for the characters from '0' to '9'.
  digits->setProperty("12", "u0110.png", 16, 20, '0');
  for (Widget* widget : std::initializer_list<Widget*>{text, image, bar, digits}) scene()->addChild(widget);
  // Takes away the nodes the widgets draw with. Everything after this has to work on inner nodes
  // that the widgets themselves keep usable.
  for (Widget* widget : std::initializer_list<Widget*>{button, text, image, bar, digits}) widget->removeAllChildren();
  step();
  tap(100, 100);
  EXPECT_EQ(journal, (std::vector<std::string>{"ok:BEGAN", "ok:ENDED"}));
  button->setTitleText("go");
  text->setString("silver");
  EXPECT_EQ(text->getString(), "silver");
  image->setContentSize(Size(80, 40));
  // The picture is 40 x 20, so a content size of 80 x 40 stretches it by 2.
  EXPECT_FLOAT_EQ(image->getPicture()->getScaleX(), 2);
  bar->setPercent(25);
  // A quarter of the 200-pixel bar picture is 50.
  EXPECT_EQ(bar->getPicture()->getTextureRect().size.width, 50);
  digits->setString("345");
  EXPECT_EQ(digits->getLabel()->getString(), "345");
}

TEST_F(WidgetTouchTest, TouchEnabledPanelSwallowsOverItsAreaOnly) {
  addButton("under", 100, 100, 0);
  Panel* panel = Panel::create();
  panel->setName("panel");
  panel->setContentSize(Size(200, 200));
  panel->setPosition(50, 50);  // covers (50, 50)-(250, 250)
  scene()->addChild(panel, 1);
  tap(100, 100);
  EXPECT_EQ(journal, (std::vector<std::string>{"under:BEGAN", "under:ENDED"}));  // its touch is off

  panel->setTouchEnabled(true);
  journal.clear();
  tap(100, 100);
  // The panel is not recorded, so an empty journal means that it took the tap and "under" heard
  // nothing.
  EXPECT_TRUE(journal.empty());
  // This button spans x from 352 to 448, clear of the panel's right edge at 250, so its lower z
  // does not matter.
  addButton("beside", 400, 100, 0);
  tap(400, 100);
  EXPECT_EQ(journal, (std::vector<std::string>{"beside:BEGAN", "beside:ENDED"}));
}

TEST_F(WidgetTouchTest, HitTestUsesEveryAncestorTransform) {
  Node* parent = Node::create();
  parent->setPosition(400, 200);
  parent->setScale(0.5f);
  parent->setRotation(90);  // clockwise
  scene()->addChild(parent);
  Button* button = Button::create("u0001.png");
  button->setName("turned");
  // The offset of 100 shrinks to 50, and the clockwise quarter turn points it down: (400, 200 -
  // 50).
  button->setPosition(100, 0);  // half scale, turned: lands at (400, 150) in the scene
  parent->addChild(button);
  record(button);
  tap(400, 150);
  // 20 points off on both axes is within the half width of 24 that the scaled button has in the
  // scene.
  tap(420, 170);
  tap(450, 150);  // 50 points off: outside the 48-point half-size button
  EXPECT_EQ(journal, (std::vector<std::string>{"turned:BEGAN", "turned:ENDED", "turned:BEGAN", "turned:ENDED"}));
}

TEST_F(WidgetTouchTest, HandlerMayRemoveTheButton) {
  Button* button = addButton("ok", 100, 100);
  // The button leaves the scene in the middle of its own event delivery. The test holds no
  // reference to it, so the pointer is not used after the press.
  button->addTouchEventListener([&](Ref* sender, TouchEventType type) {
    if (type == TouchEventType::BEGAN) static_cast<Node*>(sender)->removeFromParent();
  });
  touchDown(0, 100, 100);
  // The rest of the touch still arrives and must do no harm with its button gone.
  touchMove(0, 101, 100);
  touchUp(0, 101, 100);
  step();
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(WidgetTouchTest, ASecondFingerPassesToWhatLiesBeneath) {
  addButton("below", 100, 100, 0);
  addButton("above", 100, 100, 1);
  touchDown(0, 100, 100);
  // A button follows one finger at a time. "above" is held by finger 0, so finger 1 goes to
  // "below" although it lies over both.
  touchDown(1, 110, 100);
  touchUp(1, 110, 100);
  touchUp(0, 100, 100);
  EXPECT_EQ(journal, (std::vector<std::string>{"above:BEGAN", "below:BEGAN", "below:ENDED", "above:ENDED"}));
}

// A window's root held by one finger let a second one through to the buttons beneath it.
TEST_F(WidgetTouchTest, ATouchablePanelHoldsBackASecondFingerToo) {
  addButton("under", 100, 100, 0);
  Panel* panel = Panel::create();
  panel->setName("panel");
  panel->setContentSize(Size(200, 200));
  panel->setPosition(50, 50);
  panel->setTouchEnabled(true);
  scene()->addChild(panel, 1);
  record(panel);
  // Finger 0 holds the panel at a point outside "under", which ends at 148. Finger 1 then lands
  // where both overlap.
  touchDown(0, 200, 200);
  touchDown(1, 100, 100);
  touchMove(1, 105, 100);
  touchUp(1, 105, 100);
  touchUp(0, 200, 200);
  // Finger 1 leaves no trace: unlike a held button, a held panel neither reports the second finger
  // nor lets it through.
  EXPECT_EQ(journal, (std::vector<std::string>{"panel:BEGAN", "panel:ENDED"}));
}

TEST_F(WidgetTouchTest, ARemovalMidTouchLeavesTheButtonUsable) {
  Button* button = addButton("ok", 100, 100);
  // Holds the button while it is out of the scene, so that it can be added again below.
  RefPtr<Button> keep(button);
  touchDown(0, 100, 100);
  button->removeFromParent();
  touchUp(0, 100, 100);
  scene()->addChild(button);
  // What the interrupted touch wrote is left unchecked. Only the next tap counts, and it would
  // fail if the button still waited for finger 0.
  journal.clear();
  tap(100, 100);
  EXPECT_EQ(journal, (std::vector<std::string>{"ok:BEGAN", "ok:ENDED"}));
}
