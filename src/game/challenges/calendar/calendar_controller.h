/*
 * Declares the service behind the login calendar, which joins the calendar's data, its start-up
 * fetch and its turn among the lounge's popups in one object. The getters only read what the last
 * successful fetch left, so they are cheap but can be empty before it.
 */
#pragma once

#include <string>

#include "core/owned.h"
#include "core/signal_bus.h"
#include "game/app/i_feature_controller.h"
#include "game/app/lounge_popup.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/modules/i_calendar_module.h"
#include "game/challenges/calendar/i_calendar_controller.h"
#include "game/economy/model/shop_signals.h"
#include "game/ui/kelmar_timer.h"
#include "platform/platform_fwd.h"

namespace corvane::challenges {

/// A service. It fetches again at each new day, at the month's end and when the pass is bought, and has the lounge
/// open the calendar once a day.
class CalendarController final : public Object, public ICalendarController, public app::ILoungePopup {
 public:
  // Subscribes to its signals at once, but sends no request. The services passed by reference must
  // outlive this object.
  CalendarController(SignalBus& bus, backend::IGS_CalendarModule& module, backend::ITransactionController& transactions,
                     backend::ICharacterController& character, app::IFeatureController& features,
                     Shared<platform::PlatformServices> platform);

  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  // Refers to the member that each successful fetch overwrites, so days should be looked up again
  // after a fetch.
  const CalendarRewards::CalendarRewardsMonth& CurrentMonth() const override { return _currentMonth; }
  const std::optional<backend::BattlePassDetails>& GetCurrentBattlePassDetails() const override { return _pass; }
  // False both when no pass was delivered and when the player does not own the delivered one.
  bool HasBattlePass() const override { return _pass && _pass->HasBattlePass; }
  int CollectableRewardsCount() const override;
  int DaysLoggedIn() const override;
  bool CalendarViewedToday() const override;
  void SetCalendarViewedDate() override;
  void GetCalendarRewards() override;
  void CollectCalendarReward(int rewardIndex, std::string_view rewardType) override;

  app::LoungePopupKind Kind() const override { return app::LoungePopupKind::LoginCalendar; }
  bool TryShow(Callback<void()> showNext) override;

 private:
  void OnFetched(Shared<GetCalendarRewardsResponse> response);
  void OnFetchFailed(backend::GSError error);
  // Runs only after an answer without an error message.
  void OnCollected(int rewardIndex, const std::string& rewardType);
  void OnMonthReset();
  void OnProductPurchased(const economy::ProductPurchasedSignal& signal);

  SignalBus& _bus;
  backend::IGS_CalendarModule& _module;
  backend::ITransactionController& _transactions;
  backend::ICharacterController& _character;
  app::IFeatureController& _features;
  Shared<platform::PlatformServices> _platform;

  // Runs down to the month's reset and is set again by each fetch that brings a month.
  Owned<ui::KelmarTimer> _timer = MakeOwned<ui::KelmarTimer>();
  CalendarRewards::CalendarRewardsMonth _currentMonth;
  // Holds only a pass of `CalendarPassType`; empty when the last answer had none.
  std::optional<backend::BattlePassDetails> _pass;
  // Set at the month's end, and cleared by the next `TryShow` that finds the calendar fetched and
  // active.
  bool _showCalendarAfterUpdate = false;
  // False again while `InitializeAsync` runs and after any failed fetch.
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::challenges
