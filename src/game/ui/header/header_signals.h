#pragma once

#include <string>

#include "core/callback.h"
#include "core/codec_fwd.h"
#include "core/shared.h"

namespace corvane::ui {

/// What the header bar shows. It travels on the bus as `Shared<HeaderValues>`: `bus.Fire(Share(HeaderValues{...}))`.
/// The bar is there only while ShowHomeButton, ShowMenuBurger or ShowHelp is set.
///
/// In a template it is a list of "home menu help currencies settings player hidden temporary", or "all" for the first
/// six: `header="all"`, `header="menu currencies player"`.
struct HeaderValues {
  /// The button that leads to the lounge.
  bool ShowHomeButton = false;
  bool ShowMenuBurger = false;
  bool HideHeader = false;
  bool ShowHelp = false;
  bool ShowCurrencies = false;
  bool ShowSettings = false;
  /// The player's name and level or, away from the lounge, the back button with the last two steps.
  bool ShowPlayerInfo = false;
  /// Asks for the last record to be applied again.
  bool Reload = false;
  /// Replaces the current record for a while; the header puts that one into OriginalValues, to be fired afterwards.
  bool Temporary = false;
  Shared<HeaderValues> OriginalValues;
};

/// Adds a step to the header's path, or replaces the one of that name.
struct HeaderBackstepSignal {
  /// A term, or a plain text such as a team's name.
  std::string StateName;
  /// Runs when the player steps back *to* this entry.
  Callback<void()> BackstepAction;
};

/// Takes the last step off the path and, unless silent, runs the action of the one before.
struct HeaderBackstepClickSignal {
  bool IsSilent = false;
};

/// Cuts the path back to the lounge, and runs no action.
struct HeaderBackstepResetSignal {};

struct ToggleXPBarSignal {};

}  // namespace corvane::ui

template <>
struct corvane::Codec<corvane::ui::HeaderValues> {
  static void Read(ui::HeaderValues& values, const Json& json, ReadContext& context);
};
