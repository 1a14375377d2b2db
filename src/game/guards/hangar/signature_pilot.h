#pragma once

#include "game/guards/i_squad_controller.h"

namespace corvane::guards {

/// Empty without a signature unit, or when that has no pilot.
inline Unit::Slot SignaturePilot(const ISquadController& squads) {
  const Shared<Unit> unit = squads.Squad()->SignatureUnit();
  return unit ? unit->Pilot : std::nullopt;
}

}  // namespace corvane::guards
