#include "game/backend/account/gs_request_post_process.h"

#include "core/signal_bus.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/model/gs_response.h"

namespace corvane::backend {

GSRequestPostProcess::GSRequestPostProcess(SignalBus& signalBus, ITransactionController& transactions)
    : _transactions(transactions) {
  signalBus.Subscribe(this, &GSRequestPostProcess::OnProcessSignalReceived);
}

void GSRequestPostProcess::OnProcessSignalReceived(const Signal& signal) {
  _transactions.ProcessResponse(*signal.Response);
}

}  // namespace corvane::backend
