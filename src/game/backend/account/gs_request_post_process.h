#pragma once

#include "core/core_fwd.h"
#include "core/object.h"
#include "game/backend/backend_signals.h"
#include "game/items/items_fwd.h"

namespace corvane::backend {

class ITransactionController;

/// Hands every answer's record to the services that apply its shared payloads. A service.
class GSRequestPostProcess final : public Object {
 public:
  using Signal = PostProcessSignal;

  GSRequestPostProcess(SignalBus& signalBus, ITransactionController& transactions, items::ILootDropTableService& drops);

 private:
  void OnProcessSignalReceived(const Signal& signal);

  ITransactionController& _transactions;
  items::ILootDropTableService& _drops;
};

}  // namespace corvane::backend
