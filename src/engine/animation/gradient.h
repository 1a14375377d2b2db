#pragma once

#include <vector>

#include "core/codec_fwd.h"
#include "engine/render/color.h"

namespace corvane::engine {

/// A colour that changes over 0..1. A value type. Colour and opacity have keys of their own, in the order of their
/// times; an alpha key scales whatever alpha the colours have. Without keys it is opaque white.
///
/// In a template: colours, then after a bar the alphas, each list timed as a curve's: "text action 0.9:danger | 1 1 0".
struct Gradient {
  struct ColorKey {
    float Time = 0;
    Color Value;
    bool operator==(const ColorKey&) const = default;
  };

  struct AlphaKey {
    float Time = 0;
    float Value = 1;
    bool operator==(const AlphaKey&) const = default;
  };

  static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}, {}}; }
  static Gradient Solid(Color color) { return {{{0, color}}, {}}; }

  Color Evaluate(float time) const;
  /// The times of all keys, ascending and each once: where geometry must be cut to show the gradient exactly.
  std::vector<float> KeyTimes() const;

  bool operator==(const Gradient&) const = default;

  std::vector<ColorKey> ColorKeys;
  std::vector<AlphaKey> AlphaKeys;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::Gradient> {
  static void Read(engine::Gradient& gradient, const Json& json, ReadContext& context);
};
