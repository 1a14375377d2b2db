#pragma once

#include "engine/render/color.h"
#include "engine/render/enlisted.h"

namespace corvane::engine {

/// Lights the models of every camera that sees its layer. A camera uses the three strongest directional lights and the
/// four point lights that matter most; one that sees no directional light brings a warm key and a cool rim of its own.
///
/// Template fields: type, color, intensity, range.
class Light final : public Enlisted<Light> {
 public:
  enum class Kind : uint8_t {
    /// Shines along its object's +z, the same everywhere.
    Directional,
    Point,
  };

  static void Describe(Fields<Light>& f);

  Kind Type = Kind::Directional;
  Color Tint = Color::White;
  float Intensity = 1;
  /// Where a point light has faded to nothing, in metres.
  float Range = 6;
};

}  // namespace corvane::engine
