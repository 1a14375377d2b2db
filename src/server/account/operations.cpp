// The operations that tests and journeys set the scene with; docs/backend.md lists them.

#include "server/account/characters.h"
#include "server/frame/account.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/frame/sessions.h"

namespace corvane::server {
namespace {

constexpr int RichCredits = 5'000'000;
constexpr int RichSparks = 50'000;

// Matches the text against NameOf of each state in the list, so a state left out of the list is
// refused even if it has a name.
AccountState ReadState(const Request& request) {
  const std::string name = request.Text("state");
  using enum AccountState;
  for (const AccountState state : {New, PastTutorial, Rich, LevelCap}) {
    if (name == NameOf(state)) return state;
  }
  Refuse(Errors::InvalidData);
}

// The steps build on each other: the session must be without a player, the account is made and
// attached to it, and only then are the name, currencies and level set. AccountStateWanted is
// raised after them, so that whoever handles it finds them in place.
void Prepare(Request& request) {
  const AccountState state = ReadState(request);
  Require(request.GetSession().PlayerId.empty(), "player-already-has-account");
  Player& player = CreateAccount(request);
  AttachAccount(request, player.Id());
  // A New player stays nameless even when the request sends a name.
  if (state != AccountState::New) NameCharacter(player, request.Optional<std::string>("name").value_or("Ashgrove"));
  // Relies on the order of AccountState: LevelCap must come after Rich to get the currencies too.
  if (state >= AccountState::Rich) {
    player.GrantCurrency("credits", RichCredits);
    player.GrantCurrency("sparks", RichSparks);
  }
  // LevelCap ignores "level"; the other states take it, or 1 when it is absent.
  player.RaiseToLevel(state == AccountState::LevelCap ? player.MaxLevel() : request.Optional<int>("level").value_or(1));
  request.Raise(AccountStateWanted{player, state});
  request.Reply("playerID", player.Id());
}

void Grant(Request& request) {
  request.GetPlayer().Grant(request.Read<std::vector<Shared<items::Reward>>>("rewards"));
}

void Pay(Request& request) {
  request.GetPlayer().Pay(request.Read<backend::GSBalance>("price"));
}

void RaiseLevel(Request& request) {
  request.GetPlayer().RaiseToLevel(request.Int("level"));
}

void Ban(Request& request) {
  const std::string type = request.Text("type");
  Require(type == BanType::Chat || type == BanType::ChatShadow || type == BanType::Login, Errors::InvalidData);
  const std::chrono::hours length(request.Int("hours", 0));
  // Replaces any earlier end for the same type. With 0 hours the end is the present moment, and
  // the push tells the client that the ban is not active.
  const int64_t end = request.GetAccount().Bans[type] = ToUnixMilliseconds(request.Now() + length);
  request.Push(request.GetSession().PlayerId, "BanMessage",
               {{"type", type}, {"isActive", length.count() > 0}, {"expDate", end}});
}

void Push(Request& request) {
  // Title, subtitle and summary may be left out and are then sent empty.
  const auto text = [&](std::string_view name) { return request.Optional<std::string>(name).value_or(""); };
  request.Push(request.GetSession().PlayerId,
               platform::BackendMessage{.ExtCode = request.Text("code"),
                                        .Data = request.Optional<JsonObject>("data").value_or(JsonObject()),
                                        .Title = text("title"),
                                        .Subtitle = text("subtitle"),
                                        .Summary = text("summary")});
}

void Inspect(Request& request) {
  Player& player = request.GetPlayer();
  request.Reply("level", player.Level());
  request.Reply("wallet", player.Wallet());
  request.Reply("items", player.State<Inventory>().Stacks);
}

}  // namespace

CORVANE_SERVER_AREA("account", area) {
  // The session has no player until this operation attaches one, so it can ask for no more than a
  // session.
  area.Operation("prepare", &Prepare, {.Needs = Access::Session});
  area.Operation("grant", &Grant);
  area.Operation("pay", &Pay);
  area.Operation("raise-level", &RaiseLevel);
  area.Operation("ban", &Ban);
  area.Operation("push", &Push);
  area.Operation("inspect", &Inspect);
}

}  // namespace corvane::server
