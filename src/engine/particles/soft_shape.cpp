/*
 * Computes small pictures from formulas and keeps one texture for each shape. A request looks in
 * the shared map first; on a miss, each pixel is mapped to a point in -1..1, its brightness goes
 * to the three colour bytes and its coverage to alpha.
 */
#include "engine/particles/soft_shape.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/enum_names.h"
#include "core/statics.h"
#include "engine/animation/noise.h"

namespace corvane::engine {
namespace {

constexpr int Side = 128;

Static<std::map<SoftShape, TexturePtr>, Lifespan::UntilExit> textures;

// A bell curve: 1 at distance 0 and about 0.37 at `width`. The distance is squared, so its sign
// does not matter, which the ring relies on. `width` must not be 0.
float Bell(float distance, float width) {
  return std::exp(-distance * distance / (width * width));
}

/// 1 inside `inner`, 0 outside `outer`.
float Within(float distance, float inner, float outer) {
  return 1 - glm::smoothstep(inner, outer, distance);
}

float Clouds(glm::vec2 point) {
  return CloudNoise(point * 2.3f + 7.f);
}

/// How much of the point, given in -1..1, the shape covers.
float Coverage(SoftShape shape, glm::vec2 point) {
  const float radius = glm::length(point);
  const glm::vec2 away = glm::abs(point);
  switch (shape) {
    case SoftShape::Glow: return (0.55f * Bell(radius, 0.25f) + 0.5f * Bell(radius, 0.6f)) * Within(radius, 0.6f, 1);
    case SoftShape::Dot: return Within(radius, 0.7f, 0.95f);
    // The streak narrows from a width of 0.5 in the middle to about 0.07 at the ends. As the taper
    // would end at 1.3, beyond the picture, the width stays above 0.
    case SoftShape::Spark: return 1.4f * Bell(away.y, 0.5f * Within(away.x, 0, 1.3f)) * Within(radius, 0.5f, 1);
    case SoftShape::Star: {
      const float along = std::max(away.x, away.y);
      const float ray = Bell(std::min(away.x, away.y), 0.015f + 0.09f * (1 - along)) * Within(along, 0.1f, 1);
      return ray + 0.8f * Bell(radius, 0.28f);
    }
    case SoftShape::Smoke:
      return Within(radius + 0.7f * (Clouds(point) - 0.5f), 0.2f, 0.85f) * Within(radius, 0.75f, 1) *
             (0.55f + 0.6f * Clouds(point * 1.7f));
    // The wake is wide (0.22) inside the crest and narrow (0.05) outside it, so the ring fades
    // inwards but ends sharply.
    case SoftShape::Ring: {
      constexpr float Crest = 0.86f;
      const float wake = radius < Crest ? 0.35f * Bell(radius - Crest, 0.22f) : 0.35f * Bell(radius - Crest, 0.05f);
      return 0.75f * Bell(radius - Crest, 0.035f) + wake;
    }
    case SoftShape::Beam: return (0.7f * Bell(away.y, 0.2f) + 0.45f * Bell(away.y, 0.6f)) * Within(away.y, 0.6f, 1);
    case SoftShape::Shard:
      // Each term grows towards one straight edge, and the largest decides, so a point must lie
      // within all four. The lower edge, for one, fades from y = -0.24 to -0.27.
      return Within(std::max({-point.y * 2, point.y + point.x * 0.6f, point.y * 0.9f - point.x * 1.1f, point.x * 0.6f}),
                    0.48f, 0.54f);
  }
  return 0;
}

/// Smoke is lit unevenly, which gives its puffs volume; all else is white.
float Brightness(SoftShape shape, glm::vec2 point) {
  return shape == SoftShape::Smoke ? 0.6f + 0.55f * Clouds(point * 1.3f + 2.f) : 1;
}

Bitmap Paint(SoftShape shape) {
  Bitmap bitmap(Side, Side);
  auto byte = bitmap.Pixels.begin();
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      // Pixel 0 maps to -1 and pixel 127 to 254 / 127 - 1 = 1, so the outermost pixels lie exactly
      // on the border.
      const glm::vec2 point = glm::vec2(x, y) * (2.f / (Side - 1)) - 1.f;
      byte = std::fill_n(byte, 3, Color32::ToByte(Brightness(shape, point)));
      *byte++ = Color32::ToByte(Coverage(shape, point));
    }
  }
  return bitmap;
}

}  // namespace

const TexturePtr& SoftTexture(SoftShape shape) {
  // A new key starts with an empty pointer, which triggers the painting. References into a
  // `std::map` survive later insertions, so the returned one stays valid while its entry exists.
  TexturePtr& texture = (*textures)[shape];
  if (!texture)
    texture = Texture::Create(Paint(shape), EnumName(shape), {.Repeat = shape == SoftShape::Beam, .Mipmaps = true});
  return texture;
}

}  // namespace corvane::engine
