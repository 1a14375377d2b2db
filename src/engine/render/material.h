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
/// Two pictures may lie on the surface, where the model has texture coordinates. Each one's coordinates are scaled,
/// then moved: a picture that repeats tiles as often as its scale says, and slides as its offset grows.
///
/// Template fields: color, emission, blend, lit, fogged, twoSided, texture, textureScale, textureOffset, detail,
/// detailScale, detailOffset. A picture is named by its key in the catalogue's "textures" folder, which repeats.
class Material {
 public:
  static void Describe(Fields<Material>& f);

  /// By a shader's usual names: "_Color" and "_BaseColor" are the tint, "_EmissionColor" the emission. Throws for
  /// any other name.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color);

  /// By a shader's usual names: "_MainTex" and "_BaseMap" are the main picture, "_DetailAlbedoMap" the detail. These
  /// throw std::invalid_argument for any other name.
  TexturePtr GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, TexturePtr picture);
  glm::vec2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, glm::vec2 scale);
  glm::vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, glm::vec2 offset);

  bool operator==(const Material&) const = default;

  /// Multiplies the surface's colour. Its alpha counts only when the material blends.
  Color Tint = Color::White;
  /// Light that the surface gives off whatever falls on it: a hit's flash, a charged glow.
  Color Emission = Color::Black;
  BlendMode Blend = BlendMode::Opaque;
  bool Lit = true;
  bool Fogged = true;
  bool TwoSided = false;

  /// Multiplies the surface's colour.
  TexturePtr MainTexture;
  glm::vec2 TextureScale{1};
  glm::vec2 TextureOffset{0};

  /// A finer picture over the whole surface, usually tiled many times: its mid grey leaves the colour as it is,
  /// darker darkens it and lighter brightens it, up to twice.
  TexturePtr DetailTexture;
  glm::vec2 DetailScale{1};
  glm::vec2 DetailOffset{0};
};

}  // namespace corvane::engine
