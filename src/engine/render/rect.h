#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace corvane::engine {

/// An axis-aligned rectangle, given by its corner of least coordinates and its size.
struct Rect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float XMax() const { return X + Width; }
  float YMax() const { return Y + Height; }
  glm::vec2 Min() const { return {X, Y}; }
  glm::vec2 Max() const { return {XMax(), YMax()}; }
  glm::vec2 Size() const { return {Width, Height}; }
  glm::vec2 Center() const { return PointAt({0.5f, 0.5f}); }
  /// The point at a fraction of the size: (0, 0) is Min and (1, 1) is Max.
  glm::vec2 PointAt(glm::vec2 fraction) const { return {X + Width * fraction.x, Y + Height * fraction.y}; }

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  bool Contains(glm::vec2 point) const { return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax(); }
  bool Contains(const Rect& o) const { return o.X >= X && o.XMax() <= XMax() && o.Y >= Y && o.YMax() <= YMax(); }
  bool Overlaps(const Rect& o) const { return o.X < XMax() && o.XMax() > X && o.Y < YMax() && o.YMax() > Y; }

  /// The common part, which is empty when the two do not overlap.
  Rect Intersection(const Rect& o) const {
    const glm::vec2 min = glm::max(Min(), o.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), o.Max())));
  }
  Rect Union(const Rect& o) const { return FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
  /// Grown by `amount` on every side; a negative amount shrinks it.
  Rect Expanded(float amount) const { return {X - amount, Y - amount, Width + 2 * amount, Height + 2 * amount}; }

  bool operator==(const Rect&) const = default;
};

/// A width for each side of a rectangle: a sprite's border, a padding, a margin.
struct Insets {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  float Horizontal() const { return Left + Right; }
  float Vertical() const { return Top + Bottom; }
  bool operator==(const Insets&) const = default;
};

}  // namespace corvane::engine
