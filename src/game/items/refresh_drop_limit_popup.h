#pragma once

#include "engine/engine_fwd.h"
#include "game/data/data_fwd.h"
#include "game/items/refresh_drop_limit_popup_signal.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class LootDropTableService;

/// Sells a refill of a drop counter, and counts down to its next free gain. Either one closes it.
class RefreshDropLimitPopup final : public ui::BasePopup {
 public:
  using Signal = RefreshDropLimitPopupSignal;

  static void Describe(Fields<RefreshDropLimitPopup>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void ShowOffer();
  void RefreshLimit();
  void Finish(bool hasUses);
  void Report(bool hasUses, bool atOnce);

  Ref<LootDropTableService> _drops;
  Ref<data::UiAssetService> _assets;
  Ref<engine::Image> _energy;
  Ref<engine::LocalizedText> _refillsLeft;
  Ref<engine::SceneObject> _countdown;
  Ref<ui::LabelTimer> _timer;
  Ref<ui::PurchaseButtonMolecule> _buy;
  Signal _signal;

 public:
  using Services = engine::Injected<&RefreshDropLimitPopup::_drops, &RefreshDropLimitPopup::_assets>;
};

}  // namespace corvane::items
