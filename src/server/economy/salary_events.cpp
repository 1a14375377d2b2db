// The salary. Clips fill one after the other, and each is paid at the rank that its owner held when it became full.
// Nothing runs meanwhile: the clips are brought up to date when they are asked for, and before a rank changes.
#include <algorithm>
#include <cmath>

#include "core/fields.h"
#include "game/economy/model/salary_rules.h"
#include "server/arena/ladder.h"
#include "server/economy/economy_happenings.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

constexpr std::string_view Feature = "salary";
constexpr int64_t Second = 1000;

struct FullClip {
  int Rank = 0;
  bool Frozen = false;

  static void Describe(Fields<FullClip>& f) {
    f("rank", &FullClip::Rank);
    f("frozen", &FullClip::Frozen);
  }
};

struct SalaryState {
  static constexpr std::string_view Kind = "SalaryState";

  /// 0 until the salary has begun.
  int Slots = 0;
  std::vector<FullClip> Full;
  int64_t FillingSince = 0;
  /// How many clips, from the filling one on, will be paid at `FreezeRank`.
  int FrozenClips = 0;
  int FreezeRank = 0;

  bool HasRoom() const { return std::ssize(Full) < Slots; }
  FullClip NextClip(int rank) const { return FrozenClips > 0 ? FullClip{FreezeRank, true} : FullClip{rank}; }

  static void Describe(Fields<SalaryState>& f) {
    f("slots", &SalaryState::Slots);
    f("full", &SalaryState::Full);
    f("fillingSince", &SalaryState::FillingSince);
    f("frozenClips", &SalaryState::FrozenClips);
    f("freezeRank", &SalaryState::FreezeRank);
  }
};

/// The content's salary documents, which the backend needs all four of.
class Table {
 public:
  explicit Table(const Request& request)
      : _parts(economy::SalaryTableOf(request.GetContent().All<Shared<economy::SalaryDetailsCollection>>("Salaries"),
                                      economy::OwnBackendApiKey)
                   .value()) {}

  int64_t ClipMilliseconds() const { return _parts.ClipDuration.value().ClipDuration * Second; }
  int SlotsAt(int level) const {
    return static_cast<int>(std::ranges::count_if(
        _parts.ClipDetails.value().Clips, [level](const economy::UnlockCost& slot) { return slot.Cost <= level; }));
  }
  const std::vector<economy::FreezeCost>& FreezeCostsAt(int rank) const {
    return _parts.FreezeCosts.value().Clips.at(IndexOf(rank)).CostList;
  }

  const economy::SalaryDetailsResponsePayload& Parts() const { return _parts; }

  economy::SalaryTotalRewards PayFor(const std::vector<FullClip>& clips) const {
    economy::SalaryTotalRewards total = economy::PayOf({});
    for (const FullClip& clip : clips) {
      const economy::SalaryTotalRewards pay = economy::PayOf(Segments().at(IndexOf(clip.Rank)));
      total.Balances = total.Balances + pay.Balances;
      for (const items::ItemData& item : pay.Items) {
        const auto known = std::ranges::find(total.Items, item.Id, &items::ItemData::Id);
        if (known == total.Items.end()) {
          total.Items.push_back(item);
        } else {
          known->Count = known->Count.value_or(1) + item.Count.value_or(1);
        }
      }
    }
    return total;
  }

 private:
  const std::vector<economy::Clipsegment>& Segments() const { return _parts.ClipSegments.value().ClipSegments; }
  int IndexOf(int rank) const { return economy::SegmentIndexOf(Segments(), rank).value(); }

  economy::SalaryDetailsResponsePayload _parts;
};

/// Fills the clips that are due at `rank`. The first is a welcome gift: it is full when the salary begins.
SalaryState& Settle(const Request& request, const Table& table, Player& player, int rank) {
  SalaryState& salary = player.State<SalaryState>();
  const int64_t now = request.NowMilliseconds();
  if (salary.Slots == 0) {
    salary.Slots = 1;
    salary.FillingSince = now - table.ClipMilliseconds();
  }
  while (salary.HasRoom() && salary.FillingSince + table.ClipMilliseconds() <= now) {
    salary.Full.push_back(salary.NextClip(rank));
    salary.FrozenClips = std::max(salary.FrozenClips - 1, 0);
    salary.FillingSince += table.ClipMilliseconds();
  }
  if (!salary.HasRoom()) salary.FillingSince = now;
  salary.Slots = table.SlotsAt(player.Level());
  return salary;
}

/// What each of the three events begins with.
struct Sender {
  explicit Sender(Request& request)
      : Salaries(request),
        Who(request.GetPlayer()),
        Rank(ArenaRankOf(request, Who)),
        Salary(Settle(request, Salaries, Who, Rank)) {
    Require(request.Text("lbShortCode") == economy::SalaryLeaderboard, "invalid-lb-id");
  }

  Table Salaries;
  Player& Who;
  int Rank;
  SalaryState& Salary;
};

Shared<economy::Clip> ToWire(const FullClip& clip, int64_t millisecondsLeft, int64_t duration) {
  const double left = static_cast<double>(millisecondsLeft);
  // However little is left, a float must not round a filling clip up to a full one.
  const float most = millisecondsLeft > 0 ? std::nextafter(100.0f, 0.0f) : 100.0f;
  economy::Clip wire{.Rank = clip.Rank,
                     .IsOwned = true,
                     .TimeToFill = static_cast<float>(std::ceil(left / Second)),
                     .PercentFilled = std::clamp(static_cast<float>(100 * (1 - left / duration)), 0.0f, most)};
  if (clip.Frozen) wire.FreezeDetails = economy::FreezeDetails{.IsFrozen = true, .FreezeRank = clip.Rank};
  return Share(wire);
}

void GetSalaryDetails(Request& request) {
  const Sender sender(request);
  const SalaryState& salary = sender.Salary;
  const int64_t duration = sender.Salaries.ClipMilliseconds();

  economy::PlayerSalaryDetails details{.TotalRewards = sender.Salaries.PayFor(salary.Full),
                                       .ClipsUnlockedByPlayer = salary.Slots,
                                       .IsFrozen = salary.FrozenClips > 0,
                                       .FreezeRank = salary.FreezeRank};
  for (const FullClip& clip : salary.Full) details.Clips.push_back(ToWire(clip, 0, duration));
  if (salary.HasRoom()) {
    const int64_t left = salary.FillingSince + duration - request.NowMilliseconds();
    details.Clips.push_back(ToWire(salary.NextClip(sender.Rank), left, duration));
  }
  // It counts the frozen clips that are not among those sent.
  if (details.IsFrozen) details.RemainingFreezeTime = salary.FrozenClips - (salary.HasRoom() ? 1 : 0);
  request.Reply("currentRank", sender.Rank);
  request.Reply("rewards", details);
}

/// The reward table from the content, for a client whose synced copy lacks a part of it.
void GetSalaryRewardTable(Request& request) {
  Require(request.Text("leaderboardShortCode") == economy::SalaryLeaderboard, "invalid-lb-id");
  request.Reply("salaryDetails", Table(request).Parts());
}

void ClaimSalary(Request& request) {
  const Sender sender(request);
  const std::vector<FullClip> clips = std::exchange(sender.Salary.Full, {});
  Require(!clips.empty(), "clip-segement-error");
  sender.Who.Grant(economy::ToRewards(sender.Salaries.PayFor(clips)));
  request.Raise(SalaryClaimed{sender.Who, static_cast<int>(clips.size())});
}

void FreezeSalary(Request& request) {
  const Sender sender(request);
  Require(sender.Salary.FrozenClips == 0, "lb-already-frozen");
  const auto& options = sender.Salaries.FreezeCostsAt(sender.Rank);
  const auto option = std::ranges::find(options, request.Int("freezeDuration"), &economy::FreezeCost::Clips);
  Require(option != options.end(), Errors::InvalidData);
  sender.Who.Pay(backend::GSBalance::SparksKey, option->Cost);
  sender.Salary.FrozenClips = option->Clips;
  sender.Salary.FreezeRank = sender.Rank;
}

bool HasBegun(const Player& player) {
  const SalaryState* salary = player.Instance().Find<SalaryState>(player.Id());
  return salary && salary->Slots > 0;
}

void SettleAtOldRank(Request& request, const ArenaRankChanging& change) {
  if (HasBegun(change.Who)) Settle(request, Table(request), change.Who, change.From);
}

void OpenSlots(Request& request, const LevelReached& reached) {
  if (HasBegun(reached.Who)) Settle(request, Table(request), reached.Who, ArenaRankOf(request, reached.Who));
}

}  // namespace

CORVANE_SERVER_AREA("salary", area) {
  area.Event("GET_SALARY_DETAILS", &GetSalaryDetails, {.Feature = Feature});
  area.Event("GET_SALARY_REWARD_TABLE", &GetSalaryRewardTable, {.Feature = Feature});
  area.Event("CLAIM_SALARY", &ClaimSalary, {.Feature = Feature});
  area.Event("FREEZE_SALARY", &FreezeSalary, {.Feature = Feature});
  area.On(&SettleAtOldRank);
  area.On(&OpenSlots);
}

}  // namespace corvane::server
