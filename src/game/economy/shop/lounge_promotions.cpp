/*
 * Gives the shop its turn among the lounge's popups: TryShow asks the shop for a promotion, and
 * OnClosed passes the turn on once the popup closes. A purchase blocks further turns until
 * OnChangeView sees the lounge entered with no tutorial in progress.
 */
#include "game/economy/shop/lounge_promotions.h"

#include "core/waits.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/rewards/reward_popup.h"

namespace corvane::economy {
namespace {

/// Time for the purchase's reward popup to open.
constexpr int FramesBeforeRewards = 10;

}  // namespace

LoungePromotions::LoungePromotions(SignalBus& bus, IShopController& shop, Lazy<tutorial::IFTUEController> tutorial)
    : _shop(shop), _tutorial(std::move(tutorial)) {
  bus.Subscribe(this, &LoungePromotions::OnChangeView);
}

bool LoungePromotions::TryShow(Callback<void()> showNext) {
  if (_skipUntilNextLoungeVisit || _shop.IsInitializing() || _remainingShopPopupCount < 1) return false;
  // Spent before the shop answers, so a turn with nothing to promote uses up an attempt too.
  --_remainingShopPopupCount;
  return _shop.ShowPopupProduct({this, [this, showNext](bool bought) { OnClosed(bought, showNext).Forget(); }});
}

Async<> LoungePromotions::OnClosed(bool bought, Callback<void()> showNext) {
  if (bought) {
    _skipUntilNextLoungeVisit = true;
    // Without this delay the reward popup might not be on yet, and the wait below would end at
    // once.
    co_await DelayFrames(FramesBeforeRewards);
    co_await WaitWhile(&ui::RewardPopup::IsOn);
  }
  showNext();
}

void LoungePromotions::OnChangeView(const app::ChangeViewSignal& signal) {
  if (signal.State == app::States::Lounge && !_tutorial->TutorialIsInProgress()) _skipUntilNextLoungeVisit = false;
}

}  // namespace corvane::economy
