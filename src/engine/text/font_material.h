#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "core/codec_fwd.h"
#include "engine/render/color.h"

namespace corvane::engine {

// How a label's letters are finished. A value; lengths are in ems. A template gives one by the name of a theme's
// <FontMaterial>, or as an element with the same attributes.
struct FontMaterial {
  Color FaceColor = Color::White;  // Multiplies the label's colour.
  float OutlineWidth = 0;
  Color OutlineColor = Color::Black;
  glm::vec2 ShadowOffset{0};  // y up. No offset, no shadow.
  Color ShadowColor = Color::Black.WithAlpha(0.6f);

  // Throws for a name that the theme lacks.
  static FontMaterial Named(std::string_view name);
  static void Describe(Fields<FontMaterial>& f);
  bool operator==(const FontMaterial&) const = default;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::FontMaterial> {
  static void Read(engine::FontMaterial& value, const Json& json, ReadContext& context);
  static Json Write(const engine::FontMaterial& value);
};
