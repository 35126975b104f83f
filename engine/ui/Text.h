#pragma once
// A text widget in a system font (UTF-8, colour). Its content size follows the text unless the
// layout gave a size, in which case the text is centred in it.

#include <string>

#include "engine/label/SystemFontLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
 public:
  static Text* create();
  static Text* create(const std::string& text, const std::string& font, float fontSize);

  virtual void setString(const std::string& text);
  virtual const std::string& getString() const;
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return label_->getFontName(); }
  void setFontSize(float size);
  float getFontSize() const { return label_->getFontSize(); }
  void setTextColor(const Color3B& color);
  const Color3B& getTextColor() const { return label_->getColor(); }
  SystemFontLabel* getLabel() const { return label_.get(); }

 protected:
  Text() = default;
  bool init() override;
  void onSizeChanged() override { fitLabel(); }
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;
  // Shows text in the label without changing what getString reports.
  void showText(const std::string& text);

 private:
  void fitLabel();
  RefPtr<SystemFontLabel> label_;  // a child, held: an outside removal leaves it valid
};

}  // namespace engine
