#pragma once

#include "game/items/item_popup_signals.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

/// A look at one item, as from a list of rewards.
class ItemShortInfoPopup final : public ui::BasePopup {
 public:
  using Signal = ItemShortInfoPopupSignal;

  static void Describe(Fields<ItemShortInfoPopup>& f);

  void Show(Signal signal);

 private:
  Ref<ui::ItemPreview> _preview;
};

}  // namespace corvane::items
