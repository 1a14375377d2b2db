/*
 * Declares the controller that owns the player's salary state and refreshes it by timer. The read
 * accessors return references to its own members, which are emptied on logout and on a segment
 * switch, so a caller that needs the details for longer should copy the shared pointer. Requests
 * return at once, and their results arrive through the events of the interface.
 */
#pragma once

#include "core/owned.h"
#include "core/signal_bus.h"
#include "game/app/app_fwd.h"
#include "game/app/feature_unlocked_signal.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/backend_fwd.h"
#include "game/backend/modules/i_salary_module.h"
#include "game/economy/salary/i_salary_controller.h"
#include "game/ui/kelmar_timer.h"

namespace corvane::economy {

class SalaryService;

/// The service behind `ISalaryController`.
class SalaryController final : public Object, public ISalaryController {
 public:
  SalaryController(SignalBus& bus, backend::IGS_SalaryModule& module, backend::ICharacterController& character,
                   backend::ITransactionController& transactions, SalaryService& service,
                   app::IAnalyticsController& analytics);

  bool IsInitialized() const override;
  // Loading is never reported as being in progress; IsInitialized alone tells whether the data has
  // arrived.
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override;

  int CollectableClips() const override;
  const Shared<PlayerSalaryDetails>& RewardsDetails() const override { return _rewardsDetails; }
  const std::optional<SalaryDetailsResponsePayload>& SalaryDetails() const override { return _salaryDetails; }
  void ClaimSalary() override;
  void GetSalaryRewardTable() override;
  void GetSalaryRewardDetails(bool useCache) override;
  void CheckBalance() override;
  void Lock(int clips, int cost) override;

 private:
  // The timer's handler calls back into this object, so the timer is released when the object
  // retires.
  void OnRetired() override { _timer.Reset(); }
  Async<> OnFeatureUnlocked(app::FeatureUnlockedSignal signal);
  /// Asks for the details again without blocking input, when the filling clip is full.
  Async<> RefreshDetails();
  void OnSegmentSwitched();
  void OnLoggedOut();
  void OnDetails(Shared<GetSalaryDetailsResponse> answer);
  void OnDetailsFailed(const backend::GSError& error);
  void AnnounceDetails();
  void OnClaimed(Shared<ClaimSalaryResponse> answer);
  void SendFreeze(int clips, backend::ITransactionController::Permission permission);
  void OnFrozen();

  // These are plain references, so the services behind them must outlive the controller.
  SignalBus& _signalBus;
  backend::IGS_SalaryModule& _module;
  backend::ICharacterController& _character;
  backend::ITransactionController& _transactions;
  SalaryService& _service;
  app::IAnalyticsController& _analytics;
  /// Runs until the next clip is full.
  Owned<ui::KelmarTimer> _timer = MakeOwned<ui::KelmarTimer>();
  // Null until details arrive, and again after a logout or a segment switch. The clips inside are
  // shared with the salary screen, which updates their progress in place.
  Shared<PlayerSalaryDetails> _rewardsDetails;
  std::optional<SalaryDetailsResponsePayload> _salaryDetails;
};

}  // namespace corvane::economy
