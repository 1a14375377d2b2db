#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/shaped_text.h"

namespace corvane::engine {

// What happens to a text that is too big for its box.
enum class TextOverflow {
  Shrink,    // It gets smaller, down to the least size, and is then cut like Ellipsis.
  Ellipsis,  // It ends in "…".
  Spill      // It runs over the edge.
};

struct TextFormat {
  float Size = 20;
  float MinSize = 14;
  float LineHeight = 1.25f;  // In ems. Capitals stand in the middle of their line.
  bool Wrap = false;
  TextOverflow Overflow = TextOverflow::Spill;
  glm::vec2 Box{0};        // An extent of zero or less sets no limit.
  glm::vec2 Alignment{0};  // From the top left (0, 0) to the bottom right (1, 1).

  bool operator==(const TextFormat&) const = default;
};

// Shaped text broken into lines and placed in a box. Positions are from the box's top left corner, y down.
struct TextLayout {
  struct Line {
    std::size_t Begin = 0;  // Its characters, with the blanks or the line feed that end it.
    std::size_t End = 0;
    float Width = 0;  // Without those.
    float Left = 0;
    float Top = 0;
    float Height = 0;
    float Baseline = 0;
  };

  struct Cell {
    float Left = 0;
    float Width = 0;
    float Size = 0;  // Of the font.
    std::size_t LineIndex = 0;
    bool RightToLeft = false;
  };

  TextLayout() = default;
  TextLayout(const ShapedText& text, const TextFormat& format);

  // The room that the text takes at its full size; of the box, only the width counts.
  static glm::vec2 Measure(const ShapedText& text, const TextFormat& format);

  std::optional<std::size_t> CharacterAt(glm::vec2 point) const;

  // A caret is named by the character that it stands before, or by the count of characters at the end.
  std::size_t NearestCaret(glm::vec2 point) const;
  std::size_t CaretLine(std::size_t caret) const;
  float CaretX(std::size_t caret) const;

  std::vector<Line> Lines;         // At least one.
  std::vector<Cell> Cells;         // One for each character that is shown.
  std::optional<float> EllipsisX;  // On the last line, when the text was cut.
  glm::vec2 Extent{0};
  float Size = 0;  // Of the font, after shrinking.
  bool Overflows = false;
};

// The face and glyph of the "…" that ends a cut text.
std::pair<FaceId, ShapedGlyph> EllipsisOf(const Typeface& typeface);

}  // namespace corvane::engine
