#pragma once

namespace corvane::guards {

/// Asks the hangar to look again at which guard the signature unit has.
struct UpdateHangarGuardsSignal {};

/// Asks the pilot portraits to look again at who sits in the units.
struct UpdatePilotVisualsSignal {};

}  // namespace corvane::guards
