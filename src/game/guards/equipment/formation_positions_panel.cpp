/*
 * Paints each cell of the grid in one of two configured colours, depending on whether the given
 * tiles contain a usable one for that cell.
 */
#include "game/guards/equipment/formation_positions_panel.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"

namespace corvane::guards {

CORVANE_COMPONENT(FormationPositionsPanel);

void FormationPositionsPanel::Describe(Fields<FormationPositionsPanel>& f) {
  f("cells", &FormationPositionsPanel::_cells).Required();
  f("valid", &FormationPositionsPanel::_valid).Required();
  f("invalid", &FormationPositionsPanel::_invalid).Required();
}

bool FormationPositionsPanel::IsMarked(const std::vector<battle::TileInfo>& tiles, int cell) {
  return std::ranges::any_of(tiles, [cell](const battle::TileInfo& tile) {
    // Column 1, row 2 is cell 5. A tile with no validity set counts as invalid, and an obstacle
    // rules out even a valid tile.
    return tile.Col * 3 + tile.Row == cell && tile.IsValid.value_or(false) && !tile.ObstacleID;
  });
}

void FormationPositionsPanel::SetPilotPositions(const std::vector<battle::TileInfo>* tiles) {
  if (!tiles) return;
  // All cells are repainted, so marks from an earlier call do not linger.
  for (std::size_t cell = 0; cell < _cells.size(); ++cell) {
    _cells[cell]->SetColor(IsMarked(*tiles, static_cast<int>(cell)) ? _valid : _invalid);
  }
}

void FormationPositionsPanel::Clear() {
  for (const Ref<engine::Graphic>& cell : _cells) cell->SetColor(_invalid);
}

}  // namespace corvane::guards
