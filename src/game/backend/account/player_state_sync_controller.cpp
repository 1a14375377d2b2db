#include "game/backend/account/player_state_sync_controller.h"

#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_player_module.h"
#include "game/backend/script_messages.h"
#include "game/data/sync/i_cloud_sync_controller.h"

namespace corvane::backend {
namespace {

constexpr Logger SyncLog("PlayerStateSyncController: ");

}  // namespace

PlayerStateSyncController::PlayerStateSyncController(SignalBus& signalBus, IGS_PlayerModule& playerModule,
                                                     ICharacterController& character,
                                                     IAccountManagementController& account,
                                                     data::ICloudSyncController& cloudSync)
    : _signalBus(signalBus),
      _playerModule(playerModule),
      _character(character),
      _account(account),
      _cloudSync(cloudSync) {}

void PlayerStateSyncController::Initialize() {
  ScriptMessage_instanceResetTime::Listener() += {this, &PlayerStateSyncController::Sync};
  _character.OnInstanceReset += {this, &PlayerStateSyncController::Sync};
}

void PlayerStateSyncController::Sync() {
  if (!_syncing && _account.IsInitialized()) SyncAsync().Forget();
}

Async<> PlayerStateSyncController::SyncAsync() {
  _syncing = true;
  const ScopeExit done([this] { _syncing = false; });
  const auto answer = co_await _playerModule.SyncPlayerState();
  if (answer.Error) {
    SyncLog.Error("{}", answer.Error->Code);
    co_return;
  }
  const Shared<SyncPlayerStateResponse>& state = answer.Data;
  if (!state) {
    SyncLog.Error("OnSyncPlayerStateResponseReceived response null");
    co_return;
  }
  _character.SetSecondsToInstanceReset(state->SecondsToInstanceReset);
  _character.SyncCharacterData(state->CharacterData);
  _signalBus.Fire(state);
  if (state->MetaList) _cloudSync.SyncLogList(*state->MetaList).Forget();
  _signalBus.Fire(CalendarChallengeStateSynced{state->CalendarChallengeDetails});
  if (state->FeatureSettings) _signalBus.Fire(*state->FeatureSettings);
}

}  // namespace corvane::backend
