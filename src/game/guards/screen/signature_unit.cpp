/*
 * Moves the squad, the equipment controller and the hangar to the same unit in one step.
 */
#include "game/guards/screen/signature_unit.h"

#include "core/signal_bus.h"
#include "game/guards/hangar/hangar_signals.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"

namespace corvane::guards {

void SelectSignatureUnit(int position, ISquadController& squads, IEquipmentController& equipment, SignalBus& bus) {
  const Shared<Squad> squad = squads.Squad();
  // With three units, 5 becomes 2 and -1 becomes 0; an empty squad also gives 0.
  position = std::max(0, std::min(position, static_cast<int>(squad->Units.size()) - 1));
  squad->SignatureUnitIndex = position;
  equipment.SetCurrentUnitIndex(position);
  // Both indexes are set before the signals, so that listeners read the new unit.
  bus.Fire<UpdateHangarGuardsSignal>();
  bus.Fire<UpdatePilotVisualsSignal>();
}

}  // namespace corvane::guards
