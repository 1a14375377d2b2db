/*
 * Works out which tiles of a grid a pilot may stand on. `RestrictGrid` first closes every tile and
 * then applies the restrictions one after another, each opening or closing the tiles that its
 * keyword selects. A later restriction therefore overrides an earlier one on the tiles they share.
 */
#include "game/items/model/pilot_tiles.h"

#include <string_view>

namespace corvane::items {
namespace {

using battle::GridInfo;
using battle::TileInfo;

// An unknown keyword selects nothing, and the match is case-sensitive.
bool Selects(std::string_view keyword, const GridInfo& grid, const TileInfo& tile) {
  const int lastRow = grid.RowCount - 1;
  const int lastColumn = grid.ColCount - 1;
  const bool inOuterRow = tile.Row == 0 || tile.Row == lastRow;
  if (keyword == "FIRSTROW") return tile.Row == 0;
  if (keyword == "LASTROW") return tile.Row == lastRow;
  if (keyword == "INSIDEROW") return !inOuterRow;
  // Content relies on this word meaning the inner columns.
  if (keyword == "FIRSTCOLUMN") return tile.Col != 0 && tile.Col != lastRow;
  if (keyword == "LASTCOLUMN") return tile.Col == lastColumn;
  if (keyword == "CORNERSONLY") return inOuterRow && (tile.Col == 0 || tile.Col == lastColumn);
  return keyword == "ALL";
}

void Apply(std::string_view restriction, GridInfo& grid) {
  const std::string_view keyword = restriction.substr(0, restriction.find('_'));
  // Anything from the first underscore on marks the restriction as reversed: "FIRSTROW_X" closes
  // row 0, where "FIRSTROW" opens its tiles without obstacles.
  const bool isReversed = keyword != restriction;
  for (TileInfo& tile : grid.Tiles) {
    if (Selects(keyword, grid, tile)) tile.IsValid = keyword == "INSIDEROW" || (!isReversed && !tile.ObstacleID);
  }
}

}  // namespace

GridInfo DefaultGrid() {
  constexpr int Size = 3;
  GridInfo grid;
  grid.RowCount = grid.ColCount = Size;
  for (int column = 0; column < Size; ++column) {
    for (int row = 0; row < Size; ++row) grid.Tiles.push_back({.Col = column, .Row = row, .IsValid = true});
  }
  return grid;
}

GridInfo RestrictGrid(GridInfo grid, std::span<const std::string> restrictions) {
  // Restrictions that only close tiles therefore leave none open, unless one such as "ALL" comes
  // before them.
  for (TileInfo& tile : grid.Tiles) tile.IsValid = false;
  if (restrictions.empty()) Apply("ALL", grid);
  for (const std::string& restriction : restrictions) Apply(restriction, grid);
  return grid;
}

}  // namespace corvane::items
