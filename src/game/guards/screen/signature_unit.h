#pragma once
#include "core/core_fwd.h"

namespace corvane::guards {

class IEquipmentController;
class ISquadController;

/// Makes the unit at this list position, or the nearest one, the unit that is edited and that the hangar shows.
void SelectSignatureUnit(int position, ISquadController& squads, IEquipmentController& equipment, SignalBus& bus);

}  // namespace corvane::guards
