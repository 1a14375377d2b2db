#pragma once

#include "engine/render/color.h"

namespace corvane::engine {

/// A treatment that a graphic can swap without losing its own colour. A value. In a template it is any of a colour,
/// "grey" and "additive": `material="grey dim"`.
struct GraphicMaterial {
  Color Tint = Color::White;
  bool Grey = false;
  bool Additive = false;

  bool operator==(const GraphicMaterial&) const = default;
};

}  // namespace corvane::engine
