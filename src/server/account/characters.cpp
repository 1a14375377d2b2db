/*
 * Makes accounts and characters, names them and reports them to the client. Both ways to a new
 * character go through InstanceWithRoom, which finds a free place or frees one, and then
 * AddCharacter, which ties together the account, the population count and the character record.
 * Accounts are global documents; characters, name claims, newcomers and the count belong to an
 * instance. The count is stored and not derived, so whatever adds or erases a character has to
 * move it as well. Replies about a character are filled here first and then raised as happenings
 * before they are sent.
 */
#include "server/account/characters.h"

#include <algorithm>

#include "core/text.h"
#include "game/backend/model/character_data.h"
#include "game/backend/model/character_overview.h"
#include "game/data/model/emoji_like.h"
#include "game/data/model/name_rules.h"
#include "server/frame/account.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/frame/server_content.h"
#include "server/frame/sessions.h"

namespace corvane::server {
namespace {

// Both limits are inclusive and count UTF-16 units of the trimmed name, so a letter outside the
// Basic Multilingual Plane counts as two.
constexpr size_t MinNameLength = 3;
constexpr size_t MaxNameLength = 13;
/// Others see the name inside rich text and localized texts, and the client cuts it off at a '#'.
constexpr std::string_view ForbiddenInNames = "#<>{}";
constexpr std::string_view InvalidInstance = "invalid-instanceID";

/// A document of the instance, under the name in lower case.
struct NameClaim {
  static constexpr std::string_view Kind = "NameClaim";

  // Whose name it is. NameCharacter lets a player pass their own claim and erases no one else's.
  std::string PlayerId;

  static void Describe(Fields<NameClaim>& f) { f("playerId", &NameClaim::PlayerId); }
};

/// How many characters an instance has, kept as they are made so that nothing needs counting them.
struct InstancePopulation {
  static constexpr std::string_view Kind = "Population";

  /// Below zero until they have been counted once.
  int Characters = -1;

  static void Describe(Fields<InstancePopulation>& f) { f("characters", &InstancePopulation::Characters); }
};

/// A character made with a new account on a device, under an id that sorts by when. Should the account never be used,
/// the character may be retired when its instance is full, so that fake accounts cannot keep real players out.
struct Newcomer {
  static constexpr std::string_view Kind = "Newcomer";

  std::string PlayerId;
  std::string DeviceKey;

  static void Describe(Fields<Newcomer>& f) {
    f("playerId", &Newcomer::PlayerId);
    f("deviceKey", &Newcomer::DeviceKey);
  }
};

/// An account that has not signed in for this long, and never chose a name, registered or played elsewhere, is unused.
constexpr std::chrono::days UnusedFor{7};
/// How many of the oldest newcomers a full instance looks at for one to retire.
constexpr int RetirementLooks = 16;

const std::vector<InstanceInfo>& Instances(const Request& request) {
  return request.GetContent().All<InstanceInfo>(InstanceInfo::Collection);
}

// Counts the stored characters on first use, and afterwards trusts the number. It returns a
// reference so that callers can raise or lower the count in place. On that first use the count
// already reflects any record added or erased before the call, so the order of the two matters to
// callers.
InstancePopulation& PopulationOf(Request& request, const std::string& instanceId) {
  auto& population = request.Instance(instanceId).Get<InstancePopulation>();
  if (population.Characters < 0) {
    population.Characters = static_cast<int>(request.Instance(instanceId).Keys<CharacterRecord>().size());
  }
  return population;
}

int Population(Request& request, const InstanceInfo& instance) {
  return PopulationOf(request, instance.Id).Characters;
}

/// Retires the oldest character of the instance whose account was never used. Returns false when there is none.
bool RetireUnused(Request& request, const std::string& instanceId) {
  const Documents instance = request.Instance(instanceId);
  // An account last used six days ago lies after this moment and stays; one last used eight days
  // ago lies before it and may go.
  const int64_t usedSince = ToUnixMilliseconds(request.Now() - UnusedFor);
  for (const std::string& key : instance.FirstKeys<Newcomer>(RetirementLooks)) {
    // Copied, because the entry is erased below while its ids are still needed.
    const Newcomer newcomer = *instance.Find<Newcomer>(key);
    const Account* account = request.Global().Find<Account>(newcomer.PlayerId);
    // An account or character that is already gone counts as real too: there is nothing left to
    // retire, and only the entry has to go.
    const bool isReal = account == nullptr || !account->Email.empty() || !account->UserName.empty() ||
                        account->Instances.size() != 1 || instance.Find<CharacterRecord>(newcomer.PlayerId) == nullptr;
    // An unused account that is still too young keeps its entry for a later look. A real one goes
    // on, whatever its age, to have its entry dropped. CreatedAt stands in for accounts that have
    // no later sign-in.
    if (!isReal && std::max(account->LastLogin, account->CreatedAt) > usedSince) continue;
    bool keep = isReal;
    if (!keep) request.Raise(CharacterMayRetire{instanceId, newcomer.PlayerId, keep});
    // The entry goes whether the character is kept or retired, so the next call spends its limited
    // looks on others.
    instance.Erase<Newcomer>(key);
    if (keep) continue;

    // No name claim has to be released here: NameCharacter fills UserName along with the claim,
    // and an account with a UserName does not get this far.
    instance.Erase<CharacterRecord>(newcomer.PlayerId);
    request.Global().Erase<Account>(newcomer.PlayerId);
    ForgetDevice(request, newcomer.DeviceKey, newcomer.PlayerId);
    // This relies on the count having been made before the record was erased. Otherwise
    // PopulationOf would count without the character, and this would take it off twice.
    --PopulationOf(request, instanceId).Characters;
    request.Raise(CharacterRetired{instanceId, newcomer.PlayerId});
    return true;
  }
  return false;
}

// An empty wantedId accepts any instance, in the order of the content. The first pass looks for a
// free place everywhere before the second retires anyone: with MaxPlayers 100, a population of 99
// passes and 100 does not. The first pass also makes sure that each candidate has been counted,
// which RetireUnused needs. A named instance that is full is refused with the same code as one
// that does not exist.
const InstanceInfo& InstanceWithRoom(Request& request, const std::string& wantedId) {
  for (const InstanceInfo& instance : Instances(request)) {
    if ((wantedId.empty() || instance.Id == wantedId) && Population(request, instance) < instance.MaxPlayers)
      return instance;
  }
  for (const InstanceInfo& instance : Instances(request)) {
    if ((wantedId.empty() || instance.Id == wantedId) && RetireUnused(request, instance.Id)) return instance;
  }
  Refuse(wantedId.empty() ? "instance-Not-Found" : InvalidInstance);
}

// The player must not have a character on this instance yet, since the id is appended to Instances
// without a look for duplicates. CreateCharacter checks this first, and CreateAccount passes a new
// id.
Player& AddCharacter(Request& request, const std::string& playerId, const InstanceInfo& instance) {
  auto& account = request.Global().Get<Account>(playerId);
  account.Instances.push_back(instance.Id);
  account.ActiveInstance = instance.Id;
  // Raised before the record exists. With four characters not yet counted, PopulationOf finds 4
  // and this makes 5; after the record was written it would find 5 and make 6.
  ++PopulationOf(request, instance.Id).Characters;
  request.Instance(instance.Id).Get<CharacterRecord>(playerId) = CharacterRecord::New(instance, request.Now());

  // Looked up only now that the account and the record are written, which is why the result is
  // used without a check.
  Player& player = *request.FindPlayer(instance.Id, playerId);
  player.Grant(request.GetContent().All<Shared<items::Reward>>("StartingRewards"));
  // Raised after the grant, so that handlers meet a player who already has the starting rewards.
  request.Raise(CharacterCreated{player});
  return player;
}

// Looks only for the session's own player, so an instance id from the client cannot lead to
// someone else's character.
Player& CharacterOn(Request& request, const std::string& instanceId) {
  return OrRefuse(request.FindPlayer(instanceId, request.GetSession().PlayerId), InvalidInstance);
}

backend::CharacterOverview OverviewOf(Request& request, Player& player) {
  const CharacterRecord& record = player.Record();
  backend::CharacterOverview overview{.DisplayName = record.Name,
                                      .AvgStarRating = record.AvgStarRating,
                                      .PilotId = record.PilotId,
                                      .GuardId = record.GuardId,
                                      .PlayerLevel = record.Level,
                                      .MaxLevel = player.MaxLevel(),
                                      .NextLevelRequiredXp = static_cast<int>(player.NextLevelXp()),
                                      .Balances = player.Wallet(),
                                      .Instance = player.InstanceId()};
  request.Raise(OverviewWanted{player, overview});
  return overview;
}

void ReplyWithCharacter(Request& request, Player& player) {
  const CharacterRecord& record = player.Record();
  // InventoryData starts as an empty value because the loop below writes through it; a player
  // without stacks thus still gets an inventory.
  backend::CharacterData data{.CreatedDate = record.CreatedAt,
                              .Instance = player.InstanceId(),
                              .LastPlayDate = request.GetAccount().LastLogin,
                              .Level = record.Level,
                              .XpToNextLevel = static_cast<int>(player.NextLevelXp()),
                              .Balances = player.Wallet(),
                              .Name = record.Name,
                              .InventoryData = items::InventoryData()};
  for (const Inventory::Stack& stack : player.State<Inventory>().Stacks) {
    data.InventoryData->BasicItems.push_back({.Id = stack.ItemId, .Level = stack.Level, .Count = stack.Count});
  }
  request.Raise(CharacterDataWanted{player, data});
  request.Reply("characterData", data);
  request.Reply("secsToInstanceReset", player.SecondsToReset());
}

void CreateSendersAccount(Request& request) {
  Require(request.GetSession().PlayerId.empty(), "player-already-has-account");
  const Player& player = CreateAccount(request);
  AttachAccount(request, player.Id());
  // Only this event files a newcomer. Characters added by CREATE_CHARACTER, or by other callers of
  // CreateAccount, are therefore never up for retirement.
  request.Instance(player.InstanceId()).Get<Newcomer>(request.NewId()) = {player.Id(), request.GetSession().DeviceKey};
  request.Reply("response", "account-created");
  request.Reply("featureSettings", FeatureSettingsOf(request.GetContent()));
}

void GetAccountData(Request& request) {
  const Account& account = request.GetAccount();
  JsonObject document{{"userName", account.UserName},
                      {"activeInstance", account.ActiveInstance},
                      {"createdAt", account.CreatedAt},
                      {"lastLogin", account.LastLogin}};
  if (account.Settings) document["accountSettings"] = *account.Settings;
  if (!account.Email.empty()) {
    document["playerEmail"] =
        JsonObject{{"email", account.Email}, {"status", "verified"}, {"date_added", account.RegisteredAt}};
  }
  JsonObject overviews;
  // CharacterOn refuses when a listed character is missing, so a single stale id refuses the whole
  // request.
  for (const std::string& id : account.Instances)
    overviews[id] = ToJson(OverviewOf(request, CharacterOn(request, id)), WholeRecords);
  request.Reply("playerAccount", JsonObject{{"playerID", request.GetSession().PlayerId},
                                            {"activeInstance", account.ActiveInstance},
                                            {"playerDoc", std::move(document)},
                                            {"playerInstances", std::move(overviews)}});
}

void GetPlayerInstances(Request& request) {
  for (const std::string& id : request.GetAccount().Instances) {
    request.Append("playerInstances", OverviewOf(request, CharacterOn(request, id)));
  }
}

void GetInstanceSegments(Request& request) {
  // A copy, since currentPlayers is added to each document and the shared content has to stay as
  // it is.
  JsonArray servers = request.GetContent().Raw(InstanceInfo::Collection).Documents;
  std::map<std::string, int> segmentSizes;
  for (size_t i = 0; i < servers.size(); ++i) {
    // Pairs the raw document with its parsed form by position, so both lists must keep the same
    // order and length.
    const InstanceInfo& instance = Instances(request)[i];
    servers[i].as_object()["currentPlayers"] = Population(request, instance);
    // Counts instances, not players: two instances in segment A and one in B give sizes 2 and 1.
    ++segmentSizes[instance.Segment];
  }
  request.Reply("instance_segments", servers);
  for (const auto& [segment, size] : segmentSizes)
    request.Append("instance_metaData", JsonObject{{"segment", segment}, {"size", size}});
}

void GetCharacterData(Request& request) {
  ReplyWithCharacter(request, CharacterOn(request, request.Text("instanceName")));
}

void SyncPlayerState(Request& request) {
  Player& player = request.GetPlayer();
  // Raised before the reply is put together, so that ReplyWithCharacter reads the state its
  // handlers leave behind.
  request.Raise(PlayerStateWanted{player});
  ReplyWithCharacter(request, player);
  request.Reply("metaList", MetaListOf(request.GetContent()));
  request.Reply("featureSettings", FeatureSettingsOf(request.GetContent()));
}

void SetPlayerName(Request& request) {
  Player& player = request.GetPlayer();
  NameCharacter(player, request.Text("newPlayerName"));
  request.Reply("username-updated", true);
  // Sends the name from the record and not the typed one, so the client sees it trimmed.
  for (const char* member : {"userName", "displayName", "characterName"}) request.Reply(member, player.Record().Name);
}

void CreateCharacter(Request& request) {
  const std::string instanceId = request.Text("instanceID");
  const std::string name = request.Text("characterName");
  const std::string playerId = request.GetSession().PlayerId;
  // InstanceWithRoom would take an empty id to mean any instance, so it has to be refused here.
  Require(!instanceId.empty(), InvalidInstance);
  // No other event changes the active instance, so this one also leads back to a character that exists.
  if (request.FindPlayer(instanceId, playerId) != nullptr) {
    // The name sent along is ignored in this case; the character keeps its own.
    request.GetAccount().ActiveInstance = instanceId;
  } else {
    // AddCharacter runs first, because NameCharacter works on the Player that it returns.
    NameCharacter(AddCharacter(request, playerId, InstanceWithRoom(request, instanceId)), name);
  }
  request.Reply("response", "character-created");
}

bool IsFitForAName(char32_t character) {
  const bool control = character < U' ' || (character >= U'\x7F' && character < U'\xA0');
  // The comparison with U+007F comes before the cast, which keeps only the low byte: U+0123 would
  // turn into 0x23, a '#', and be refused by mistake.
  return !control && !data::IsEmojiLike(character) && !data::IsHiddenOrDirectional(character) &&
         (character > U'\x7F' || !ForbiddenInNames.contains(static_cast<char>(character)));
}

}  // namespace

Player& CreateAccount(Request& request, const std::string& instanceId) {
  const std::string playerId = request.NewId();
  // Set at once, because RetireUnused would otherwise see an account without a sign-in as long
  // unused.
  request.Global().Get<Account>(playerId).CreatedAt = request.NowMilliseconds();
  return AddCharacter(request, playerId, InstanceWithRoom(request, instanceId));
}

void NameCharacter(Player& player, const std::string& typedName) {
  const std::string name = Trim(typedName);
  Require(Utf16Length(name) >= MinNameLength, "userName-short");
  Require(Utf16Length(name) <= MaxNameLength, "userName-long");
  Require(std::ranges::all_of(ToUtf32(name), &IsFitForAName), "invalid-userName");

  // A claim is kept under the name as it reads, so that a look-alike finds it; those made before were kept under the
  // name in lower case.
  const Documents instance = player.Instance();
  // A reference into the record, so it holds the old name only until the assignment at the end.
  const std::string& old = player.Record().Name;
  for (const std::string& key : {ToLower(old), data::FoldForComparison(old)}) {
    const NameClaim* claim = instance.Find<NameClaim>(key);
    if (claim != nullptr && claim->PlayerId == player.Id()) instance.Erase<NameClaim>(key);
  }
  // Both keys are checked because a claim may be stored under either, although new ones are
  // written only under the folded name.
  for (const std::string& key : {ToLower(name), data::FoldForComparison(name)}) {
    const NameClaim* claim = instance.Find<NameClaim>(key);
    Require(claim == nullptr || claim->PlayerId == player.Id(), "userName-exists");
  }
  instance.Get<NameClaim>(data::FoldForComparison(name)).PlayerId = player.Id();
  player.Record().Name = name;
  // The account has one UserName for all its characters, so the latest naming wins. Being set also
  // marks the account as used for RetireUnused.
  player.GetAccount().UserName = name;
}

CORVANE_SERVER_AREA("account", area) {
  // Asks for a session only, as the sender must not have a player yet.
  area.Event("CREATE_ACCOUNT", &CreateSendersAccount, {.Needs = Access::Session, .Ration = Rationed::Accounts});
  area.Event("GET_ACC_DATA", &GetAccountData);
  area.Event("GET_PLAYER_INSTANCES", &GetPlayerInstances);
  // Reads just the content and the populations, so a sender without an account can choose an
  // instance.
  area.Event("GET_INSTANCE_SEGMENTS", &GetInstanceSegments, {.Needs = Access::Session});
  area.Event("GET_CHARACTER_DATA", &GetCharacterData);
  area.Event("SYNC_PLAYER_STATE", &SyncPlayerState);
  area.Event("SET_PLAYERNAME", &SetPlayerName);
  area.Event("CREATE_CHARACTER", &CreateCharacter);
}

}  // namespace corvane::server
