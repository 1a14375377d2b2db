#pragma once

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "game/battle/flow/formation/formation_grid.h"

namespace corvane::test {

/// A three by three grid a side, its tiles named a0 to a8 and d0 to d8.
inline Ref<battle::FormationGrid> MakeSmallGrid(engine::Parent parent = {}) {
  std::string tiles;
  for (int i = 0; i < 9; ++i) {
    tiles += fmt::format(R"(<Include template="battle/_tile" id="a{0}"/>)", i);
    tiles += fmt::format(R"(<Include template="battle/_tile" id="d{0}" opponent="true"/>)", i);
  }
  return engine::InstantiateText(fmt::format(R"(
      <FormationGrid attacker="a0 a1 a2 a3 a4 a5 a6 a7 a8" defender="d0 d1 d2 d3 d4 d5 d6 d7 d8">
        <Object id="virtualCameras" active="false">
          <VirtualCamera id="placementCamera"/><VirtualCamera id="overviewCamera" with="PlacementCameraControl"/>
        </Object>{}
      </FormationGrid>)",
                                             tiles),
                                 parent)
      ->GetComponent<battle::FormationGrid>();
}

}  // namespace corvane::test
