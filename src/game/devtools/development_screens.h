#pragma once

#include <array>
#include <string_view>

#include "game/app/model/states.h"

namespace corvane::devtools {

/// A screen that the debug panel opens directly, for a look at it out of turn: before the player's route leads there,
/// or without the answer that would lead there.
struct DevelopmentScreen {
  std::string_view Name;
  /// Shown by asking for this state, when it has a screen.
  app::States State = app::States::None;
  /// Else laid over the current screen, when this template exists.
  std::string_view Overlay;
  /// Else loaded beside the game, when this scene exists.
  std::string_view Scene;
};

/// Every screen that the debug panel can open. It offers those that the build holds.
inline constexpr std::array DevelopmentScreens{
    DevelopmentScreen{"Top 25", app::States::Top25, ""},
    DevelopmentScreen{"Update client", app::States::UpdateClient, ""},
    DevelopmentScreen{"Update packages", app::States::UpdatePackages, ""},
    DevelopmentScreen{"Chat test", app::States::None, "", "DevChat"},
};

}  // namespace corvane::devtools
