#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "game/items/items_fwd.h"
#include "game/quests/screens/auto_win_popup_signal.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/ui_fwd.h"

namespace corvane::quests {

/// Lets the player choose how many automatic wins to spend. With a single use left it answers unseen, and with none it
/// offers a refill instead.
class AutoWinPopup final : public ui::BasePopup {
 public:
  using Signal = AutoWinPopupSignal;

  static void Describe(Fields<AutoWinPopup>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void Dismiss() override { Answer(0); }
  void Accept();
  void Answer(int count);
  void OfferRefill();
  void Refresh();
  Async<> RefreshAfterGain();
  void OnSliderChanged();
  std::string Emoji() const;

  Ref<items::ILootDropTableService> _loot;
  Ref<SignalBus> _bus;
  Ref<engine::Slider> _slider;
  Ref<engine::Label> _countIcon;
  Ref<engine::Label> _buttonCount;
  Ref<engine::LocalizedText> _drops;
  Ref<engine::LocalizedText> _refills;
  Ref<engine::LocalizedText> _refillEnergy;
  Ref<ui::LabelTimer> _timer;
  Signal _signal;

 public:
  using Services = engine::Injected<&AutoWinPopup::_loot, &AutoWinPopup::_bus>;
};

}  // namespace corvane::quests
