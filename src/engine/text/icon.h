#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_graphic.h"

namespace corvane::engine {

// A glyph of the icon font, in the middle of its rectangle: <Icon icon="cart" size="32" color="accent"/>.
// baked/fonts/icons.txt lists the names.
class Icon : public TextGraphic {
 public:
  static void Describe(Fields<Icon>& f);

  const std::string& IconName() const { return _name; }
  // An empty name shows nothing; so does an unknown one, which is logged as an error.
  void SetIcon(std::string_view name);
  // Zero, the default, makes the glyph as large as the rectangle allows.
  void SetFontSize(float size);

  LayoutSize Measure(Axis axis) override;

 private:
  void AddGlyphs(TextMesh& mesh) override;

  std::string _name;
  char32_t _character = 0;
  float _fontSize = 0;
};

}  // namespace corvane::engine
