#pragma once
// Headless fixture for widget tests: a content folder with the pictures the tests name, and a
// journal of touch events by widget name.

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureInfoCache.h"
#include "engine/ui/Widget.h"
#include "support/HeadlessFixture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

namespace testsupport {

class WidgetTestFixture : public HeadlessFixture {
 protected:
  WidgetTestFixture() {
    dir_.write("u0001.png", pngHeader(96, 96));
    dir_.write("u0002.png", pngHeader(96, 96));
    dir_.write("u0120.png", pngHeader(40, 20));
    dir_.write("u0110.png", pngHeader(160, 20));
    dir_.write("bar.png", pngHeader(200, 10));
    engine::FileUtils::getInstance().setAssetRoot(dir_.path());
    engine::TextureInfoCache::getInstance().clear();
  }
  ~WidgetTestFixture() override {
    engine::TextureInfoCache::getInstance().clear();
    engine::FileUtils::getInstance().setAssetRoot(KIVOTRA_ASSETS_DIR);
  }

  // Writes "name:PHASE" for every touch event of the widget.
  void record(engine::Widget* widget) {
    std::string name = widget->getName();
    widget->addTouchEventListener([this, name](engine::Ref*, engine::TouchEventType type) {
      static const char* phases[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
      journal.push_back(name + ":" + phases[static_cast<int>(type)]);
    });
  }

  TempDir dir_;
  std::vector<std::string> journal;
};

}  // namespace testsupport
