#pragma once
// A push button: normal, pressed and disabled pictures, an optional title, and the press zoom.
// The press zoom scales an inner renderer, not the button node, so it never fights the scale
// actions the game runs on the button itself. Content size: the layout's size, else the normal
// picture's.

#include <string>

#include "engine/label/SystemFontLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
 public:
  static constexpr float PRESS_ZOOM = 1.1f;

  static Button* create();
  // Pictures not given are the normal one.
  static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
  const std::string& getNormalFile() const { return normalFile_; }
  const std::string& getPressedFile() const { return pressedFile_; }
  const std::string& getDisabledFile() const { return disabledFile_; }

  void setPressedActionEnabled(bool enabled);
  bool isPressedActionEnabled() const { return zoomEnabled_; }
  // 1, or PRESS_ZOOM while pressed with the zoom on.
  float getPressZoom() const;
  // Not bright: shows the disabled picture (touch is a separate switch).
  void setBright(bool bright);
  bool isBright() const { return bright_; }

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& font);
  void setTitleFontSize(float size);
  void setTitleColor(const Color3B& color);

  // The inner node the press zoom scales; pictures and title hang under it.
  Node* getRenderer() const { return renderer_.get(); }
  // The picture shown now.
  Sprite* getShownPicture() const;

 protected:
  Button() = default;
  bool init() override;
  void onPressStateChanged() override;
  void onSizeChanged() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;

 private:
  void layoutRenderer();
  SystemFontLabel* title();

  // Held as well as attached: an outside removal of the children leaves them valid.
  RefPtr<Node> renderer_;  // a child
  RefPtr<Sprite> normal_;  // children of the renderer
  RefPtr<Sprite> pressed_;
  RefPtr<Sprite> disabled_;
  RefPtr<SystemFontLabel> title_;
  std::string normalFile_, pressedFile_, disabledFile_;
  bool zoomEnabled_ = true;
  bool bright_ = true;
};

}  // namespace engine
