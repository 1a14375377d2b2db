#pragma once

#include "engine/ui/layout_group.h"

namespace corvane::engine {

/// Puts children into equal cells, row by row, as many across as fit unless the columns or the rows are fixed.
class Grid final : public LayoutGroup {
 public:
  static void Describe(Fields<Grid>& f);

  Grid() : LayoutGroup({0, 1}) {}

  /// A width of 0 shares the grid's width among its fixed columns; a height of 0 shares its height among the rows.
  glm::vec2 CellSize() const { return _cellSize; }
  void SetCellSize(glm::vec2 size) { SetLayout(_cellSize, size); }
  glm::vec2 Spacing() const { return _spacing; }
  void SetSpacing(glm::vec2 spacing) { SetLayout(_spacing, spacing); }
  /// 0 leaves the count free.
  void SetColumns(int columns) { SetLayout(_columns, columns); }
  /// With fixed rows the cells fill column by column.
  void SetRows(int rows) { SetLayout(_rows, rows); }

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  glm::ivec2 Counts(int members) const;
  float Span(Axis axis, int cells, float cellSize) const;

  glm::vec2 _cellSize{100};
  glm::vec2 _spacing{0};
  int _columns = 0;
  int _rows = 0;
};

}  // namespace corvane::engine
