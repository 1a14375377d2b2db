#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/items/items_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

class IAccountManagementController;
class ICharacterController;
struct AnswerLostSignal;

/// Fetches the wallet and the inventory anew after an answer was lost, since the backend may have changed them without
/// the game hearing of it. Once signed in again; losses in a row are caught up by one fetch, and a lost fetch is
/// tried again. A service.
class HoldingsResync final : public Object, public IInitializable {
 public:
  HoldingsResync(SignalBus& signalBus, ICharacterController& character, items::IInventoryController& inventory,
                 IAccountManagementController& account, Shared<platform::PlatformServices> platform);

  void Initialize() override;

 private:
  void OnAnswerLost(const AnswerLostSignal& signal);
  Async<> Run();

  SignalBus& _signalBus;
  ICharacterController& _character;
  items::IInventoryController& _inventory;
  IAccountManagementController& _account;
  Shared<platform::PlatformServices> _platform;
  bool _due = false;
  bool _running = false;
};

}  // namespace corvane::backend
