/*
 * Runs the calendar screen from load to dispose. OnLoad asks for a fetch where one is needed and
 * starts a routine that waits for the controller, populates the screen and then keeps checking
 * which featured day to show. Populate rebuilds the days, from which the strip's rows and the
 * featured copies are both drawn by index. Selections and collections come back from the cards: a
 * selection is applied here, while a collection goes to the controller and returns as an event.
 * The active flag keeps those events from touching the screen while it is away.
 */
#include "game/challenges/calendar/calendar_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "game/challenges/calendar/calendar_date_card.h"
#include "game/challenges/calendar/calendar_display_panel.h"
#include "game/challenges/calendar/i_calendar_controller.h"
#include "game/data/localization/localization_extension.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/layout/horizontal_recycling_list_view.h"
#include "game/ui/molecules/purchase_button_molecule.h"

namespace corvane::challenges {
namespace {

using engine::CanvasGroup;
using engine::Tween;

constexpr double UpdateSeconds = 0.1;
constexpr float DisplayFadeSeconds = 0.5f;
constexpr float IntroScrollSeconds = 1;
constexpr float CollectScrollSeconds = 0.1f;
constexpr float CrossFadeSeconds = 0.75f;
const engine::Template FeaturedCard("calendar/featured_card");

}  // namespace

CORVANE_COMPONENT(CalendarView);

void CalendarView::Describe(Fields<CalendarView>& f) {
  f.Base<BaseView>();
  f("strip", &CalendarView::_strip).Required();
  f("featuredDatesContent", &CalendarView::_featuredDatesContent).Required();
  f("rewardDisplay", &CalendarView::_rewardDisplay).Required();
  f("displayPanel", &CalendarView::_displayPanel).Required();
  f("daysLoggedInText", &CalendarView::_daysLoggedInText).Required();
  f("monthText", &CalendarView::_monthText).Required();
  f("getBattlePassContent", &CalendarView::_getBattlePassContent).Required();
  f("battlePassPurchasedContent", &CalendarView::_battlePassPurchasedContent).Required();
  f("buyButton", &CalendarView::_buyButton).Required();
  f.Operation("OnBuyBattlePassButtonClick", &CalendarView::OnBuyBattlePassButtonClick);
}

void CalendarView::Construct() {
  _strip->ItemCallback = {this, [this](engine::RecyclingListItem& item, int row) {
                            // The row is an index into _days, so the strip's row count must match
                            // that vector; at() throws for a row outside it.
                            const CalendarDay& day = _days.at(row);
                            dynamic_cast<CalendarDateCard&>(item).Initialize(this, day, false);
                          }};
  _calendar->OnGetCalendarRewardsReceived += {this, &CalendarView::OnFetched};
  _calendar->OnCollectCalendarRewardReceived += {this, &CalendarView::OnCollected};
  Bus().Subscribe(this, &CalendarView::OnProductPurchased);
  Bus().Subscribe(this, &CalendarView::OnProductNotPurchased);
}

void CalendarView::OnPrepare() {
  // The featured days' cards are made as the screen loads; their template is compiled while the screen before goes.
  FeaturedCard.Prepare();
}

void CalendarView::OnLoad(const app::ViewData&) {
  // The first look of a day may find what was fetched before midnight.
  if (!_calendar->IsInitialized() || !_calendar->CalendarViewedToday()) _calendar->GetCalendarRewards();
  // A routine left from an earlier load is stopped first, so that two never update the featured
  // card at once.
  _run.Stop();
  _run = StartRoutine(Run());
  Bus().Fire(ui::HeaderBackstepSignal{"Common/Calendar", {this, [this] { GoTo(app::States::Calendar); }}});
}

void CalendarView::OnDispose() {
  // From here on, fetched and collected events leave the cards alone until Run sets the flag
  // again.
  _isActive = false;
  _run.Stop();
  _buyButton->Sleep();
  // Each visit makes its featured cards anew and fills the strip again: they go while the screen is away.
  for (const FeaturedRewards& entry : std::exchange(_featured, {})) entry.Card->Node().Destroy();
  _currentlyFeatured.Reset();
  _strip->LetRowsGo();
}

Routine CalendarView::Run() {
  co_await WaitUntil([this] { return _calendar->IsInitialized(); });
  // Set only after the wait. A fetch that completes before this is ignored by OnFetched, and the
  // Populate below shows its data instead.
  _isActive = true;
  _calendar->SetCalendarViewedDate();
  Populate();
  _rewardDisplay->SetAlpha(0);
  Tween::Alpha(_rewardDisplay, 1, DisplayFadeSeconds);
  FadeIn();
  // The loop has no exit of its own and ends when _run is stopped. It polls because the wanted
  // featured day depends on how far the strip is scrolled.
  while (true) {
    UpdateFeatured();
    co_await Delay(UpdateSeconds);
  }
}

void CalendarView::OnFetched() {
  if (!_isActive) return;
  _calendar->SetCalendarViewedDate();
  Populate();
  UpdateFeatured();
}

void CalendarView::Populate() {
  const CalendarRewards::CalendarRewardsMonth& month = _calendar->CurrentMonth();
  // Month indices start at 0, while the terms start at 1: index 0 gives
  // "Interface/Calendar/Months/1".
  _monthText->SetTerm(fmt::format("Interface/Calendar/Months/{}", month.MonthIndex + 1));
  data::BindCount(*_daysLoggedInText, _calendar->DaysLoggedIn());
  UpdateBattlePass();

  // The old copies hold rows of the old _days, so they go before that vector is cleared and
  // refilled.
  for (const FeaturedRewards& entry : std::exchange(_featured, {})) entry.Card->Node().DestroyNow();
  _currentlyFeatured.Reset();
  _days.clear();
  for (const auto& day : month.DateRewards) {
    if (std::ranges::count(month.FeaturedDates, day->RewardIndex) > 0) {
      // The size before the day is added is the row it will get: with four days already in, the
      // copy belongs to row 4. The copy starts inactive until UpdateFeatured picks it.
      _featured.push_back(
          {static_cast<int>(_days.size()),
           engine::Instantiate<CalendarDateCard>(FeaturedCard, _featuredDatesContent, {.Active = false})});
    }
    // The pass flag is copied into the day, so a later change of it reaches the cards only through
    // another Populate. Collected flags are read through the shared rewards and need just a
    // refresh.
    _days.push_back({day, _calendar->HasBattlePass()});
  }
  _strip->SetRowCountInPlace(static_cast<int>(_days.size()));
  MoveToFirstCollectable();
}

// Initializes the strip's rows and the featured copies together, so that both show the same
// selection and collected state.
void CalendarView::RefreshCards() {
  _strip->Refresh(0, _strip->RowCount());
  for (const FeaturedRewards& entry : _featured) entry.Card->Initialize(this, _days.at(entry.Row), true);
}

void CalendarView::MoveToFirstCollectable() {
  if (_days.empty()) return;
  // The first choice is a day that can be collected now, then one with a reward still owed whether
  // or not it is valid, and last the first day.
  auto target = std::ranges::find_if(_days, [](const CalendarDay& day) { return day.CanCollect(); });
  if (target == _days.end()) target = std::ranges::find_if(_days, [](const CalendarDay& day) { return day.IsOwed(); });
  if (target == _days.end()) target = _days.begin();

  // The pass track is chosen only when the basic reward is collected and the pass one is owed;
  // with both owed, the basic one is selected.
  _currentVisual = {target->Rewards->RewardIndex, target->IsCollected(false) && target->IsOwed(true)};
  _displayPanel->DisplayReward(target->Reward(_currentVisual.IsPass), true);
  // Comes after _currentVisual is set, because the cards compare themselves with it for their
  // border.
  RefreshCards();
  _strip->ScrollToRow(static_cast<int>(target - _days.begin()), IntroScrollSeconds);
}

/// Shows the first featured day that lies beyond the strip's right edge.
void CalendarView::UpdateFeatured() {
  // No change is made during a cross-fade; a later pass of the loop picks up wherever the strip is
  // by then.
  if (_featured.empty() || _featuredTransition.IsRunning()) return;
  // The floor of 1 avoids dividing by zero while the content has no width.
  const float contentWidth = std::max(_strip->View().Content()->Size().x, 1.0f);
  // At position 0, with a viewport of 600 and content of 3000, the edge is 0.2. Of 31 days each
  // step is 1/30, so row 5 (about 0.17) is not beyond it and row 7 (about 0.23) is.
  const float rightEdge = _strip->NormalizedPosition() + _strip->ViewportWidth() / contentWidth;
  const float step = _days.size() > 1 ? 1 / static_cast<float>(_days.size() - 1) : 0;
  const auto ahead = std::ranges::find_if(
      _featured, [&](const FeaturedRewards& entry) { return static_cast<float>(entry.Row) * step >= rightEdge; });
  // Once no featured day lies ahead, the last one stays.
  const Ref<CalendarDateCard> wanted = (ahead != _featured.end() ? *ahead : _featured.back()).Card;
  if (wanted == _currentlyFeatured) return;

  const auto group = wanted->GetComponent<CanvasGroup>();
  // An earlier fade may have left this card at alpha 0 and without raycasts, so both are restored
  // before it is shown.
  group->SetAlpha(1);
  group->SetBlocksRaycasts(true);
  wanted->SetActive(true);
  const Ref<CalendarDateCard> previous = std::exchange(_currentlyFeatured, wanted);
  // The first card shown has nothing to replace and appears without a fade.
  if (!previous) return;
  const auto fading = previous->GetComponent<CanvasGroup>();
  fading->SetBlocksRaycasts(false);
  previous->Node().SetAsLastSibling();
  _featuredTransition =
      Tween::Alpha(fading, 0, CrossFadeSeconds).OnComplete({this, [previous] { previous->SetActive(false); }});
}

void CalendarView::Select(CalendarSelection place, const Shared<items::Reward>& reward) {
  _currentVisual = place;
  // The reference may be to a card's own reward, which RefreshCards assigns anew, so it is used
  // here and in the signal before the refresh.
  _displayPanel->DisplayReward(reward, false);
  Bus().Fire(CalendarRewardSelectedSignal{reward});
  RefreshCards();
}

void CalendarView::Collect(CalendarSelection place) {
  // Nothing changes on screen yet: the cards are refreshed in OnCollected, which follows only a
  // success.
  _calendar->CollectCalendarReward(place.RewardIndex, place.IsPass ? CalendarTracks::Pass : CalendarTracks::Basic);
}

void CalendarView::OnCollected(const CollectedCalendarReward& collected) {
  // Finds the day by its shared rewards object, so one from a month that Populate has since
  // replaced matches nothing and is ignored.
  const auto day = std::ranges::find(_days, collected.DateRewards, &CalendarDay::Rewards);
  if (!_isActive || day == _days.end()) return;
  RefreshCards();
  _strip->ScrollToRow(static_cast<int>(day - _days.begin()), CollectScrollSeconds);
}

void CalendarView::UpdateBattlePass() {
  _getBattlePassContent->SetActive(!_calendar->HasBattlePass());
  _battlePassPurchasedContent->SetActive(_calendar->HasBattlePass());
  const auto& products = _shop->AllGSProducts();
  // Without a pass product the id is empty and equals no product's id, so the button is hidden
  // below.
  const auto product =
      std::ranges::find_if(products, [id = PassProductId()](const auto& known) { return known->ProductID == id; });
  // The pass is offered as the shop offers it: not before the backend would sell it, and not once sold out.
  const bool onSale = product != products.end() && (*product)->IsVisible(Time::Now());
  const std::optional<economy::Cost> cost = onSale ? (*product)->Cost() : std::nullopt;
  _buyButton->SetActive(cost.has_value());
  if (!cost) return;
  _buyButton->SetCost(*cost);
  // Visible and purchasable are separate questions: the button can show its price and still not be
  // pressable.
  _buyButton->SetInteractable((*product)->IsPurchasable(Time::Now()));
}

std::optional<int> CalendarView::PassProductId() const {
  const auto& pass = _calendar->GetCurrentBattlePassDetails();
  return pass && pass->PurchaseDetails ? std::optional(pass->PurchaseDetails->ProductID) : std::nullopt;
}

void CalendarView::OnBuyBattlePassButtonClick() {
  const std::optional<int> productId = PassProductId();
  // The flag is raised only when there is a product to buy, and further presses do nothing until a
  // purchase signal lowers it.
  if (productId && !std::exchange(_isPurchasePending, true)) _shop->PurchaseProduct(*productId);
}

void CalendarView::OnProductPurchased(const economy::ProductPurchasedSignal& signal) {
  if (signal.ProductId == PassProductId()) _isPurchasePending = false;
}

void CalendarView::OnProductNotPurchased(const economy::ProductNotPurchasedSignal& signal) {
  // Logs only if a purchase was pending, and lowers the flag so that the button works again.
  if (std::exchange(_isPurchasePending, false)) Log::Error("BattlePass not purchased, data.StoreId {}", signal.StoreId);
}

}  // namespace corvane::challenges
