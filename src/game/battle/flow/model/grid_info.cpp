/*
 * Names the keys of a grid and its tiles, where the axes need care.
 */
#include "game/battle/flow/model/grid_info.h"

#include "core/fields.h"

namespace corvane::battle {

void TileInfo::Describe(Fields<TileInfo>& f) {
  // The data's y is the column and its x the row: x 2, y 5 means Row 2, Col 5.
  f("y", &TileInfo::Col);
  f("x", &TileInfo::Row);
  f("isValid", &TileInfo::IsValid);
  f("obstacleID", &TileInfo::ObstacleID);
}

void GridInfo::Describe(Fields<GridInfo>& f) {
  f.Base<data::ISyncType>();
  f("gridID", &GridInfo::GridID);
  f("studioName", &GridInfo::StudioName);
  f("rowCount", &GridInfo::RowCount);
  f("colCount", &GridInfo::ColCount);
  f("tiles", &GridInfo::Tiles);
}

}  // namespace corvane::battle
