/*
 * Names the flags of HeaderValues for the field system, which lets a component such as
 * ChangeHeader take a whole set of them as its one `header` field.
 */
#include "game/ui/header_values.h"

#include "core/fields.h"

namespace corvane::ui {

void HeaderValues::Describe(Fields<HeaderValues>& f) {
  f("showHomeButton", &HeaderValues::ShowHomeButton);
  f("showMenuBurger", &HeaderValues::ShowMenuBurger);
  f("hideHeader", &HeaderValues::HideHeader);
  f("showHelp", &HeaderValues::ShowHelp);
  f("showCurrencies", &HeaderValues::ShowCurrencies);
  f("showSettings", &HeaderValues::ShowSettings);
  f("showPlayerInfo", &HeaderValues::ShowPlayerInfo);
  f("reload", &HeaderValues::Reload);
  f("temporary", &HeaderValues::Temporary);
}

}  // namespace corvane::ui
