// The guards area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::guards {

struct GuardTableRow;
class IArenaHangar;
class IEquipmentController;
class IGuardLoadingService;
class ISquadController;
struct Squad;
struct SquadChangedSignal;
struct Unit;

}  // namespace corvane::guards
