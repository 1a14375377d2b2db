#pragma once

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "game/items/screen/item_transfer_popup_signal.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::items {

class ItemHeading;
class ItemTransferPopupManager;

/// The quantity popup of the dismantle mode.
class ItemTransferPopup final : public ui::BasePopup {
 public:
  using Signal = ItemTransferPopupSignal;
  using Manager = ItemTransferPopupManager;

  static void Describe(Fields<ItemTransferPopup>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void OnClosed() override { _onResult(_result); }
  void OnSliderChanged();
  void Step(int pieces);
  void SetMin();
  void SetMax();
  void ConfirmClicked();
  void ConfirmMax();

  Ref<ItemHeading> _stack;
  Ref<engine::Slider> _slider;
  Ref<engine::LocalizedText> _stackAmount;
  Ref<engine::LocalizedText> _currentAmount;
  Callback<void(int)> _onResult;
  int _result = 0;
};

/// Opens the popup for each of its signals in turn. A single piece needs no counting: it is answered one frame later
/// without the popup.
class ItemTransferPopupManager final : public ui::PopupQueue {
 public:
  ItemTransferPopupManager(engine::Template source, Container& container, SignalBus& bus);

 private:
  void OnSignalReceived(const ItemTransferPopupSignal& signal);
  Async<> AnswerOnePiece(Callback<void(int)> onResult);
};

}  // namespace corvane::items
