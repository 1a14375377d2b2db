/*
 * Works out a grid's columns and rows, then sizes and places its children by them, one axis per
 * call. Measure and Arrange share Counts and Span, so the size asked for and the places given
 * follow the same rules.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Grid);

void Grid::Describe(Fields<Grid>& f) {
  f.Base<LayoutGroup>();
  f("cell", &Grid::_cellSize);
  f("gap", &Grid::_spacing);
  f("columns", &Grid::_columns);
  f("rows", &Grid::_rows);
}

glm::ivec2 Grid::Counts(int members) const {
  constexpr float Tolerance = 0.01f;
  const auto linesOf = [members](int length) { return (members + length - 1) / length; };
  if (_rows > 0) return {_columns > 0 ? _columns : linesOf(_rows), _rows};
  const float pitch = std::max(_cellSize.x + _spacing.x, 1.0f);
  // The last column needs no gap after it, so one gap is added to the room: 320 wide, with cells
  // of 100 and gaps of 10, gives 330 / 110 = 3 columns. Tolerance keeps rounding from losing a
  // column that just fits.
  const int fitting = std::min(int((Room(Horizontal) + _spacing.x + Tolerance) / pitch), members);
  const int columns = _columns > 0 ? _columns : std::max(fitting, 1);
  return {columns, linesOf(columns)};
}

float Grid::Span(Axis axis, int cells, float cellSize) const {
  return cells > 0 ? cells * (cellSize + _spacing[axis]) - _spacing[axis] : 0;
}

LayoutSize Grid::Measure(Axis axis) {
  const int members = int(Members().size());
  // With neither count fixed, the grid would like all its members in one row but can shrink to a
  // single cell's width.
  const bool reflows = axis == Horizontal && _columns <= 0 && _rows <= 0;
  const float padding = BothSides(Padding())[axis];
  const float size = Span(axis, reflows ? members : Counts(members)[axis], _cellSize[axis]) + padding;
  return {reflows ? std::min(_cellSize.x + padding, size) : size, size};
}

void Grid::Arrange(Axis axis) {
  const auto members = Members();
  if (members.empty()) return;
  const glm::ivec2 counts = Counts(int(members.size()));
  const float cell =
      _cellSize[axis] > 0 ? _cellSize[axis] : (Room(axis) + _spacing[axis]) / counts[axis] - _spacing[axis];
  const float start = AlignedStart(axis, Span(axis, counts[axis], cell));
  const Axis along = _rows > 0 && _columns <= 0 ? Vertical : Horizontal;
  for (int index = 0; index < int(members.size()); ++index) {
    // With 3 fixed rows and free columns, index 4 lands in row 4 % 3 = 1 and column 4 / 3 = 1.
    const int step = axis == along ? index % counts[along] : index / counts[along];
    members[index]->Place(axis, start + step * (cell + _spacing[axis]), cell);
  }
}

}  // namespace corvane::engine
