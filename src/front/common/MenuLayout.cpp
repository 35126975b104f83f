/*
 * Hands layout loading to the engine's loader and writes the warning for a name that find() could
 * not match with the wanted kind.
 */
#include "front/common/MenuLayout.h"

#include "engine/platform/Log.h"
#include "engine/ui/LayoutLoader.h"

engine::Panel* MenuLayout::load(const std::string& file) { return engine::LayoutLoader::createFromFile(file); }

void MenuLayout::logMissing(const char* file, const std::string& name) {
  engine::logWarning("%s: no widget \"%s\" of the kind the menu needs", file, name.c_str());
}
