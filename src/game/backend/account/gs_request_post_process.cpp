/*
 * Passes each PostProcessSignal's response through the drop table and transaction services. Two
 * response types get a drop table step of their own first; then the transactions and the general
 * drop table step run for every response, in that order.
 */
#include "game/backend/account/gs_request_post_process.h"

#include "core/signal_bus.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/items/i_loot_drop_table_service.h"

namespace corvane::backend {

GSRequestPostProcess::GSRequestPostProcess(SignalBus& signalBus, ITransactionController& transactions,
                                           items::ILootDropTableService& drops)
    : _transactions(transactions), _drops(drops) {
  signalBus.Subscribe(this, &GSRequestPostProcess::OnProcessSignalReceived);
}

void GSRequestPostProcess::OnProcessSignalReceived(const Signal& signal) {
  // For a response of another type As() gives nothing, and the step is skipped.
  if (const auto loaded = signal.Response.As<GetCharacterDataResponse>())
    _drops.ProcessDropTableDetailsInitial(*loaded);
  if (const auto synced = signal.Response.As<SyncPlayerStateResponse>()) _drops.ProcessDropTableDetailsSync(*synced);
  // Dereferenced unchecked, so the signal must carry a response.
  _transactions.ProcessResponse(*signal.Response);
  _drops.ProcessDropTableDetails(*signal.Response);
}

}  // namespace corvane::backend
