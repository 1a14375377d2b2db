#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/codec_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/ui/selectable.h"

namespace corvane::ui {

/// A value for each state of a control.
template <class T>
struct StyleState {
  const T& operator[](engine::SelectionState state) const {
    const auto index = static_cast<std::size_t>(state);
    return Values[index < Values.size() ? index : 0];
  }

  /// The normal value takes no part: two states that differ in it alone are equal.
  bool operator==(const StyleState& other) const {
    return std::equal(Values.begin() + 1, Values.end(), other.Values.begin() + 1);
  }

  /// Normal, highlighted, pressed, selected, disabled.
  std::array<T, 5> Values{};
};

/// How a label or an icon is inked. As a field it is written as a colour and, optionally, a weight: "dim Regular".
struct LabelStyle {
  /// The weight reaches labels only.
  void ApplyTo(engine::Graphic& graphic) const;

  engine::Color Color = engine::Color::White;
  std::optional<engine::FontWeight> Weight;
};

/// The looks of a KelmarButton. As a field it is written as the name of a <ButtonStyle> in assets/theme/kit.xml.
struct ButtonStyle {
  /// Throws for an unknown name.
  static ButtonStyle Named(std::string_view name);

  StyleState<engine::Sprite> Background;
  StyleState<LabelStyle> Label;
};

}  // namespace corvane::ui

template <>
struct corvane::Codec<corvane::ui::LabelStyle> {
  static void Read(ui::LabelStyle& style, const Json& json, ReadContext& context);
};

template <>
struct corvane::Codec<corvane::ui::ButtonStyle> {
  static void Read(ui::ButtonStyle& style, const Json& json, ReadContext& context);
};
