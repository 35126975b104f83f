#pragma once
// What inventory, world-map and bag tests do between builds of GameData: every collection
// emptied, the battle items with them, and the auto-release pool drained, so that no object of
// one test's build (nor one pointing at a table about to be reloaded) survives into the next.

namespace testsupport {

void dropGameCollections();

}  // namespace testsupport
