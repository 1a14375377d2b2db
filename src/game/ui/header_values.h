#pragma once

#include "core/fields_fwd.h"

namespace corvane::ui {

/// Which parts of the header a screen shows. Fired as a signal, by value.
/// The bar is there only while ShowHomeButton, ShowMenuBurger or ShowHelp is set.
struct HeaderValues {
  static void Describe(Fields<HeaderValues>& f);

  bool ShowHomeButton = false;
  bool ShowMenuBurger = false;
  bool HideHeader = false;
  bool ShowHelp = false;
  bool ShowCurrencies = false;
  bool ShowSettings = false;
  bool ShowPlayerInfo = false;
  /// Asks for the last applied values again.
  bool Reload = false;
  /// Replaces the current values until a `HeaderRestoreSignal`.
  bool Temporary = false;
};

}  // namespace corvane::ui
