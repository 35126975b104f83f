#include "data/Global.h"
#include "enemy/EnemySubsystem.h"
#include "hero/Hero.h"

std::optional<engine::Vec2> EnemySubsystem::leadHeroPosition() {
  const Hero* lead = Global::getInstance()->leadHero;
  if (lead == nullptr) return std::nullopt;
  return lead->getPosition();
}
