#pragma once
// A progress bar: its picture shown from the left edge up to the percent (0..100) of its width.

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
 public:
  static LoadingBar* create();
  static LoadingBar* create(const std::string& file, float percent = 100);

  void loadTexture(const std::string& file);
  const std::string& getFile() const { return file_; }
  // Clamped to 0..100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  Sprite* getPicture() const { return picture_.get(); }

 protected:
  LoadingBar() = default;
  void onSizeChanged() override { fill(); }
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;

 private:
  void fill();
  RefPtr<Sprite> picture_;  // a child, held: an outside removal leaves it valid
  std::string file_;
  float percent_ = 100;
};

}  // namespace engine
