#pragma once
// The layout's "AtlasLabel": digits drawn from a strip picture of equal cells. Content size
// follows the text.

#include <string>

#include "engine/label/AtlasLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

class AtlasLabelWidget : public Widget {
 public:
  static AtlasLabelWidget* create();

  // A missing strip logs and leaves the widget without a label.
  void setProperty(const std::string& text, const std::string& stripFile, int cellWidth, int cellHeight, char firstChar);
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  AtlasLabel* getLabel() const { return label_.get(); }

 protected:
  AtlasLabelWidget() = default;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;

 private:
  void fitLabel();
  RefPtr<AtlasLabel> label_;  // a child, held: an outside removal leaves it valid
  std::string text_;
  std::string strip_;
  int cellWidth_ = 0, cellHeight_ = 0;
  char first_ = '0';
};

}  // namespace engine
