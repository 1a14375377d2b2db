/*
 * Sends team requests to the backend module and passes the answers on through events, since the
 * request methods themselves return nothing. Where an answer or a pushed message alters the
 * player's own membership here, the character controller is updated before the event fires, so
 * listeners already find the new state there. Pushed messages are parsed into records first, and
 * one that does not parse is dropped. InitializeAsync has to run before the options, the creation
 * cost and the push listeners exist.
 */
#include "game/social/teams/teams_controller.h"

#include "core/codec.h"
#include "core/log.h"
#include "core/text.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_teams_module.h"
#include "game/backend/script_messages.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/model/balance_settings.h"
#include "game/data/model/data_collections.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/social/model/social_collections.h"

namespace corvane::social {
namespace {

constexpr Logger TeamsLog("TeamsController: ");
// Compared with the Action of a member update; this is the one action that takes a team out of the
// player's membership.
constexpr std::string_view RemovedFromTeam = "playerRemovedFromTeam";

// Each option starts with an empty flag. InitializeAsync fills in flags later, and for languages
// only.
std::vector<TeamOption> OptionsOf(data::ICloudSyncController& sync, TeamOptionType type) {
  std::vector<TeamOption> options;
  for (auto& document : sync.QueryAll<TeamSettingsOptionsCache>()) {
    if (document->TeamOption() == type) options.push_back({document, {}});
  }
  return options;
}

// Null stands both for a list not loaded yet and for an id not in it. The pointer reaches into the
// list, so it lasts only until InitializeAsync replaces the options. Should an id occur twice, the
// first entry wins.
const TeamOption* FindOption(const std::optional<std::vector<TeamOption>>& options, int id) {
  if (!options) return nullptr;
  for (const TeamOption& option : *options) {
    if (option.Document->OptionId == id) return &option;
  }
  return nullptr;
}

// An unknown id and an option with an empty LocaKey end the same way, in a log line and an empty
// string.
std::string TermOf(const std::optional<std::vector<TeamOption>>& options, int id) {
  const TeamOption* option = FindOption(options, id);
  if (!option || option->Document->LocaKey.empty()) {
    TeamsLog.Info("Loca term not found for id {}!", id);
    return "";
  }
  return option->Document->LocaKey;
}

/// The payload of a pushed message as a record; empty, with the log lines, when it does not read.
template <class Record>
std::optional<Record> ReadPush(const platform::BackendMessage& message, std::string_view what) {
  auto record = TryFromJson<Record>(Json(message.Data));
  if (!record) {
    TeamsLog.Warning("Deserialize failed!");
    TeamsLog.Warning("{}", record.error().what());
    TeamsLog.Warning("Unable to parse {} from json!", what);
    return std::nullopt;
  }
  return std::move(*record);
}

/// Hands a request's answer to the event that announces it, or notes that none came.
template <class Response>
backend::OnSuccess<Response> Announcing(TeamsController* owner, Event<const Shared<Response>&>& event) {
  // The event is captured by reference, not copied, so it has to live as long as the callback can
  // run. The callers pass events of the same controller that is given as owner.
  return {owner, [&event](Shared<Response> answer) {
            if (!answer) return TeamsLog.Info("Response is null!");
            event(answer);
          }};
}

}  // namespace

TeamsController::TeamsController(backend::IGS_TeamsModule& module, data::ICloudSyncController& sync,
                                 backend::ICharacterController& character, data::UiAssetService& assets)
    : _module(module), _sync(sync), _character(character), _assets(assets) {}

// The listeners are reached without any object of this class and can outlive it, so a push
// arriving later must not find handlers of a destroyed controller. The four names have to match
// those registered in InitializeAsync.
TeamsController::~TeamsController() {
  backend::ScriptMessage_teamInviteMessage::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamInviteAccepted::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamInviteDeclined::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamMemberUpdated::Listener().RemoveAll(*this);
}

// May run more than once: it replaces the options and the cost and registers the listeners afresh.
// Missing options or a missing cost are only logged, and the result is true all the same.
Async<bool> TeamsController::InitializeAsync() {
  _teamRegionOptions = OptionsOf(_sync, TeamOptionType::Region);
  _teamLanguageOptions = OptionsOf(_sync, TeamOptionType::Language);
  _teamTimezoneOptions = OptionsOf(_sync, TeamOptionType::Timezone);
  if (_teamRegionOptions->empty()) TeamsLog.Info("Team region options is null!");
  if (_teamLanguageOptions->empty()) TeamsLog.Info("Team language options is null!");
  if (_teamTimezoneOptions->empty()) TeamsLog.Info("Team timezone options is null!");

  // Cleared first, so that a repeated load which finds no such setting does not keep the cost of
  // the load before.
  _teamCreationCost.reset();
  for (const auto& setting : _sync.QueryAll<data::BalanceSettingsCache>()) {
    if (const auto teams = setting.As<data::TeamCreationSetting>()) {
      // The first matching setting decides and the search stops there. A TeamCreationCostCells of
      // 500, for example, gives a cost of 500 in "SPARKS".
      _teamCreationCost = crafting::CurrencyCost{"SPARKS", teams->Content.TeamCreationCostCells};
      break;
    }
  }
  if (!_teamCreationCost) TeamsLog.Info("Team creation cost is null!");

  // One after another: the flags are few, and this keeps the load's order fixed. Into a list of this load's own,
  // since a load that starts again while this one waits for a flag replaces the options.
  std::vector<TeamOption> languages = *_teamLanguageOptions;
  for (TeamOption& option : languages) {
    // An option without a country code keeps its empty flag, and GetFlagSpriteById then answers
    // with an empty sprite.
    if (!option.Document->CountryCode.empty()) option.Flag = co_await _assets.GetFlag(option.Document->CountryCode);
  }
  // Until this point the getter hands out the languages without flags; they all arrive together,
  // not one by one.
  _teamLanguageOptions = std::move(languages);

  // Removing before adding keeps a second load from registering the handlers twice, which would
  // have each push handled and announced twice.
  backend::ScriptMessage_teamInviteMessage::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamInviteAccepted::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamInviteDeclined::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamMemberUpdated::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamInviteMessage::Listener() += {this, &TeamsController::OnInviteMessage};
  backend::ScriptMessage_teamInviteAccepted::Listener() += {this, &TeamsController::OnInviteAccepted};
  backend::ScriptMessage_teamInviteDeclined::Listener() += {this, &TeamsController::OnInviteDeclined};
  backend::ScriptMessage_teamMemberUpdated::Listener() += {this, &TeamsController::OnMemberUpdated};
  // Set only after the wait for the flags and once the listeners are in place.
  _isInitialized = true;
  co_return true;
}

// Null means never loaded, while a load that found nothing gives an empty list. The list belongs
// to the controller and its elements are replaced by the next load, so callers should not hold on
// to them.
const std::vector<TeamOption>* TeamsController::GetTeamRegionOptions() const {
  return _teamRegionOptions ? &*_teamRegionOptions : nullptr;
}

const std::vector<TeamOption>* TeamsController::GetTeamLanguageOptions() const {
  return _teamLanguageOptions ? &*_teamLanguageOptions : nullptr;
}

std::string TeamsController::GetRegionLocaTermById(int id) const {
  return TermOf(_teamRegionOptions, id);
}

std::string TeamsController::GetLanguageLocaTermById(int id) const {
  return TermOf(_teamLanguageOptions, id);
}

// Derives the timezone's key from the region's by swapping one word: a key of the form
// "a/regions/b" becomes "a/timezone-short/b". It therefore depends on the two sets of keys being
// named in parallel.
std::string TeamsController::GetTimezoneLocaTermByRegionId(int regionId) const {
  std::string term = GetRegionLocaTermById(regionId);
  // The choice of any region is not turned into a timezone; its region term is returned as it is.
  // This check precedes the one for an empty term, so here an empty string may come back without
  // the timezone log line.
  if (regionId == TeamSearchParameters::RegionIdAnyAll) return term;
  if (term.empty()) {
    TeamsLog.Info("Timezone loca term not found! (regionId: {})", regionId);
    return "";
  }
  std::string timezone = ReplaceAll(term, "regions", "timezone-short");
  if (_teamTimezoneOptions) {
    // The derived key is returned only if a timezone option really has it, so a region without a
    // counterpart gives an empty string rather than a term nobody defined.
    for (const TeamOption& option : *_teamTimezoneOptions) {
      if (option.Document->LocaKey == timezone) return timezone;
    }
  }
  TeamsLog.Info("Invalid timezone term: {}!", timezone);
  return "";
}

// Looks among the languages only, so the id must be a language's OptionId. An unknown id and a
// flag that is not loaded both give an empty sprite.
engine::Sprite TeamsController::GetFlagSpriteById(int id) const {
  const TeamOption* option = FindOption(_teamLanguageOptions, id);
  if (!option || !option->Flag) {
    TeamsLog.Info("Flag not found for id {}!", id);
    return {};
  }
  return option->Flag;
}

void TeamsController::SearchTeams(const std::optional<TeamSearchParameters>& search) {
  if (!search) return TeamsLog.Info("Search params is null!");
  // The answer is handed on without a null check here, unlike the requests that go through
  // Announcing.
  _module.SearchTeams(*search, {this, [this](Shared<SearchTeamsResponse> answer) { OnTeamsReceived(answer); }},
                      {this, &TeamsController::OnError});
}

// Name and tag are both required. A refused call ends in a log line and fires no event, so a
// caller waiting for an answer would get none.
void TeamsController::CreateNewTeam(const std::optional<TeamCreationData>& data) {
  if (!data) return TeamsLog.Info("Data is null! => aborting...");
  if (data->TeamName.empty()) return TeamsLog.Info("Team name is missing!");
  if (data->Tag.empty()) return TeamsLog.Info("Team tag is missing!");
  _module.CreateNewTeam(*data, {this, &TeamsController::OnCreated}, {this, &TeamsController::OnError});
}

void TeamsController::DisbandTeam(const std::string& teamId) {
  if (teamId.empty()) return TeamsLog.Info("TeamId is null! => aborting...");
  _module.DisbandTeam(teamId, {this, &TeamsController::OnDisbanded}, {this, &TeamsController::OnError});
}

// An empty id is dropped without even a log line.
void TeamsController::GetTeamDetails(const std::string& teamId) {
  if (teamId.empty()) return;
  _module.GetTeamDetails(teamId, {this, &TeamsController::OnDetails}, {this, &TeamsController::OnError});
}

void TeamsController::UpdateTeam(const std::string& teamId, const std::optional<TeamCreationData>& data) {
  if (teamId.empty()) return TeamsLog.Info("TeamId is null or empty!");
  if (!data) return TeamsLog.Info("Data is null!");
  _module.UpdateTeam(teamId, *data, Announcing(this, OnTeamUpdated), {this, &TeamsController::OnError});
}

// Serves open and closed teams alike. Only the answer, read in OnJoined, tells whether the player
// joined or merely applied. The application text may be empty, the team id may not.
void TeamsController::JoinTeam(const std::string& teamId, const std::string& application) {
  if (teamId.empty()) return TeamsLog.Info("Null or empty teamId!");
  _module.JoinTeam(teamId, application, {this, &TeamsController::OnJoined}, {this, &TeamsController::OnError});
}

void TeamsController::LeaveTeam(const std::string& teamId) {
  if (teamId.empty()) return TeamsLog.Info("TeamId is null or empty!");
  _module.LeaveTeam(teamId, {this, &TeamsController::OnLeft}, {this, &TeamsController::OnError});
}

void TeamsController::AcceptNewTeamMember(const std::string& requestId, const std::string& teamId) {
  if (requestId.empty()) return TeamsLog.Info("RequestId is null or empty!");
  if (teamId.empty()) return TeamsLog.Info("TeamId is null or empty!");
  _module.AcceptNewTeamMember(requestId, teamId, Announcing(this, OnNewMemberAccepted),
                              {this, &TeamsController::OnError});
}

void TeamsController::DismissNewTeamMember(const std::string& requestId, const std::string& teamId) {
  if (requestId.empty()) return TeamsLog.Info("RequestId is null or empty!");
  if (teamId.empty()) return TeamsLog.Info("TeamId is null or empty!");
  _module.DismissNewTeamMember(requestId, teamId, Announcing(this, OnNewMemberDismissed),
                               {this, &TeamsController::OnError});
}

void TeamsController::KickTeamMember(const std::string& teamId, const std::string& playerId) {
  if (teamId.empty()) return TeamsLog.Info("teamId is null or empty!");
  _module.KickTeamMember(teamId, playerId,
                         {this, [this](Shared<KickTeamMemberResponse> answer) { OnMemberKicked(answer); }},
                         {this, &TeamsController::OnError});
}

void TeamsController::ChangeTeamMemberType(const std::string& teamId, const std::string& playerId,
                                           TeamMemberType type) {
  if (teamId.empty()) return TeamsLog.Info("teamId is null or empty!");
  _module.ChangeTeamMemberType(
      teamId, playerId, type,
      {this, [this](Shared<ChangeTeamMemberTypeResponse> answer) { OnMemberStatusChanged(answer); }},
      {this, &TeamsController::OnError});
}

void TeamsController::WithdrawApplication(const std::string& teamId) {
  if (teamId.empty()) return;
  // Has a failure handler of its own instead of OnError, so a failed withdrawal is not announced
  // as a general team error.
  _module.WithdrawJoinTeam(teamId, {this, &TeamsController::OnWithdrawn}, {this, &TeamsController::OnWithdrawFailed});
}

void TeamsController::OnCreated(Shared<CreateNewTeamResponse> answer) {
  if (!answer) return TeamsLog.Info("Received null response");
  // An answer counts as a new team only when its TeamList has an entry; otherwise neither the
  // character nor the listeners hear of it.
  if (!answer->NewTeamDetails || answer->NewTeamDetails->TeamList.empty())
    return TeamsLog.Info("Received response with no new teamList");
  _character.UpdateTeam(answer->NewTeamDetails);
  OnNewTeamCreated(*answer->NewTeamDetails);
}

void TeamsController::OnDisbanded(Shared<DisbandTeamResponse> answer) {
  if (!answer) return TeamsLog.Info("Response is null");
  if (answer->Message.empty()) return TeamsLog.Info("Response message is null or empty");
  OnTeamDisbanded(answer);
}

// Stops at the first missing piece, so listeners can rely on details whose id, name and tag are
// all filled. An incomplete answer fires no event at all, not even an error.
void TeamsController::OnDetails(Shared<GetTeamDetailsResponse> answer) {
  if (!answer) return TeamsLog.Info("Response is null!");
  if (!answer->TeamDetails) return TeamsLog.Info("Team details is null!");
  if (answer->TeamDetails->TeamID.empty()) return TeamsLog.Info("Team id is null or empty!");
  if (answer->TeamDetails->TeamName.empty()) return TeamsLog.Info("Team name is null or empty!");
  if (answer->TeamDetails->Tag.empty()) return TeamsLog.Info("Team tag is null or empty!");
  OnTeamDetailsReceived(answer);
}

void TeamsController::OnJoined(Shared<TeamJoinResponse> answer) {
  if (!answer) return TeamsLog.Info("Response is null!");
  // A filled Success means that an application was sent, and the player's membership stays
  // untouched. An empty one means that the player is in the team now, so the character is updated
  // before the event.
  if (!answer->Success.empty()) return OnTeamApplicationSent(answer->NewTeamDetails);
  _character.UpdateTeam(answer->NewTeamDetails);
  // Listeners get an empty NewTeamDetails when the answer carries none.
  OnTeamJoined(answer->NewTeamDetails.value_or(NewTeamDetails{}));
}

void TeamsController::OnWithdrawn(Shared<WithdrawJoinTeamResponse> answer) {
  if (!answer) return TeamsLog.Info("Response is null!");
  // Logged as an error but announced nonetheless, so the missing field does not keep listeners
  // waiting.
  if (answer->Success.empty()) TeamsLog.Error("The answer to a withdrawal has no \"success\"");
  OnTeamApplicationWithdrawn(answer);
}

// Fires the same event as a success, with an empty answer in place of a filled one. A listener
// that needs to know whether the withdrawal worked has to look at the answer.
void TeamsController::OnWithdrawFailed(backend::GSError error) {
  TeamsLog.Info("ErrorCode: {}, message: {}", error.Code, error.Message);
  OnTeamApplicationWithdrawn({});
}

void TeamsController::OnLeft(Shared<TeamLeaveResponse> answer) {
  if (!answer) return TeamsLog.Info("Response is null!");
  // Clears the membership before the event, so listeners that ask for the player's team no longer
  // find the one just left.
  _character.UpdateTeam(std::nullopt);
  OnLeftTeam(answer);
}

// The shared end of every failed request except the withdrawal. The event is given just the error,
// so listeners tell cases apart by what it contains.
void TeamsController::OnError(backend::GSError error) {
  TeamsLog.Info("ErrorCode: {}, message: {}", error.Code, error.Message);
  OnAnyKindOfTeamRelatedErrorHappened(error);
}

void TeamsController::OnInviteMessage(const platform::BackendMessage& message) {
  if (const auto request = ReadPush<TeamRequest>(message, "team request")) OnTeamRequestReceived(*request);
}

void TeamsController::OnInviteAccepted(const platform::BackendMessage& message) {
  const auto request = ReadPush<TeamRequest>(message, "team request");
  if (!request) return;
  // Added before the event so that listeners find the team in the membership. The rank is entered
  // as unknown at this point.
  _character.EditTeam().Add({.TeamID = request->TeamId, .MemberTypeID = TeamList::UnknownMemberType});
  OnTeamRequestAccepted(*request);
}

void TeamsController::OnInviteDeclined(const platform::BackendMessage& message) {
  if (const auto request = ReadPush<TeamRequest>(message, "team request")) OnTeamRequestDeclined(*request);
}

// Every text field of the update has to be filled, and the first empty one drops the message
// before anything is changed.
void TeamsController::OnMemberUpdated(const platform::BackendMessage& message) {
  const auto update = ReadPush<TeamMemberUpdate>(message, "team member update");
  if (!update) return;
  if (update->MemberPlayerID.empty()) return TeamsLog.Info("Member id is null or empty!");
  if (update->TeamID.empty()) return TeamsLog.Info("Team id is null or empty!");
  if (update->Action.empty()) return TeamsLog.Info("Action is null or empty!");
  if (update->Reason.empty()) return TeamsLog.Info("Reason is null or empty!");
  if (update->Timestamp.empty()) return TeamsLog.Info("Timestamp is null or empty!");
  const std::string own = _character.Id();
  // The member id is known to be filled here, so an empty own id could not match it and news about
  // the player would be taken for news about someone else.
  if (own.empty()) return TeamsLog.Info("Character controller has no id!! => Something is very very wrong!");

  social::Team& membership = _character.EditTeam();
  if (update->MemberPlayerID == own) {
    if (!membership.Contains(update->TeamID))
      return TeamsLog.Info("Member id is me, but I am not even part of this team => ???");
    // Any other action concerning the player leaves the membership as it is and is only announced.
    // The removal happens before the event, so listeners already see the player without that team.
    if (update->Action == RemovedFromTeam) membership.Remove(update->TeamID);
  } else if (!membership.Contains(update->TeamID)) {
    TeamsLog.Info("This message is about team I am not a part of => why did I get this message?");
    TeamsLog.Info("Team member updated, memberId: {} (I am {}), teamId: {}, action: {}, reason: {}, timestamp: {}",
                  update->MemberPlayerID, own, update->TeamID, update->Action, update->Reason, update->Timestamp);
  }
  OnTeamMemberUpdated(*update);
}

}  // namespace corvane::social
