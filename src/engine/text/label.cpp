/*
 * Turns a text into glyphs in two cached steps: Shaped() parses and shapes it, and Layout() places
 * the result in the rectangle. Both are filled on demand by const methods. A change of content
 * drops both, while a change of format drops only the layout, because shaping does not depend on
 * the font size.
 */
#include "engine/text/label.h"

#include <algorithm>

#include "core/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

// Unless a template says otherwise, a text shrinks to this part of its size, but not below what can be read.
constexpr float DefaultShrink = 0.6f;
constexpr float LeastReadableSize = 12;

}  // namespace

CORVANE_COMPONENT(Label);

void Label::Describe(Fields<Label>& f) {
  f.Base<TextGraphic>();
  f.Property("text", &Label::Text, &Label::SetText);
  f("literal", &Label::_literal);
  f("upper", &Label::_upper);
  f("font", &Label::_font);
  f("weight", &Label::_weight);
  f("tracking", &Label::_tracking);
  f("fontSize", &Label::_fontSize);
  f("minFontSize", &Label::_minFontSize);
  f("lineHeight", &Label::_lineHeight);
  f("wrap", &Label::_wrap);
  f("overflow", &Label::_overflow);
  f.Setter("align", [](Label& label, RectPoint point) { label._alignment = point.Value; });
  f("padding", &Label::_padding);
}

void Label::SetVisibleCharacters(int count) {
  // The layout is kept, so revealing a text letter by letter lays nothing out again.
  if (std::exchange(_visibleCharacters, count) != count) SetMeshDirty();
}

glm::vec2 Label::PreferredSize(float maxWidth) const {
  // Rounds the text up before the padding is added: a width of 80.3 with 8 on either side gives 81
  // + 16 = 97.
  return glm::ceil(TextLayout::Measure(Shaped(), FormatFor({maxWidth, 0}))) + BothSides(_padding);
}

LayoutSize Label::Measure(Axis axis) {
  if (axis == Horizontal) return {.Preferred = PreferredWidth()};
  // Uses the current width, so a wrapping label needs its width settled before its height is
  // measured.
  const float height = PreferredHeight();
  return {.Min = _wrap ? 0 : height, .Preferred = height};
}

std::optional<std::string> Label::LinkAt(glm::vec2 screenPoint) const {
  const std::optional<std::size_t> character = Layout().CharacterAt(ScreenToLayout(screenPoint));
  return character ? Shaped().Source.StyleAt(*character).Link : std::nullopt;
}

const TextLayout& Label::Layout() const {
  // The rectangle can change without any setter of the label being called, hence the comparison of
  // sizes.
  if (!_layout || _layoutSize != GetRect().Size()) {
    _layoutSize = GetRect().Size();
    _layout.emplace(Shaped(), FormatFor(_layoutSize));
  }
  return *_layout;
}

glm::vec2 Label::LayoutToLocal(glm::vec2 point) const {
  // Layout space starts at the padded rectangle's top left, y down. If that corner is (-50, 20),
  // the point (10, 5) becomes (-40, 15).
  return Inset(GetRect().LocalRect(), _padding).PointAt({0, 1}) + glm::vec2(point.x, -point.y);
}

glm::vec2 Label::ScreenToLayout(glm::vec2 point) const {
  return (GetRect().ScreenToLocal(point) - LayoutToLocal({0, 0})) * glm::vec2(1, -1);
}

void Label::Invalidate() {
  _layout.reset();
  SetLayoutDirty();
  SetMeshDirty();
}

void Label::AddGlyphs(TextMesh& mesh) {
  // A negative count would turn into a huge one in the cast, and show everything.
  mesh.AddText(Shaped(), Layout(), LayoutToLocal({0, 0}), static_cast<std::size_t>(std::max(0, _visibleCharacters)));
}

const ShapedText& Label::Shaped() const {
  if (!_shaped) {
    std::string markup = _literal ? Verbatim(_text) : _text;
    // Runs after Verbatim, which would otherwise disarm the tags that the preprocessor writes.
    if (_preprocessor) markup = _preprocessor(markup);
    RichText text = RichText::Parse(markup);
    // Capitals come after parsing, so tags are read as they were written.
    _shaped.emplace(_upper ? text.Capitalised() : std::move(text), Typeface{_font, _weight, _tracking});
  }
  return *_shaped;
}

TextFormat Label::FormatFor(glm::vec2 size) const {
  return {.Size = std::max(_fontSize, 1.0f),
          .MinSize = _minFontSize > 0 ? _minFontSize : std::max(_fontSize * DefaultShrink, LeastReadableSize),
          .LineHeight = _lineHeight,
          .Wrap = _wrap,
          .Overflow = _overflow,
          .Box = size - BothSides(_padding),
          .Alignment = {_alignment.x, 1 - _alignment.y}};
}

}  // namespace corvane::engine
