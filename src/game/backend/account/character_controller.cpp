/*
 * Holds the active character and keeps it current from several sources: the fetched record, the
 * account's overview, and signals about balance, rank and squad. The account's arrival resets the
 * state and starts a fetch; InitializeAsync waits for that fetch and repeats it if needed. Where a
 * change is announced, _character is updated first, so listeners that read back see the new
 * values. The class also runs the countdown to the instance reset, names and creates characters,
 * and fills player parameters into localized texts.
 */
#include "game/backend/account/character_controller.h"

#include "core/format.h"
#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/text/rich_text.h"
#include "game/app/control.h"
#include "game/app/welcome_message.h"
#include "game/backend/account/account_keys.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/model/account_collections.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/model/character_data.h"
#include "game/backend/model/character_name.h"
#include "game/backend/model/level_table.h"
#include "game/backend/modules/i_common_module.h"
#include "game/backend/modules/i_player_module.h"
#include "game/challenges/model/rank_change_signal.h"
#include "game/data/localization/localization_helper.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/model/balance_signals.h"
#include "game/guards/model/squad_signals.h"
#include "game/ui/header_values.h"
#include "game/ui/kelmar_timer.h"
#include "game/ui/loading_panel_signal.h"
#include "platform/platform_services.h"

namespace corvane::backend {
namespace {

using ui::NoticePopupSignal;

constexpr Logger CharacterLog("CharacterController: ");
constexpr std::size_t MinNameLength = 3;
constexpr std::size_t MaxNameLength = 13;
constexpr std::chrono::seconds ResetInterval = std::chrono::days(1);

// Empty slots and units that are not fully equipped or not placed do not count. Ratings 4 and 5
// beside an unplaced 1 give 4.5; with none left the result is 0, which also avoids a division by
// zero.
float AverageStarRating(const guards::Squad& squad) {
  float sum = 0;
  int count = 0;
  for (const auto& unit : squad.Units) {
    if (!unit || !unit->IsFullyEquipped() || !unit->IsPlaced()) continue;
    sum += unit->StarRating();
    ++count;
  }
  return count == 0 ? 0 : sum / static_cast<float>(count);
}

}  // namespace

CharacterController::CharacterController(SignalBus& signalBus, IGS_PlayerModule& playerModule,
                                         IGS_CommonModule& commonModule, data::ICloudSyncController& cloudSync,
                                         Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus),
      _playerModule(playerModule),
      _commonModule(commonModule),
      _cloudSync(cloudSync),
      _platform(std::move(platform)),
      _timer(MakeOwned<ui::KelmarTimer>()) {}

void CharacterController::Initialize() {
  _timer->OnTimerComplete += {this, &CharacterController::OnTimerComplete};
  _timer->OnTimerUpdated += {this, &CharacterController::OnTimerUpdated};
  _signalBus.Subscribe(this, &CharacterController::OnAccountReceived);
  _signalBus.Subscribe(this, &CharacterController::OnBalanceTransaction);
  _signalBus.Subscribe(this, &CharacterController::OnSquadChanged);
  _signalBus.Subscribe<PlayerLoggedOutSignal>({this, &CharacterController::OnLogout});
  // SwitchSegment raises this after it has set the new instance, so the fetch asks for the right
  // character.
  OnSegmentSwitched += {this, [this](const std::string&) { UpdateAsync().Forget(); }};
  _signalBus.Subscribe<challenges::RankChangeSignal>(
      {this, [this](const challenges::RankChangeSignal& signal) { _character.Update(signal.Position); }});
  _signalBus.Subscribe<CharacterRankChangedSignal>({this, [this](const CharacterRankChangedSignal& signal) {
                                                      SetRank(signal.Rank);
                                                      OnCharacterChanged();
                                                    }});
  engine::Localization::Get().AddProvider(Ref<engine::IParameterProvider>(this));
}

void CharacterController::Dispose() {
  _signalBus.UnsubscribeAll(*this);
  _timer->SetTerminate(true);
  engine::Localization::Get().RemoveProvider(Ref<engine::IParameterProvider>(this));
  _character = {};
}

std::string CharacterController::Id() const {
  return _account ? _account->PlayerId : "";
}

std::string CharacterController::NameWithoutNumber() const {
  return backend::NameWithoutNumber(_character.Name);
}

LevelTable CharacterController::Levels() const {
  return LevelTable(_cloudSync.QueryAll<LevelRequirementsCache>());
}

std::int64_t CharacterController::LastLevelRequiredXp() const {
  return Levels().StartOf(Level());
}

std::int64_t CharacterController::NextLevelRequiredXp() const {
  return Levels().SpanOf(Level(), MaxLevel());
}

std::int64_t CharacterController::PreviousLevelXpRange() const {
  return Levels().SpanBefore(Level(), MaxLevel());
}

challenges::Position CharacterController::LeaderboardPostion() const {
  if (_character.LeaderboardPostion) return *_character.LeaderboardPostion;
  // Until a position is known, one is put together from the character's own data; its Rank of -1
  // is no real place.
  return {.PlayerId = Id(),
          .Name = Name(),
          .Rank = -1,
          .UserName = Name(),
          .Average = 1,
          .Pilot = PilotId(),
          .Guard = GuardId(),
          .Team = Team(),
          .Level = Level()};
}

void CharacterController::OnAccountReceived(const Shared<PlayerAccount>& account) {
  _account = account;
  // The character of a former account no longer counts, so InitializeAsync will not report success
  // before a new one has come. The overview gives values to show until then.
  _hasCharacter = false;
  _overviewIsCurrent = true;
  ApplyOverview();
  Update();
}

void CharacterController::ApplyOverview() {
  if (const CharacterOverview* overview = _account->CurrentInstance()) _character.Update(*overview);
}

// The fetch that the account's arrival started is waited for, and one that failed is made again; a failure here has the
// load try again, as it does for its other blocking starts.
Async<bool> CharacterController::InitializeAsync() {
  while (_isFetching) co_await NextFrame();
  if (!_hasCharacter) co_await UpdateAsync();
  co_return _hasCharacter;
}

Async<> CharacterController::UpdateAsync() {
  if (!_account) co_return;
  _isFetching = true;
  // InitializeAsync waits on _isFetching, so the flag must fall on every way out, errors included.
  const ScopeExit fetched([this] { _isFetching = false; });
  const auto answer = co_await _playerModule.GetCharacterData(_account->PlayerDocument.ActiveInstance);
  if (answer.Error && !_hasCharacter) {
    // The account's load tries again, and tells the player itself when it gives up: a notice for each attempt would
    // only pile up in front of its own.
    CharacterLog.Warning("The character did not come: {}", answer.Error->Code);
  } else if (answer.Error) {
    // A character is already there, so InitializeAsync does not repeat the fetch and the player
    // has to be told.
    _signalBus.Fire(NoticePopupSignal::FromError(*answer.Error));
  } else if (!answer.Data || !answer.Data->CharacterData) {
    CharacterLog.Error("Character Controller is not initialized. GPDR.");
  } else if (_account) {
    // A logout during the wait empties _account, and the late answer is then dropped.
    ApplyCharacter(*answer.Data);
  }
}

void CharacterController::ApplyCharacter(const GetCharacterDataResponse& response) {
  _hasCharacter = true;
  _character.Update(*response.CharacterData);
  // The overview that came with the account is laid over the first answer once more. The exchange
  // makes this happen once for each arrival of an account, so later fetches are not overwritten by
  // an overview that has aged.
  if (std::exchange(_overviewIsCurrent, false)) ApplyOverview();
  _secondsToInstanceReset = response.SecondsToInstanceReset;
  OnSecondsToInstanceResetChanged(static_cast<double>(_secondsToInstanceReset));
  SetSecondsToInstanceReset(response.SecondsToInstanceReset);
  OnCharacterChanged();
  _signalBus.Fire(response.CharacterData);
}

void CharacterController::SyncCharacterData(const Shared<CharacterData>& data) {
  if (data) _character.Update(*data);
  OnCharacterChanged();
}

void CharacterController::SetSecondsToInstanceReset(std::int64_t seconds) {
  _secondsToInstanceReset = seconds;
  _timer->SetTimer(static_cast<double>(seconds));
}

void CharacterController::OnTimerUpdated(const std::string&, int seconds, bool) {
  // Not through SetSecondsToInstanceReset, which would set the timer anew at each tick.
  _secondsToInstanceReset = seconds;
  OnSecondsToInstanceResetChanged(seconds);
}

void CharacterController::OnTimerComplete() {
  // Started before OnInstanceReset is raised, so listeners read the new countdown, 86400 seconds,
  // and not a finished one.
  SetSecondsToInstanceReset(ResetInterval.count());
  OnInstanceReset();
}

void CharacterController::OnBalanceTransaction(const economy::BalanceTransactionSignal& signal) {
  // AfterBalance is the final amount and wins over DeltaBalance, which is added: from 100, an
  // after-balance of 70 and a delta of -30 both give 70, and applying both would give 40.
  if (signal.AfterBalance) {
    _character.Update(*signal.AfterBalance);
  } else if (signal.DeltaBalance) {
    _character.Update(_character.Balances + *signal.DeltaBalance);
  }
  AnnounceBalance();
}

void CharacterController::CheckBalance() {
  const auto onAnswer = [this](Shared<GetBalanceResponse> response) {
    if (response->Balance) _character.Update(*response->Balance);
    AnnounceBalance();
  };
  _commonModule.GetBalance(items::Currencies::ALL, 0, {this, onAnswer}, nullptr);
}

Async<> CharacterController::CheckBalanceQuietly() {
  const auto answer = co_await _commonModule.GetBalanceAsync(items::Currencies::ALL, 0);
  // Unlike CheckBalance, a missing balance ends here without an announcement.
  if (!answer.Data || !answer.Data->Balance) co_return;
  _character.Update(*answer.Data->Balance);
  AnnounceBalance();
}

void CharacterController::AnnounceBalance() {
  // AccountManagementController copies the balances from this signal into its overview of the
  // active character.
  _signalBus.Fire(economy::BalanceUpdatedSignal{_character.Balances});
  OnCharacterChanged();
}

void CharacterController::SetLevelUp(const CharacterLevelingMessagePayload& payload) {
  // Read before Update, which brings in the new level: a rise from 7 to 8 is sent with OldLevel 7
  // and NewLevel 8.
  const int oldLevel = Level();
  _character.Update(payload);
  OnCharacterChanged();
  _signalBus.Fire(CharacterLeveledUpSignal{.NewLevel = payload.NewLevel,
                                           .CurrentXp = _character.Xp(),
                                           .NextLevelRequiredXp = payload.NextLevelRequiredXP,
                                           .OldLevel = oldLevel});
  _signalBus.Fire(ui::HeaderValues{.Reload = true});
}

void CharacterController::OnSquadChanged(const guards::SquadChangedSignal& signal) {
  // A squad without a signature unit leaves the former one in place, while a missing squad sets
  // the rating to 0.
  if (const auto signature = signal.Squad ? signal.Squad->SignatureUnit() : nullptr) _character.Update(*signature);
  _character.UpdateStarRating(signal.Squad ? AverageStarRating(*signal.Squad) : 0);
}

bool CharacterController::CheckName(const std::string& name) {
  // Counted in UTF-16 units after trimming, so 3 and 13 pass while 2 and 14 do not, and a
  // character beyond the basic plane, such as many emoji, counts twice.
  const std::size_t length = Utf16Length(Trim(name));
  if (length >= MinNameLength && length <= MaxNameLength) return true;
  const char* lengthTerm = length < MinNameLength ? "Errors/userName-short" : "Errors/userName-long";
  // The empty test is on the untrimmed text: "" is reported as empty, three blanks as too short.
  _signalBus.Fire(NoticePopupSignal::Failure(name.empty() ? "Errors/userName-empty" : lengthTerm));
  return false;
}

void CharacterController::SetCharacterName(const std::string& name, Callback<void(bool)> completed) {
  if (!CheckName(name)) return;
  const auto onNamed = [this, completed](Shared<SetPlayerNameResponse> response) {
    TakeName(*response);
    completed(true);
  };
  // The coroutine runs on after this handler returns, so it takes name, error and callback by
  // value.
  const auto onFailed = [this, name, completed](GSError error) { OnNameFailed(name, error, completed).Forget(); };
  _playerModule.SetCharacterName(name, {this, onNamed}, {this, onFailed});
}

void CharacterController::TakeName(const SetPlayerNameResponse& response) {
  // The mark says that the account lacks a name; left in place, it would still count at the next
  // sign-in.
  _platform->SecureStorage->Delete(SecureKeys::AccountWithoutName);
  _character.Update(response);
  OnCharacterChanged();
}

// A lost answer leaves open whether the backend took the name. The character record tells, and a name that it took
// is accepted as its answer would have been, rather than offered again behind a time-out.
Async<> CharacterController::OnNameFailed(std::string name, GSError error, Callback<void(bool)> completed) {
  if (error.Code == GSError::Codes::Timeout && _account) {
    const auto answer = co_await _playerModule.GetCharacterData(_account->PlayerDocument.ActiveInstance);
    const std::string named = answer.Data && answer.Data->CharacterData ? answer.Data->CharacterData->Name : "";
    // The name was sent as typed, so the record is compared with its trimmed form: " Vex " matches
    // a stored Vex. Anything else falls through to the time-out notice.
    if (!answer.Error && !IsBlank(named) && named == Trim(name)) {
      SetPlayerNameResponse response;
      response.Updated = true;
      response.UserName = response.DisplayName = response.CharacterName = named;
      TakeName(response);
      co_return completed(true);
    }
  }
  _signalBus.Fire(NoticePopupSignal::FromError(error));
  completed(false);
}

void CharacterController::CreateCharacter(const std::string& name, const std::string& instance) {
  if (!CheckName(name)) return;
  if (IsBlank(instance)) return _signalBus.Fire(NoticePopupSignal::Failure("Errors/createCharacter-noInstance"));

  // The services hold the former character's data, and only a restart is sure to drop all of it.
  const Callback<void()> restart{this, [this] {
                                   _signalBus.Fire(ui::LoadingPanelSignal{true});
                                   app::Control::Restart();
                                 }};
  // Asked before the request, since the list may be refreshed and hold the new character by the
  // time the answer comes.
  const bool existsAlready = _account && _account->PlayerInstances.contains(instance);
  const auto onAnswer = [this, restart, existsAlready, instance] {
    if (existsAlready) {
      // The instance is made active before the restart; a character in a new instance leaves the
      // active one as it is and gets a notice first.
      SwitchSegment(instance);
      return restart();
    }
    _signalBus.Fire(
        AccountNotices::LeadingTo({.Message = "Notices/createdCharacter"},
                                  ui::NoticeButtonData::PositiveWithTickSetup(ui::ButtonTextId::Ok, restart)));
  };
  _playerModule.CreateCharacter(name, instance, {this, onAnswer}, nullptr);
}

void CharacterController::SwitchSegment(const std::string& instance) {
  if (!_account) return;
  // Set first, because the handler of OnSegmentSwitched fetches the character of ActiveInstance.
  _account->PlayerDocument.ActiveInstance = instance;
  OnSegmentSwitched(instance);
}

void CharacterController::OnLogout() {
  _account.Reset();
  _hasCharacter = false;
  // Preferences outlast the restart, so this key has to be removed by hand.
  _platform->Preferences.DeleteKey(app::WelcomeMessage::ShownVersionKey);
}

std::optional<std::string> CharacterController::GetParameterValue(std::string_view name) {
  // An empty text, not an empty optional, is returned without an account, and ParameterText does
  // the same for an unknown name.
  return _account ? ParameterText(name) : "";
}

std::string CharacterController::ParameterText(std::string_view name) const {
  // Names and the e-mail address go through Verbatim because people type them freely; numbers and
  // ids are inserted without it.
  const auto written = [](const std::string& text) { return IsBlank(text) ? "" : engine::Verbatim(Trim(text)); };
  const auto& email = _account->PlayerDocument.PlayerEmail;

  if (name == "PLAYER_NAME") return written(NameWithoutNumber());
  if (name == "PLAYER_LEVEL") return std::to_string(Level());
  // Zero and below show a dash here, while PLAYER_RANK_NAME writes the number itself.
  if (name == "PLAYER_RANK") return Rank() > 0 ? std::to_string(Rank()) : "-";
  if (name == "PLAYER_RANK_NAME") return std::to_string(Rank());
  if (name == "PLAYER_STAR_RATING")
    return FormatNumber(AvgStarRating(), "F2", data::LocalizationHelper::CurrentCulture());
  if (name == "PLAYER_BALANCE_STANDARD") return std::to_string(Balances().Credits());
  if (name == "PLAYER_BALANCE_PREMIUM") return std::to_string(Balances().Sparks());
  if (name == "PLAYER_VIP") return "0";
  if (name == "PLAYER_TEAM_NAME") return Team() ? written(Team()->Name()) : "";
  if (name == "PLAYER_TEAM_NAME_SHORT") return Team() ? written(Team()->Tag()) : "";
  if (name == "PLAYER_INSTANCE") return Trim(ActiveInstance());
  if (name == "PLAYER_EMAIL") return email ? written(email->Email) : "";
  if (name == "USER_ID") return Trim(Id());
  return "";
}

}  // namespace corvane::backend
