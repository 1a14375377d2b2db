#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "core/fields_fwd.h"
#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace corvane::engine {

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

/// How a model's surface is drawn, on top of the colours that its vertices carry. A value: every renderer holds a copy
/// of its own, so a change never reaches another, and keeping one for later is an assignment.
///
/// Template fields: color, emission, blend, lit, fogged, twoSided, textureScale, textureOffset.
class Material {
 public:
  static void Describe(Fields<Material>& f);

  /// By a shader's usual names: "_Color" and "_BaseColor" are the tint, "_EmissionColor" the emission. Throws for
  /// any other name.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color);

  bool operator==(const Material&) const = default;

  /// Multiplies the surface's colour. Its alpha counts only when the material blends.
  Color Tint = Color::White;
  /// Light that the surface gives off whatever falls on it: a hit's flash, a charged glow.
  Color Emission = Color::Black;
  BlendMode Blend = BlendMode::Opaque;
  bool Lit = true;
  bool Fogged = true;
  bool TwoSided = false;

  /// Multiplies the surface's colour, where the model has texture coordinates.
  TexturePtr MainTexture;
  glm::vec2 TextureScale{1};
  glm::vec2 TextureOffset{0};
};

}  // namespace corvane::engine
