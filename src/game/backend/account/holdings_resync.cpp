/*
 * Turns lost answers into reloads of the wallet and the inventory. The signal handler only sets
 * _due and starts Run() if it is not already going; Run() repeats until a pass ends with _due
 * still false.
 */
#include "game/backend/account/holdings_resync.h"

#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/backend_signals.h"
#include "game/items/i_inventory_controller.h"
#include "platform/backend/backend_link.h"
#include "platform/platform_services.h"

namespace corvane::backend {

HoldingsResync::HoldingsResync(SignalBus& signalBus, ICharacterController& character,
                               items::IInventoryController& inventory, IAccountManagementController& account,
                               Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus),
      _character(character),
      _inventory(inventory),
      _account(account),
      _platform(std::move(platform)) {}

void HoldingsResync::Initialize() {
  _signalBus.Subscribe(this, &HoldingsResync::OnAnswerLost);
}

void HoldingsResync::OnAnswerLost(const AnswerLostSignal&) {
  // Set even while Run() is going: three losses during one pass lead to one more pass, not three.
  _due = true;
  if (!_running) Run().Forget();
}

Async<> HoldingsResync::Run() {
  _running = true;
  // Clears the flag even if a fetch throws. Left set, it would keep later losses from starting
  // Run() again.
  const ScopeExit done([this] { _running = false; });
  // A fetch whose own answer is lost makes it due again, by the same signal.
  while (std::exchange(_due, false)) {
    // After the caller has had the answer, whatever it was.
    co_await NextFrame();
    // Both are needed: the link can be signed in before the account is loaded.
    co_await WaitUntil([this] { return _platform->Link().IsAuthenticated() && _account.IsInitialized(); });
    co_await _character.CheckBalanceQuietly();
    co_await _inventory.ReloadQuietly();
  }
}

}  // namespace corvane::backend
