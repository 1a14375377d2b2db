#pragma once

namespace corvane::guards {

/// Where a row of equally wide elements comes to rest: the rules of the equipment screen's swipe between units.
/// Positions are in the row's units; element i lies at `Width * i * IndexSign`.
struct Carousel {
  float Width = 0;
  int Count = 0;
  /// -1 when the row runs the other way.
  float IndexSign = 1;

  float PositionOf(int index) const { return Width * static_cast<float>(index) * IndexSign; }
  /// The nearest element, halves rounding up, within the row.
  int TargetIndex(float position) const;
  /// A drag may pull the first and last element this many widths past the end.
  float Clamp(float position, float overdrag) const;
  /// A snap over half an element or more takes `seconds`; a shorter one its share of that.
  float SnapSeconds(float from, float to, float seconds) const;
};

}  // namespace corvane::guards
