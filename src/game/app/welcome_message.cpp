/*
 * Compares the version number in the localized texts with the stored one, and fires the notice
 * only for a higher number.
 */
#include "game/app/welcome_message.h"

#include "core/text.h"
#include "engine/text/localization.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::app {

WelcomeMessage::WelcomeMessage(SignalBus& signalBus, Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus), _platform(std::move(platform)) {}

bool WelcomeMessage::TryShow(Callback<void()> showNext) {
  const int version = ParseInt(engine::Localize("Notices/InitialPopupVersion")).value_or(0);
  // With 3 stored and 4 in the texts the notice is shown and 4 is stored; after a restart 4 >= 4
  // returns false, and `showNext` is not called.
  if (_wasShown || _platform->Preferences.GetInt(ShownVersionKey) >= version) return false;
  _signalBus.Fire(ui::NoticePopupSignal::OneButton("Notices/InitialPopupHeadline", "Notices/InitialPopupMessage", {},
                                                   std::move(showNext)));
  _platform->Preferences.SetInt(ShownVersionKey, version);
  _wasShown = true;
  return true;
}

}  // namespace corvane::app
