/*
 * Clears the collections first and drains the pool last, so objects parked there go too.
 */
#include "support/GameCollections.h"

#include "data/GameData.h"
#include "engine/base/AutoreleasePool.h"

namespace testsupport {

void dropGameCollections() {
  GameData::getInstance()->clearVector();
  GameData::getInstance()->battleItemList.clear();
  engine::AutoreleasePool::getInstance().drain();
}

}  // namespace testsupport
