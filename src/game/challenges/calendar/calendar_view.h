/*
 * Declares the calendar screen and the state that its routine, its cards and the controller's
 * events share. The days are the base: the strip's rows and the featured entries refer to them by
 * position, so they are rebuilt together. The cards call the public part, reading the current
 * selection and sending back selections and collections.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/engine_fwd.h"
#include "game/app/base_view.h"
#include "game/challenges/calendar/calendar_day.h"
#include "game/economy/economy_fwd.h"
#include "game/economy/model/shop_signals.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class CalendarDateCard;
class CalendarDisplayPanel;
class ICalendarController;

/// The login calendar's screen: a strip of the month's days, the next featured day beside it, the selected reward and
/// the offer of the pass.
class CalendarView final : public app::BaseView {
 public:
  static void Describe(Fields<CalendarView>& f);
  void Construct();

  CalendarSelection CurrentVisual() const { return _currentVisual; }
  // The place and the reward must belong together, as the place marks the cards while the reward
  // fills the large preview.
  void Select(CalendarSelection place, const Shared<items::Reward>& reward);
  void Collect(CalendarSelection place);

 private:
  struct FeaturedRewards {
    // The day's index in _days, valid until the next Populate.
    int Row = 0;
    Ref<CalendarDateCard> Card;
  };

  void OnPrepare() override;
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  Routine Run();

  void Populate();
  void RefreshCards();
  void MoveToFirstCollectable();
  void UpdateFeatured();
  void OnFetched();
  void OnCollected(const CollectedCalendarReward& collected);

  void UpdateBattlePass();
  std::optional<int> PassProductId() const;
  void OnBuyBattlePassButtonClick();
  void OnProductPurchased(const economy::ProductPurchasedSignal& signal);
  void OnProductNotPurchased(const economy::ProductNotPurchasedSignal& signal);

  Ref<ICalendarController> _calendar;
  Ref<economy::IShopController> _shop;

  Ref<ui::HorizontalRecyclingListView> _strip;
  Ref<engine::SceneObject> _featuredDatesContent;
  Ref<engine::CanvasGroup> _rewardDisplay;
  Ref<CalendarDisplayPanel> _displayPanel;
  Ref<engine::LocalizedText> _daysLoggedInText;
  Ref<engine::LocalizedText> _monthText;
  Ref<engine::SceneObject> _getBattlePassContent;
  Ref<engine::SceneObject> _battlePassPurchasedContent;
  Ref<ui::PurchaseButtonMolecule> _buyButton;

  std::vector<CalendarDay> _days;
  // In the order of the days, which lets the search for the next one ahead stop at the first
  // match.
  std::vector<FeaturedRewards> _featured;
  // Null until the first card is shown, and again after each rebuild.
  Ref<CalendarDateCard> _currentlyFeatured;
  engine::Tween _featuredTransition;
  // Starts at index -1, which stands for no day.
  CalendarSelection _currentVisual;
  RoutineHandle _run;
  /// From the intro until the screen is left.
  bool _isActive = false;
  // Up from the press of the buy button until a signal ends the purchase, to keep a second press
  // from starting another.
  bool _isPurchasePending = false;

 public:
  using Services = engine::Injected<&CalendarView::_calendar, &CalendarView::_shop>;
};

}  // namespace corvane::challenges
