#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/battle/flow/model/grid_info.h"

namespace corvane::guards {

/// A 3 x 3 picture of the formation grid that marks where the pilot of the unit on show may stand.
class FormationPositionsPanel final : public engine::Component {
 public:
  static void Describe(Fields<FormationPositionsPanel>& f);

  /// None changes nothing.
  void SetPilotPositions(const std::vector<battle::TileInfo>* tiles);
  /// Marks no cell, for a unit without a pilot.
  void Clear();

  /// The cell of a tile: column × 3 + row.
  static bool IsMarked(const std::vector<battle::TileInfo>& tiles, int cell);

 private:
  /// In cell order.
  std::vector<Ref<engine::Graphic>> _cells;
  engine::Color _valid;
  engine::Color _invalid;
};

}  // namespace corvane::guards
