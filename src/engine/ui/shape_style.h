#pragma once

#include <optional>

#include "engine/render/color.h"

namespace corvane::engine {

enum class ShapeForm { Box, Circle, Star };
/// The way a fill runs from its first colour to its second.
enum class ShapeBlend { Down, Right, Outwards };

/// A picture that is drawn as geometry, and so is sharp at any size: a panel, a card, a button, a badge. A value.
struct ShapeStyle {
  ShapeForm Form = ShapeForm::Box;
  /// How much of a box's top left and bottom right corners is cut off.
  float Cut = 0;
  /// Rounds all corners of a box instead.
  float Radius = 0;

  Color Fill = Color::White;
  std::optional<Color> FillTo;
  ShapeBlend Blend = ShapeBlend::Down;
  /// The strength of a light that falls on the top.
  float Sheen = 0;

  Color Line = Color::Clear;
  float LineWidth = 1;
  Color Glow = Color::Clear;
  float GlowSize = 10;

  bool operator==(const ShapeStyle&) const = default;
};

}  // namespace corvane::engine
