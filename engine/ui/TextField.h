#pragma once
// A text field that only displays: its text, or the placeholder while the text is empty. It
// never opens a keyboard; touching it is like touching any widget.

#include <string>

#include "engine/ui/Text.h"

namespace engine {

class TextField : public Text {
 public:
  static TextField* create();

  void setString(const std::string& text) override;
  const std::string& getString() const override { return text_; }
  void setPlaceHolder(const std::string& placeholder);
  const std::string& getPlaceHolder() const { return placeholder_; }

 protected:
  TextField() = default;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget* source) override;

 private:
  void refresh() { showText(text_.empty() ? placeholder_ : text_); }
  std::string text_;
  std::string placeholder_;
};

}  // namespace engine
