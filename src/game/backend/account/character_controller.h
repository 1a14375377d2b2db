/*
 * Holds the current character in one value, _character, and serves it to the rest of the game
 * through ICharacterController. The short getters read that value directly, so a change to it
 * shows at the next call. Two flags, _hasCharacter and _isFetching, carry the load state that
 * IsInitialized() and IsInitializing() report. Getters that return a reference to character data
 * point into _character, so a caller sees later changes through it and must not keep it beyond the
 * controller's life.
 */
#pragma once

#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/owned.h"
#include "engine/text/localization.h"
#include "game/app/i_gs_initialize.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/gs_error.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/ui/ui_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

class IGS_CommonModule;
class IGS_PlayerModule;
// Levels() returns this type by value. A forward declaration is enough to declare that, but code
// that defines or calls Levels() needs the full type.
class LevelTable;
struct GetCharacterDataResponse;
struct PlayerAccount;

/// A service. It also answers the {[PLAYER_...]} parameters of texts and, as the last provider, blanks unknown ones.
/// The account's load waits for its character record: without it the inventory and the squad stay empty.
class CharacterController final : public Object,
                                  public ICharacterController,
                                  public app::IGSInitialize,
                                  public engine::IParameterProvider,
                                  public IInitializable,
                                  public IDisposable {
 public:
  CharacterController(SignalBus& signalBus, IGS_PlayerModule& playerModule, IGS_CommonModule& commonModule,
                      data::ICloudSyncController& cloudSync, Shared<platform::PlatformServices> platform);

  void Initialize() override;
  void Dispose() override;
  std::optional<std::string> GetParameterValue(std::string_view name) override;

  bool IsInitialized() const override { return _hasCharacter; }
  bool IsInitializing() const override { return _isFetching; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  std::string Id() const override;
  const std::string& Name() const override { return _character.Name; }
  std::string NameWithoutNumber() const override;
  int PilotId() const override { return _character.PilotId; }
  int GuardId() const override { return _character.GuardId; }
  float AvgStarRating() const override { return _character.AvgStarRating; }
  const std::optional<social::Team>& Team() const override { return _character.Team; }
  const std::string& ActiveInstance() const override { return _character.ActiveInstance; }
  std::int64_t CreatedDate() const override { return _character.CreatedDate; }
  std::int64_t LastPlayDate() const override { return _character.LastPlayDate; }
  int Level() const override { return static_cast<int>(_character.Level); }
  int MaxLevel() const override { return _character.MaxLevel; }
  // Counts from the start of the current level, not from zero: with 1250 in _character and
  // LastLevelRequiredXp() at 1000, this gives 250.
  std::int64_t Xp() const override { return _character.Xp() - LastLevelRequiredXp(); }
  std::int64_t LastLevelRequiredXp() const override;
  std::int64_t NextLevelRequiredXp() const override;
  std::int64_t PreviousLevelXpRange() const override;
  // A negative stored rank is reported as 0: -1 reads as 0, while 7 stays 7. The clamp applies on
  // reading only; SetRank() hands its value on unchanged.
  int Rank() const override { return std::max(_character.Rank, 0); }
  void SetRank(int rank) override { _character.UpdateRank(rank); }
  challenges::Position LeaderboardPostion() const override;
  const std::optional<challenges::LeaderboardHistory>& LeaderboardHistory() const override {
    return _character.LeaderboardHistory;
  }
  const GSBalance& Balances() const override { return _character.Balances; }
  const items::DropCounters& DropCounters() const override { return _character.DropCounters; }
  void AddDropCounter(const std::string& table, Shared<items::DropCounter> counter) override {
    _character.DropCounters[table] = std::move(counter);
  }
  int ClipsTotal() const override { return _character.ClipsTotal; }
  int MaxUnitPerSquad() const override { return _character.MaxUnitPerSquad; }
  int AvailableSquadsCount() const override { return _character.AvailableSquadsCount; }
  std::int64_t SecondsToInstanceReset() const override { return _secondsToInstanceReset; }
  void SetSecondsToInstanceReset(std::int64_t seconds) override;

  void CheckBalance() override;
  // Can be awaited, so a caller can order work after it: HoldingsResync::Run() starts the
  // inventory reload only once this has finished.
  Async<> CheckBalanceQuietly() override;
  Async<> UpdateAsync() override;
  void SyncCharacterData(const Shared<CharacterData>& data) override;
  void SetLevelUp(const CharacterLevelingMessagePayload& payload) override;
  bool CheckName(const std::string& name) override;
  void SetCharacterName(const std::string& name, Callback<void(bool)> completed) override;
  void CreateCharacter(const std::string& name, const std::string& instance) override;
  void UpdateTeam(const std::optional<social::NewTeamDetails>& details) override { _character.Update(details); }
  // Creates a default team when there is none, so the call alone makes Team() non-empty. To find
  // out whether a team exists, ask Team() instead. The reference points into the optional and dies
  // when that is reset.
  social::Team& EditTeam() override { return _character.Team ? *_character.Team : _character.Team.emplace(); }

 private:
  LevelTable Levels() const;
  std::string ParameterText(std::string_view name) const;
  void TakeName(const SetPlayerNameResponse& response);
  // Name, error and callback are taken by value because the work may outlast the call: a reference
  // parameter could dangle once the coroutine has suspended and its caller has returned.
  Async<> OnNameFailed(std::string name, GSError error, Callback<void(bool)> completed);

  // The parameter is what IAccountManagementController fires on each account load, so this has to
  // cope with being called again for a later load.
  void OnAccountReceived(const Shared<PlayerAccount>& account);
  void ApplyOverview();
  void ApplyCharacter(const GetCharacterDataResponse& response);
  void OnBalanceTransaction(const economy::BalanceTransactionSignal& signal);
  void AnnounceBalance();
  void OnSquadChanged(const guards::SquadChangedSignal& signal);
  void OnTimerUpdated(const std::string& text, int seconds, bool completed);
  void OnTimerComplete();
  /// The backend has made another of the account's characters the active one.
  void SwitchSegment(const std::string& instance);
  void OnLogout();

  // The controller does not own these four services, so they must outlive it. _platform is shared
  // and is kept alive by its own count.
  SignalBus& _signalBus;
  IGS_PlayerModule& _playerModule;
  IGS_CommonModule& _commonModule;
  data::ICloudSyncController& _cloudSync;
  Shared<platform::PlatformServices> _platform;
  Owned<ui::KelmarTimer> _timer;

  // Held by value, so the getters answer even before a record has come, with default contents.
  // Check IsInitialized() before relying on them.
  Character _character;
  Shared<PlayerAccount> _account;
  /// The account's overview is as new as the character record only for the first load after it.
  bool _overviewIsCurrent = false;
  // Starts at 0, so a 0 from SecondsToInstanceReset() can also mean that no time has been set yet.
  std::int64_t _secondsToInstanceReset = 0;
  /// Whether the record of the current account has come, and whether it is being fetched.
  bool _hasCharacter = false;
  bool _isFetching = false;
};

}  // namespace corvane::backend
