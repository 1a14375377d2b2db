#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/callback.h"
#include "engine/text/text_graphic.h"
#include "engine/text/text_layout.h"

namespace corvane::engine {

class LocalizedText;

// Shows rich text (docs/text.md). A text that is too long shrinks, and is then cut with an ellipsis, unless told
// otherwise. It is shaped when something first asks for it, so setting a hidden label costs next to nothing.
//
//   <Label term="Shop/title" fontSize="32" weight="Bold" align="c" upper="true"/>
class Label : public TextGraphic {
 public:
  static constexpr int AllCharacters = std::numeric_limits<int>::max();
  using Companions = Components<LocalizedText>;
  using Preprocessor = Callback<std::string(const std::string&)>;

  static void Describe(Fields<Label>& f);

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text) { SetContent(_text, std::string(text)); }
  // As a player reads it: without tags and pictures, in capitals if so set, but never cut.
  std::string ShownText() const { return Shaped().Source.PlainText(); }

  // A literal label reads no tags, except those that its preprocessor writes. For what players have written.
  bool IsLiteral() const { return _literal; }
  void SetLiteral(bool literal) { SetContent(_literal, literal); }
  // Rewrites the text before its tags are read.
  void SetPreprocessor(const Preprocessor& preprocessor) { SetContent(_preprocessor, preprocessor); }
  void SetUpperCase(bool upper) { SetContent(_upper, upper); }

  Font GetFont() const { return _font; }
  void SetFont(Font font) { SetContent(_font, font); }
  FontWeight Weight() const { return _weight; }
  void SetWeight(FontWeight weight) { SetContent(_weight, weight); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { SetFormat(_fontSize, size); }

  bool Wraps() const { return _wrap; }
  void SetWrap(bool wrap) { SetFormat(_wrap, wrap); }
  void SetOverflow(TextOverflow overflow) { SetFormat(_overflow, overflow); }
  // Like an anchor: (0, 0) is the bottom left.
  void SetAlignment(glm::vec2 alignment) { SetFormat(_alignment, alignment); }
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding) { SetFormat(_padding, padding); }

  // Tags do not count, and a picture is one. Hidden characters keep their room.
  int CharacterCount() const { return static_cast<int>(Shaped().Characters.size()); }
  int VisibleCharacters() const { return _visibleCharacters; }
  void SetVisibleCharacters(int count);

  // The room that the whole text wants at its full size, padding included. A wrapping label wraps at `maxWidth`, if
  // that is above zero.
  glm::vec2 PreferredSize(float maxWidth = 0) const;
  float PreferredWidth() const { return PreferredSize().x; }
  // At the current width.
  float PreferredHeight() const { return PreferredSize(GetRect().Width()).y; }
  // Of the text as it is shown.
  glm::vec2 RenderedSize() const { return Layout().Extent; }
  // Whether the text is cut or spills, even after shrinking.
  bool IsOverflowing() const { return Layout().Overflows; }

  // The address of the link under a point of the screen. Clicks reach a label only while it is a raycast target.
  std::optional<std::string> LinkAt(glm::vec2 screenPoint) const;

  // Where the characters stand, and the way between that layout's space and the object's.
  const TextLayout& Layout() const;
  glm::vec2 LayoutToLocal(glm::vec2 point) const;
  glm::vec2 ScreenToLayout(glm::vec2 point) const;

  LayoutSize Measure(Axis axis) override;

 private:
  template <class T>
  void SetContent(T& setting, const T& value) {
    if (setting == value) return;
    _shaped.reset();
    SetFormat(setting, value);
  }
  template <class T>
  void SetFormat(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    Invalidate();
  }

  void Invalidate();
  void AddGlyphs(TextMesh& mesh) override;
  const ShapedText& Shaped() const;
  TextFormat FormatFor(glm::vec2 size) const;

  std::string _text;
  Preprocessor _preprocessor;
  bool _literal = false;
  bool _upper = false;
  Font _font = Font::Play;
  FontWeight _weight = FontWeight::Regular;
  float _tracking = 0;

  float _fontSize = 20;
  float _minFontSize = 0;
  float _lineHeight = TextFormat().LineHeight;
  bool _wrap = false;
  TextOverflow _overflow = TextOverflow::Shrink;
  glm::vec2 _alignment{0, 0.5f};
  Insets _padding;
  int _visibleCharacters = AllCharacters;

  mutable std::optional<ShapedText> _shaped;
  mutable std::optional<TextLayout> _layout;
  mutable glm::vec2 _layoutSize{0};
};

}  // namespace corvane::engine
