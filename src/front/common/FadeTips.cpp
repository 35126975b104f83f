/*
 * Shows a message whose whole life is one action sequence on its picture: wait, rise and fade,
 * linger, remove. The label is a child of the picture, so the same actions carry both. The
 * sequence is started during set-up, and its last step calls remove on the layer, which takes
 * picture and label along.
 */
#include "front/common/FadeTips.h"

#include "data/SharedConstants.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/label/SystemFontLabel.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

// Our pictures are drawn at design size, so no content scale divides the font size.
constexpr float TIPS_FONT_SIZE = 24;
constexpr float TIPS_RISE = 100;
constexpr float TIPS_LINGER_SECONDS = 0.1f;

}  // namespace

FadeTips* FadeTips::create(const std::string& text, int delay, int /*unused*/, int duration) {
  FadeTips* tip = new FadeTips();
  return engine::autoreleasedOrNull(tip, tip->initWithText(text, delay, duration));
}

FadeTips::~FadeTips() { engine::log("~FadeTips"); }

bool FadeTips::initWithText(const std::string& text, int delay, int duration) {
  if (!Layer::init()) return false;
  engine::Sprite* picture = engine::Sprite::create(PICTURE);
  // Without its picture the tip still shows and times its text, from an empty carrier.
  if (picture == nullptr) picture = engine::Sprite::create();
  const engine::Size win = engine::Director::getInstance().getWinSize();
  picture->setPosition(win.width / 2, win.height * 0.5f);
  // The text fades with its picture.
  picture->setCascadeOpacityEnabled(true);
  addChild(picture);

  engine::SystemFontLabel* label = engine::SystemFontLabel::create(
      text, tipsFontName, TIPS_FONT_SIZE, engine::Size(), engine::TextAlignH::Center, engine::TextAlignV::Top);
  label->setColor(engine::Color3B::white());
  // The label's position is counted from the picture's own lower-left corner, so half the
  // picture's size centres the text on it.
  const engine::Size pictureSize = picture->getContentSize();
  label->setPosition(pictureSize.width * 0.5f, pictureSize.height * 0.5f);
  picture->addChild(label);

  // Rise and fade share this time and run together, so they count once: delay 1 and duration 2
  // remove the tip after 1 + 2 + 0.1 = 3.1 s.
  const float riseSeconds = static_cast<float>(duration);
  // The closing lambda holds a plain pointer to the layer and does not retain it; the picture that
  // runs it is the layer's child.
  picture->runAction(engine::Sequence::create(
      engine::DelayTime::create(static_cast<float>(delay)),
      engine::Spawn::create(engine::MoveBy::create(riseSeconds, engine::Vec2(0, TIPS_RISE)), engine::FadeOut::create(riseSeconds)),
      engine::DelayTime::create(TIPS_LINGER_SECONDS), engine::CallFunc::create([this] { remove(); })));
  return true;
}

void FadeTips::remove() { removeFromParent(); }
