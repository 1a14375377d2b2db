#pragma once

#include <array>
#include <optional>

#include "engine/ui/axis.h"

namespace corvane::engine {

/// Where a rectangle's extent along one axis comes from.
enum class SizeRule {
  Default,  ///< Fills its parent. In a row or column: Content along it, Fill across it.
  Fixed,    ///< Its own size, which no layout touches.
  Fill,     ///< A part of its parent. In a row or column: a share of the room left over.
  Content,  ///< What its text, picture or children ask for.
};

struct Extent {
  SizeRule Rule = SizeRule::Default;
  float Value = 1;  ///< Units when Fixed; the part or share when Fill.

  bool operator==(const Extent&) const = default;
};

/// A rectangle's place within its parent. Anchors and pivot run from 0 to 1, from the bottom left.
struct Anchoring {
  glm::vec2 AnchorMin{0};
  glm::vec2 AnchorMax{1};
  glm::vec2 Pivot{0.5f};
  glm::vec2 Position{0};   ///< Of the pivot, from the matching point between the anchors.
  glm::vec2 SizeDelta{0};  ///< What the size exceeds the distance between the anchors by.

  glm::vec2 OffsetMin() const { return Position - SizeDelta * Pivot; }
  glm::vec2 OffsetMax() const { return Position + SizeDelta * (1.0f - Pivot); }
  void SetOffsets(glm::vec2 min, glm::vec2 max) {
    SizeDelta = max - min;
    Position = min + SizeDelta * Pivot;
  }

  bool operator==(const Anchoring&) const = default;
};

/// A point of a rectangle, written "tl" "t" "tr" "l" "c" "r" "bl" "b" "br" or as two numbers.
struct RectPoint {
  glm::vec2 Value{0.5f};
};

/// The point of the parent that a node hangs from, and its distance from there: "tl", "br 24 16".
struct PlacementAt {
  glm::vec2 Point{0.5f};
  glm::vec2 Offset{0};  ///< Inwards from an edge; rightwards and downwards from a middle.
};

/// "64", "200 48", "* 64", "50% auto", "2* *".
struct PlacementSize {
  std::array<Extent, 2> Extents;
};

/// The placement attributes of a template node (docs/interface.md).
struct Placement {
  std::optional<PlacementAt> At;
  PlacementSize Size;
  Insets Margin;
  std::optional<glm::vec2> Pivot;

  Extent ExtentAlong(Axis axis) const;
  Anchoring Resolve() const;
};

}  // namespace corvane::engine
