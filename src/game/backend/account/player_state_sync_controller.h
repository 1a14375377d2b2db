#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "game/data/data_fwd.h"

namespace corvane::backend {

class IAccountManagementController;
class ICharacterController;
class IGS_PlayerModule;

class IPlayerStateSyncController {
 public:
  virtual ~IPlayerStateSyncController() = default;
  /// Does nothing while a sync runs, or before the account is loaded.
  virtual void Sync() = 0;
};

/// Brings the player's state up to date after the daily reset. A service.
///
/// The answer is handed on in its order: fired as `Shared<SyncPlayerStateResponse>` for the tasks, then the synced
/// collections' versions, then `CalendarChallengeStateSynced` for the calendar challenges, then the feature settings.
class PlayerStateSyncController final : public Object, public IPlayerStateSyncController, public IInitializable {
 public:
  PlayerStateSyncController(SignalBus& signalBus, IGS_PlayerModule& playerModule, ICharacterController& character,
                            IAccountManagementController& account, data::ICloudSyncController& cloudSync);

  void Initialize() override;
  void Sync() override;

 private:
  Async<> SyncAsync();

  SignalBus& _signalBus;
  IGS_PlayerModule& _playerModule;
  ICharacterController& _character;
  IAccountManagementController& _account;
  data::ICloudSyncController& _cloudSync;
  bool _syncing = false;
};

}  // namespace corvane::backend
