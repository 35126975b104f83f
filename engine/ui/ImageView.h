#pragma once
// A picture widget: the whole file or a sub-rectangle of it. Content size: the layout's size,
// else the picture's. The whole file is stretched over the layout's size; a sub-rectangle is
// drawn at its own size, centred in it, so that a bar made by cutting its picture shorter shows
// shorter while its laid-out size stays that of the full bar.

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
 public:
  static ImageView* create();
  static ImageView* create(const std::string& file);

  // A missing file logs and leaves the widget without a picture.
  void loadTexture(const std::string& file);
  const std::string& getFile() const { return file_; }
  // Pixels of the picture, origin top-left as in image files; until the next loadTexture.
  void setTextureRect(const Rect& rect);
  Sprite* getPicture() const { return picture_.get(); }

 protected:
  ImageView() = default;
  void onSizeChanged() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;

 private:
  void fitPicture();

  RefPtr<Sprite> picture_;  // a child, held: an outside removal leaves it valid
  std::string file_;
  bool hasRect_ = false;
  Rect rect_;
};

}  // namespace engine
