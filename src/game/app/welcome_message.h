#pragma once

#include "core/shared.h"
#include "core/signal_bus.h"
#include "game/app/lounge_popup.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

/// The lounge's welcome notice: shown once for each version of its text, and at most once between restarts. A service.
class WelcomeMessage final : public Object, public ILoungePopup {
 public:
  /// The preference that holds the version last shown.
  static constexpr std::string_view ShownVersionKey = "popup_trigger";

  WelcomeMessage(SignalBus& signalBus, Shared<platform::PlatformServices> platform);

  LoungePopupKind Kind() const override { return LoungePopupKind::WelcomeMessage; }
  bool TryShow(Callback<void()> showNext) override;

 private:
  SignalBus& _signalBus;
  Shared<platform::PlatformServices> _platform;
  bool _wasShown = false;
};

}  // namespace corvane::app
