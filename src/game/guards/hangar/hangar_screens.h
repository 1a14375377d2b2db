#pragma once

#include "game/app/model/states.h"

namespace corvane::guards {

/// The screens that share the hangar's close view of the guard and its pilot.
constexpr bool IsEquipmentScreen(app::States state) {
  return state == app::States::Collection || state == app::States::Guard || state == app::States::Item ||
         state == app::States::Hangar;
}

}  // namespace corvane::guards
