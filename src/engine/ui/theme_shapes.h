#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/shape_style.h"

namespace corvane::engine {

/// A `<Shape name="...">` of the theme, as a sprite; an empty one if there is none.
/// Throws MarkupError for a faulty theme.
Sprite FindThemeShape(std::string_view name);
/// The same, but an unknown name throws.
Sprite ThemeShape(std::string_view name);
const Sprite& PlainBox();

/// Calls `visit.template operator()<member>(attribute)` for each part of a shape that markup can set.
void ForEachShapeField(auto&& visit) {
  visit.template operator()<&ShapeStyle::Form>("form");
  visit.template operator()<&ShapeStyle::Cut>("cut");
  visit.template operator()<&ShapeStyle::Radius>("radius");
  visit.template operator()<&ShapeStyle::Fill>("fill");
  visit.template operator()<&ShapeStyle::FillTo>("fillTo");
  visit.template operator()<&ShapeStyle::Blend>("blend");
  visit.template operator()<&ShapeStyle::Sheen>("sheen");
  visit.template operator()<&ShapeStyle::Line>("line");
  visit.template operator()<&ShapeStyle::LineWidth>("lineWidth");
  visit.template operator()<&ShapeStyle::Glow>("glow");
  visit.template operator()<&ShapeStyle::GlowSize>("glowSize");
}

}  // namespace corvane::engine
