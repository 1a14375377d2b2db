#pragma once

#include <cstdint>

#include "core/codec_fwd.h"

namespace corvane::engine {

/// A set of scene object layers. In a template: "all", a list such as "0 8 18", or the others with "except 18".
struct LayerMask {
  uint32_t Bits = ~0u;

  static constexpr LayerMask All() { return {}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }

  constexpr bool Has(int layer) const { return Bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
  constexpr LayerMask operator~() const { return {~Bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::LayerMask> {
  static void Read(engine::LayerMask& mask, const Json& json, ReadContext& context);
  static Json Write(const engine::LayerMask& mask);
};
