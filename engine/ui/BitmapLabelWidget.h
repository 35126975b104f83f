#pragma once
// The layout's "BitmapLabel": text in a bitmap font (".fnt"). Content size follows the text.

#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

class BitmapLabelWidget : public Widget {
 public:
  static BitmapLabelWidget* create();

  // A missing or unusable font logs and leaves the widget without a label.
  void setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const { return fnt_; }
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  BitmapFontLabel* getLabel() const { return label_.get(); }

 protected:
  BitmapLabelWidget() = default;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;

 private:
  void rebuild();
  RefPtr<BitmapFontLabel> label_;  // a child, held: an outside removal leaves it valid
  std::string fnt_;
  std::string text_;
};

}  // namespace engine
