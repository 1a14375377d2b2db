#include "server/items/drop_counters.h"

#include <algorithm>

#include "core/fields.h"
#include "game/backend/model/character_data.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/drop_counter.h"
#include "game/items/model/group_counter_details.h"
#include "server/frame/content.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

using items::DropCounter;
using items::GroupCounterDetails;

constexpr std::string_view Collection = "GroupCounterDetails";

struct Counter : DropCounter {
  /// Gains up to this time are counted.
  int64_t SettledAt = 0;

  static void Describe(Fields<Counter>& f) {
    f.Base<DropCounter>();
    f("settledAt", &Counter::SettledAt);
  }
};

struct Counters {
  static constexpr std::string_view Kind = "DropCounters";

  OrderedMap<std::string, Counter> ByName;

  static void Describe(Fields<Counters>& f) { f("counters", &Counters::ByName); }
};

const GroupCounterDetails& GroupNamed(const Request& request, const std::string& name) {
  return OrRefuse(request.GetContent().Find(Collection, &GroupCounterDetails::GroupCounterName, name),
                  Errors::InvalidData);
}

/// How many gains fall after `time` and before the next daily reset.
int64_t GainsAhead(const Player& player, const GroupCounterDetails& group, int64_t time) {
  const std::chrono::milliseconds ahead(ToUnixMilliseconds(player.NextReset()) - time - 1);
  return ahead / std::chrono::minutes(group.PassiveGainIntervalInMinutes);
}

/// The counter as of now. The reference holds until another counter is asked for.
Counter& Settled(const Request& request, const Player& player, const GroupCounterDetails& group) {
  const int64_t now = request.NowMilliseconds();
  auto& counters = player.State<Counters>().ByName;
  if (!counters.contains(group.GroupCounterName))
    counters.emplace(group.GroupCounterName, Counter{{.UsesLeft = group.PassiveGainMaximum}, now});
  Counter& counter = counters.at(group.GroupCounterName);
  if (!group.HasPassiveGain()) return counter;

  // A clock that was set back gains nothing until it has caught up.
  const int64_t gains = GainsAhead(player, group, counter.SettledAt) - GainsAhead(player, group, now);
  if (gains > 0) {
    // As in the client, a gain also takes away what lies above the maximum.
    counter.UsesLeft = std::min<int64_t>(counter.UsesLeft + gains * group.PassiveGainAmount, group.PassiveGainMaximum);
    counter.SettledAt = now;
  }
  return counter;
}

void Report(Request& request, const GroupCounterDetails& group, const Counter& counter) {
  request.Reply("dropTableDetails", items::DropTableDetails{.GroupName = group.GroupCounterName,
                                                            .UsesLeft = static_cast<int>(counter.UsesLeft),
                                                            .UsesPerDay = group.PassiveGainMaximum,
                                                            .Resets = static_cast<int>(counter.Resets),
                                                            .LastResets = counter.LastReset,
                                                            .LastUse = counter.LastUse});
}

struct CostEstimate {
  int64_t Amount = 0;

  static void Describe(Fields<CostEstimate>& f) { f("amount", &CostEstimate::Amount).Required(); }
};

void Refill(Request& request) {
  Player& player = request.GetPlayer();
  const GroupCounterDetails& group = GroupNamed(request, request.Text("counterName"));
  const DropCounter before = Settled(request, player, group);
  Require(before.Resets < std::ssize(group.RefillCosts) && before.UsesLeft < group.PassiveGainMaximum,
          Errors::InvalidAction);
  const auto& price = group.RefillCosts[static_cast<size_t>(before.Resets)];
  // Nobody pays more than they were shown.
  Require(request.Read<CostEstimate>("costEstimate").Amount >= price->Amount(), Errors::InvalidData);
  player.Pay(items::CostsData({price}));

  Counter& counter = Settled(request, player, group);
  counter.UsesLeft = group.PassiveGainMaximum;
  counter.LastReset = request.NowMilliseconds();
  ++counter.Resets;
  Report(request, group, counter);
}

void SpendByOperation(Request& request) {
  const std::string name = request.Text("counter");
  const int uses = request.Optional<int>("uses").value_or(UsesLeftOf(request, request.GetPlayer(), name));
  Require(TrySpendUses(request, name, uses), Errors::InsufficientBalance);
}

/// Content says how much is given; the client takes the count for the new total.
void GrantEnergy(Request& request, const GrantingReward& granting) {
  const auto reward = granting.What.As<items::EnergyReward>();
  if (!reward) return;
  Counter& counter = Settled(request, granting.Who, GroupNamed(request, reward->GroupCounterName));
  counter.UsesLeft += std::max(reward->Count, 0);
  reward->Count = static_cast<int>(counter.UsesLeft);
  granting.Applied = true;
}

void BeginDay(Request&, const DailyReset& reset) {
  // They come back full when next asked for.
  reset.Who.State<Counters>().ByName.clear();
}

void AddCounters(Request& request, const CharacterDataWanted& wanted) {
  for (const auto& group : request.GetContent().All<GroupCounterDetails>(Collection))
    wanted.Data.DropTableGroupCounter[group.GroupCounterName] =
        MakeShared<DropCounter>(Settled(request, wanted.Who, group));
}

}  // namespace

int UsesLeftOf(Request& request, Player& player, const std::string& counter) {
  return static_cast<int>(Settled(request, player, GroupNamed(request, counter)).UsesLeft);
}

bool TrySpendUses(Request& request, const std::string& counter, int uses) {
  Require(uses >= 0, Errors::InvalidData);
  const GroupCounterDetails& group = GroupNamed(request, counter);
  Counter& state = Settled(request, request.GetPlayer(), group);
  const bool isEnough = state.UsesLeft >= uses;
  if (isEnough) {
    state.UsesLeft -= uses;
    state.LastUse = request.NowMilliseconds();
  }
  Report(request, group, state);
  if (isEnough) request.Raise(UsesSpent{request.GetPlayer(), counter, uses});
  return isEnough;
}

CORVANE_SERVER_AREA("items", area) {
  area.Event("RESET_DROP_COUNTER", &Refill);
  area.Operation("spend-uses", &SpendByOperation);
  area.On(&GrantEnergy);
  area.On(&BeginDay, -1);
  area.On(&AddCounters);
}

}  // namespace corvane::server
