// The sources: what each costs the player now, and opening them.
#include <algorithm>

#include "core/fields.h"
#include "core/text.h"
#include "game/economy/model/source.h"
#include "server/economy/economy_happenings.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/items/loot.h"

namespace corvane::server {
namespace {

using backend::GSBalance;
using economy::SourceDetails;

constexpr std::string_view Collection = "SourceDetails";
constexpr std::string_view DropEventKey = "sourceDrop";

/// What a character has taken from each source for free.
struct FreeOpenings {
  static constexpr std::string_view Kind = "FreeOpenings";

  struct Entry {
    int SourceId = 0;
    int UsedToday = 0;
    int64_t LastClaimed = 0;

    static void Describe(Fields<Entry>& f) {
      f("sourceID", &Entry::SourceId);
      f("usedToday", &Entry::UsedToday);
      f("lastClaimed", &Entry::LastClaimed);
    }
  };

  std::vector<Entry> Sources;

  static void Describe(Fields<FreeOpenings>& f) { f("sources", &FreeOpenings::Sources); }

  Entry& Of(int sourceId) {
    const auto found = std::ranges::find(Sources, sourceId, &Entry::SourceId);
    return found != Sources.end() ? *found : Sources.emplace_back(Entry{sourceId});
  }
};

/// The tutorial's source is opened by choosing a starting package, and not through these events.
const SourceDetails& FindSource(const Request& request, int sourceId) {
  Require(sourceId != economy::TutorialSourceId, "invalid-sourceID");
  return OrRefuse(request.GetContent().Find(Collection, &SourceDetails::SourceId, sourceId), "invalid-sourceID");
}

economy::SourceData StateOf(const Player& player, const SourceDetails& source) {
  economy::SourceData data{.SourceId = source.SourceId, .Costs = source.Costs};
  if (source.Costs.Timer()) {
    const auto& taken = player.State<FreeOpenings>().Of(source.SourceId);
    data.RemainingUses = std::max(source.UsesPerDay.value_or(0) - taken.UsedToday, 0);
    data.LastClaimed = taken.LastClaimed;
  }
  return data;
}

void GetSourceDetails(Request& request) {
  const int sourceId = request.Has("sourceID") ? request.Int("sourceID") : economy::AllSources;
  if (sourceId != economy::AllSources) {
    return request.Reply("sourceDetails", StateOf(request.GetPlayer(), FindSource(request, sourceId)));
  }
  std::vector<economy::SourceData> list;
  for (const SourceDetails& source : request.GetContent().All<SourceDetails>(Collection)) {
    if (source.SourceId != economy::TutorialSourceId) list.push_back(StateOf(request.GetPlayer(), source));
  }
  request.Reply("sourceList", list);
}

std::string_view TooEarly(std::chrono::milliseconds wait) {
  if (wait >= std::chrono::hours(1)) return "source-no-use-hours";
  return wait >= std::chrono::minutes(1) ? "source-no-use-minutes" : "source-no-use-seconds";
}

void SpendFreeUse(Request& request, const SourceDetails& source, int count) {
  const auto timer = source.Costs.Timer();
  Require(timer.has_value(), "invalid-source-type");
  Require(count == 1, Errors::InvalidData);
  auto& taken = request.GetPlayer().State<FreeOpenings>().Of(source.SourceId);
  Require(taken.UsedToday < source.UsesPerDay.value_or(0), "source-no-use");
  const auto wait =
      std::chrono::seconds(*timer) - std::chrono::milliseconds(request.NowMilliseconds() - taken.LastClaimed);
  Require(wait.count() <= 0, TooEarly(wait));
  ++taken.UsedToday;
  taken.LastClaimed = request.NowMilliseconds();
}

void Charge(Request& request, const SourceDetails& source, int count) {
  const std::string currency = ToLower(request.Text("currencyType"));
  if (currency == GSBalance::TimerKey) return SpendFreeUse(request, source, count);
  const int64_t price = source.Costs.Amount(currency);
  Require(price > 0, "invalid-source-type");
  request.GetPlayer().Pay(currency, price * count);
}

Shared<items::LootTableStandard> TableOf(const Request& request, const SourceDetails& source) {
  Require(!source.TableDistribution.empty(), Errors::Internal);
  const int tableId = source.TableDistribution.begin()->second.Id;
  const auto table = FindLootTable(request.GetContent(), tableId).As<items::LootTableStandard>();
  Require(bool(table), Errors::Internal);
  return table;
}

void OpenSource(Request& request) {
  const SourceDetails& source = FindSource(request, request.Int("sourceID"));
  const int count = request.Int("count", 1, economy::MostOpeningsAtOnce);
  Charge(request, source, count);

  const auto table = TableOf(request, source);
  Loot loot;
  for (int drop = 0; drop < count * source.TotalDropCount; ++drop) {
    if (auto reward = RollItem(*table, request.GetRandom())) loot.push_back(std::move(reward));
  }
  request.Reply("lootDropList", request.GetPlayer().Grant(loot, DropEventKey));
  request.Raise(SourceOpened{request.GetPlayer(), count});
}

void RefillUses(Request&, const DailyReset& reset) {
  for (auto& taken : reset.Who.State<FreeOpenings>().Sources) taken.UsedToday = 0;
}

}  // namespace

CORVANE_SERVER_AREA("sources", area) {
  area.Event("GET_SOURCE_DETAILS", &GetSourceDetails, {.Feature = "source"});
  area.Event("OPEN_SOURCE", &OpenSource, {.Feature = "source"});
  area.On(&RefillUses);
}

}  // namespace corvane::server
