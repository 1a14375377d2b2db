#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"

namespace corvane::battle {

/// One cell of a grid.
struct TileInfo {
  static void Describe(Fields<TileInfo>& f);

  int Col = 0;
  int Row = 0;
  std::optional<bool> IsValid;
  std::optional<int> ObstacleID;
};

/// A document of "Grids": the cells that one side's units may stand on.
struct GridInfo : data::ISyncType {
  static void Describe(Fields<GridInfo>& f);

  int GridID = 0;
  std::string StudioName;
  int RowCount = 0;
  int ColCount = 0;
  std::vector<TileInfo> Tiles;
};

}  // namespace corvane::battle
