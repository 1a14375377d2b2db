#pragma once

#include "engine/render/texture.h"

namespace corvane::engine {

/// The pictures that particles, lines and trails are drawn with. They are computed, so effects need no art.
enum class SoftShape {
  Glow,   ///< Round, bright in the middle, with a long soft edge.
  Dot,    ///< A solid disc.
  Spark,  ///< A thin hot streak along x; made for stretched particles.
  Star,   ///< Four rays around a glow.
  Smoke,  ///< A ragged puff.
  Ring,   ///< A shock wave: sharp outside, fading inwards.
  Beam,   ///< A bright core with a halo, even along x; made for lines and trails.
  Shard,  ///< A hard-edged splinter.
};

/// Painted on first use, and then kept. Main thread only.
const TexturePtr& SoftTexture(SoftShape shape);

}  // namespace corvane::engine
