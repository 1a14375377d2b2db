#pragma once

namespace corvane::engine {

/// What a scroll view does at the ends of its content.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// How content moves along one axis of a scroll view. Offsets run from 0, at the start, to `Range`.
struct ScrollPhysics {
  ScrollMovement Movement = ScrollMovement::Elastic;
  float Range = 0;
  float ViewSize = 0;

  /// How far `offset` lies beyond an end: negative before the start.
  float Overshoot(float offset) const;
  /// Where the content goes when a finger would have it at `offset`.
  float Resist(float offset) const;
  /// Lets released content glide and spring back for `seconds`. The velocity is exactly 0 once it rests.
  void Coast(float& offset, float& velocity, float seconds) const;
};

}  // namespace corvane::engine
