#pragma once

#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::challenges {

/// Asks before sparks are spent on a daily task, and lets the player turn the question off.
class DailiesAutoCompleteConfirmationPopup final : public ui::BasePopup {
 public:
  struct Signal {
    int Cost = 0;
    Callback<void()> OnConfirm;
  };

  static void Describe(Fields<DailiesAutoCompleteConfirmationPopup>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void Confirm();
  void SetDoNotShowAutoCompleteConfirm(bool doNotShow);

  Ref<app::ISettingsController> _settings;
  Ref<engine::Label> _autoCompletePriceText;
  Callback<void()> _onConfirm;

 public:
  using Services = engine::Injected<&DailiesAutoCompleteConfirmationPopup::_settings>;
};

}  // namespace corvane::challenges
