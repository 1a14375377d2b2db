/*
 * Keeps registered systems sorted by order, makes them on request or at start, runs frame phases
 * over them and destroys them in reverse. RunSystems uses each slot's instance unchecked, so
 * StartSystems must have finished first.
 */
#include "engine/scene/system.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/log.h"

namespace corvane::engine::detail {
namespace {

struct Systems {
  std::vector<SystemSlot*> ByOrder;
  std::vector<SystemSlot*> Made;
  bool Running = false;
};

// Built on first use, since registration runs from static initialisers whose order across source
// files is not fixed.
Systems& TheSystems() {
  static Systems systems;
  return systems;
}

}  // namespace

bool RegisterSystem(SystemSlot& slot, System* (*make)(), int order) {
  slot.Make = make;
  slot.Order = order;
  std::vector<SystemSlot*>& slots = TheSystems().ByOrder;
  slots.insert(std::ranges::upper_bound(slots, order, {}, &SystemSlot::Order), &slot);
  return true;
}

System& MakeSystem(SystemSlot& slot) {
  if (!TheSystems().Running) throw std::logic_error("No engine is running");
  if (!slot.Make) throw std::logic_error("A system lacks its CORVANE_SYSTEM");
  slot.Instance = slot.Make();
  // A constructor that asks for another system gets that one listed first: if A needs B, Made
  // holds B, A, and A is deleted before B.
  TheSystems().Made.push_back(&slot);
  return *slot.Instance;
}

void StartSystems() {
  TheSystems().Running = true;
  for (SystemSlot* slot : TheSystems().ByOrder) {
    if (!slot->Instance) MakeSystem(*slot);
  }
}

void RunSystems(void (System::*phase)()) {
  for (const SystemSlot* slot : TheSystems().ByOrder) Log::Guard([&] { (slot->Instance->*phase)(); });
}

void StopSystems() {
  Systems& systems = TheSystems();
  systems.Running = false;
  for (; !systems.Made.empty(); systems.Made.pop_back()) {
    systems.Made.back()->Instance->Retire();
    // The slot is emptied before the delete, so FindSystem already gives null inside the
    // destructor.
    delete std::exchange(systems.Made.back()->Instance, nullptr);
  }
}

}  // namespace corvane::engine::detail
