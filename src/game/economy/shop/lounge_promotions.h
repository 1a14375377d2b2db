#pragma once

#include "core/async.h"
#include "core/dependency.h"
#include "core/signal_bus.h"
#include "game/app/lounge_popup.h"
#include "game/app/view_signals.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::economy {

class IShopController;

/// The shop's turn among the lounge's popups. It tries five times in a run, and after a purchase not again until the
/// next visit. A service.
class LoungePromotions final : public Object, public app::ILoungePopup {
 public:
  LoungePromotions(SignalBus& bus, IShopController& shop, Lazy<tutorial::IFTUEController> tutorial);

  app::LoungePopupKind Kind() const override { return app::LoungePopupKind::ShopPromotion; }
  bool TryShow(Callback<void()> showNext) override;

 private:
  static constexpr int AttemptsInARun = 5;

  Async<> OnClosed(bool bought, Callback<void()> showNext);
  void OnChangeView(const app::ChangeViewSignal& signal);

  IShopController& _shop;
  Lazy<tutorial::IFTUEController> _tutorial;
  int _remainingShopPopupCount = AttemptsInARun;
  bool _skipUntilNextLoungeVisit = false;
};

}  // namespace corvane::economy
