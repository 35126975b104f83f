// The monsters' and the attack objects' links to the lead hero, apart from the rest: the hero and
// the monster headers each name their own collision results.

#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "enemy/EnemySubsystem.h"
#include "hero/Hero.h"

std::optional<engine::Vec2> EnemySubsystem::leadHeroPosition() {
  const Hero* lead = Global::getInstance()->leadHero;
  if (lead == nullptr) return std::nullopt;
  return lead->getPosition();
}

void EnemySubsystem::addLeadHeroLinks(BulletLinks& links) {
  links.leadHeroPosition = []() -> std::optional<engine::Vec2> {
    GameLayer* layer = Global::getInstance()->gameLayer;
    if (layer == nullptr || layer->getLeadHero() == nullptr) return std::nullopt;
    return layer->getLeadHero()->getPosition();
  };
  links.leadHeroUpdateState = [](int state) {
    if (GameLayer* layer = Global::getInstance()->gameLayer; layer != nullptr && layer->getLeadHero() != nullptr) {
      layer->getLeadHero()->updateState(state);
    }
  };
}
