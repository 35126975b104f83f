#pragma once
// An owned stack of one gem of "gem.json". A hero's gem slots name gems by id; the hero
// statistics add the record's twelve values once per slot that holds it.

#include "data/GemBase.h"
#include "data/GemLoad.h"
#include "data/GoodsStack.h"

class Gem : public GoodsStack<GemBase, GemLoad> {
 public:
  static Gem* create(int id) { return createStack<Gem>(id); }

  int getDmg() const { return record_->dmg; }
  int getMDmg() const { return record_->mDmg; }
  int getPow() const { return record_->pow; }
  int getDex() const { return record_->dex; }
  int getWis() const { return record_->wis; }
  int getLuk() const { return record_->luk; }
  int getDef() const { return record_->def; }
  int getMDef() const { return record_->mDef; }
  int getHit() const { return record_->hit; }
  int getMHit() const { return record_->mHit; }
  int getAvd() const { return record_->avd; }
  int getMAvd() const { return record_->mAvd; }
  int getUseLevel() const { return record_->useLevel; }

 private:
  friend class GoodsStack<GemBase, GemLoad>;
  Gem() = default;
};
