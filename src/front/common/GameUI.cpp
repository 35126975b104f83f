/*
 * Hosts the menu windows and the short prompt texts as tagged children, so the child list itself
 * is the record of what is open. createGameUI builds a host and hands it to LiveInstance, which
 * shareGameUI reads and the destructor clears. Windows go through openWindow, one to a tag, while
 * prompts share a single tag and take themselves away at the end of their action sequence.
 */
#include "front/common/GameUI.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Text.h"
#include "front/common/LiveInstance.h"

namespace {

constexpr float PROMPT_FONT_SIZE = 25;
constexpr float PROMPT_RISE = 25;
constexpr float PROMPT_RISE_SECONDS = 0.5f;
constexpr float PROMPT_FADE_SECONDS = 0.2f;

}  // namespace

GameUI* GameUI::createGameUI(int sceneType) {
  auto* host = new GameUI(sceneType);
  // init() is evaluated before record() is entered, so while it runs shareGameUI() still names the
  // former host, or none.
  return LiveInstance<GameUI>::record(host, host->init());
}

GameUI* GameUI::shareGameUI() { return LiveInstance<GameUI>::get(); }

GameUI::~GameUI() { LiveInstance<GameUI>::forget(this); }

void GameUI::prompt(const std::string& text, float x, float y) {
  engine::Text* label = engine::Text::create(text, "", PROMPT_FONT_SIZE);
  if (label == nullptr) return;
  label->setTextColor(engine::Color3B(0, 0, 0));
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  label->setPosition(x, y);
  addChild(label, MENU_TAG_PROMPT, MENU_TAG_PROMPT);
  // The steps run one after another: a prompt at y 350 reaches 375 after 0.5 s, is faded out at
  // 0.7 s and is then removed. Since each prompt lives equally long, the first one found under the
  // shared tag is the one whose time is up.
  label->runAction(engine::Sequence::create(engine::MoveTo::create(PROMPT_RISE_SECONDS, engine::Vec2(x, y + PROMPT_RISE)),
                                            engine::FadeOut::create(PROMPT_FADE_SECONDS),
                                            engine::CallFunc::create([this] { removePrompt(); })));
}

void GameUI::removePrompt() { removeChildByTag(MENU_TAG_PROMPT); }

engine::Node* GameUI::openWindow(int tag, const std::function<engine::Node*()>& make) {
  // The tag is tested before make() runs, so no window is built only to be dropped; an empty make
  // would throw if called.
  if (isWindowOpen(tag) || !make) return nullptr;
  engine::Node* window = make();
  if (window == nullptr) return nullptr;
  addChild(window, tag, tag);
  return window;
}
