// Calendar challenges: each weekday runs a few ladders of stages. A stage is one challenge, with an opponent and a drop
// table of its own. The player fights the stages of today's ladders in order: winning the highest open stage lets them
// unlock the next. Progress lasts for the day (UTC), as the ladders change with it.

#include <algorithm>
#include <chrono>

#include "core/fields.h"
#include "game/challenges/model/calendar_challenge.h"
#include "game/quests/model/quest_rules.h"
#include "server/battle/battles.h"
#include "server/frame/content.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"
#include "server/items/drop_counters.h"
#include "server/items/loot.h"

namespace corvane::server {
namespace {

namespace chrono = std::chrono;
using challenges::CalendarChallenge;
using challenges::CalendarChallengeDetails;
using challenges::CalendarChallengeStatus;

constexpr std::string_view Feature = "challenges";
constexpr std::string_view CalendarBattle = "calendarChallenge";
constexpr std::string_view NotToday = "calendar-challenge-not-today";
constexpr std::string_view StageLocked = "calendar-challenge-stage-locked";
// Today counts as the first of them.
constexpr int DaysShown = 7;
// Compared with the stars won today, as progress starts afresh each day.
constexpr int StarsForAutoWin = 3;

/// A document of "CalendarChallengeWeek": the ladders of one weekday, in the order shown.
struct WeekDay {
  static void Describe(Fields<WeekDay>& f) {
    f("weekday", &WeekDay::Weekday);
    f("calendarChallengeIDs", &WeekDay::CalendarChallengeIds);
  }

  /// 0 is Monday.
  int Weekday = 0;
  std::vector<std::int64_t> CalendarChallengeIds;
};

/// A character's progress in today's ladders; a state document.
struct CalendarChallengeProgress {
  static constexpr std::string_view Kind = "CalendarChallengeProgress";

  struct Ladder {
    std::int64_t Id = 0;
    // Counts from 0, so the first stage is open from the start.
    int HighestUnlockedStage = 0;
    // One entry for each stage, 0 until it is won. The length also serves as the number of stages
    // when the next one is unlocked.
    std::vector<int> Stars;

    static void Describe(Fields<Ladder>& f) {
      f("id", &Ladder::Id);
      f("highestUnlockedStage", &Ladder::HighestUnlockedStage);
      f("stars", &Ladder::Stars);
    }
  };

  /// Days from 1970 of the progress held.
  int Day = 0;
  // Holds only the ladders touched so far today; a ladder is added when it is first asked for.
  std::vector<Ladder> Ladders;

  static void Describe(Fields<CalendarChallengeProgress>& f) {
    f("day", &CalendarChallengeProgress::Day);
    f("ladders", &CalendarChallengeProgress::Ladders);
  }
};

/// Which stage of which ladder a battle is for.
struct StageDetails {
  // The same keys are read from the client's request and from the battle's stored terms, so both
  // ends of a battle depend on them.
  static void Describe(Fields<StageDetails>& f) {
    f("calendarChallengeID", &StageDetails::CalendarChallengeId);
    f("stageIndex", &StageDetails::Stage);
  }

  std::int64_t CalendarChallengeId = 0;
  int Stage = 0;
};

// Packs a date into one number as year, month and day digits. Keys sort as days do, but their
// difference is no count of days: 31 January to 1 February goes from 131 to 201 in the last
// digits.
std::int64_t DateKey(chrono::sys_days day) {
  const chrono::year_month_day date(day);
  return static_cast<int>(date.year()) * 10000LL + static_cast<unsigned>(date.month()) * 100LL +
         static_cast<unsigned>(date.day());
}

std::vector<std::int64_t> LaddersOf(const Content& content, chrono::sys_days day) {
  // The ISO encoding runs from 1 for Monday to 7 for Sunday, so taking 1 off gives the 0 to 6 of
  // the documents.
  const int weekday = static_cast<int>(chrono::weekday(day).iso_encoding()) - 1;
  const WeekDay* found = content.Find("CalendarChallengeWeek", &WeekDay::Weekday, weekday);
  // A weekday without a document has no ladders, which is not an error.
  return found ? found->CalendarChallengeIds : std::vector<std::int64_t>{};
}

// An unknown id refuses the request, so callers can use the result without a check.
const CalendarChallenge& DesignOf(const Content& content, std::int64_t id) {
  return OrRefuse(content.Find("CalendarChallenges", &CalendarChallenge::CalendarChallengeId, id), Errors::InvalidData);
}

/// Today's progress; the first request of a day starts it afresh.
CalendarChallengeProgress& ProgressOf(const Request& request, Player& player) {
  auto& progress = player.State<CalendarChallengeProgress>();
  const int today = static_cast<int>(request.Today().time_since_epoch().count());
  // A new state has day 0 and is replaced in the same way as an old one. This drops the ladders
  // held, so references to them must not be kept across a change of day.
  if (progress.Day != today) progress = {.Day = today};
  return progress;
}

/// Refuses a ladder that does not run today.
CalendarChallengeProgress::Ladder& LadderOf(Request& request, Player& player, std::int64_t id) {
  const auto today = LaddersOf(request.GetContent(), request.Today());
  // Checked before anything is added, so that progress never gains a ladder from another weekday.
  Require(std::ranges::find(today, id) != today.end(), NotToday);
  auto& ladders = ProgressOf(request, player).Ladders;
  auto found = std::ranges::find(ladders, id, &CalendarChallengeProgress::Ladder::Id);
  if (found != ladders.end()) return *found;
  const auto stages = DesignOf(request.GetContent(), id).StageChallengeIDs.size();
  // Adding can move the other ladders in memory. Use a returned reference up before asking for
  // another ladder.
  return ladders.emplace_back(CalendarChallengeProgress::Ladder{.Id = id, .Stars = std::vector<int>(stages, 0)});
}

CalendarChallengeStatus StatusOf(const Request& request, const CalendarChallengeProgress::Ladder& ladder) {
  const Content& content = request.GetContent();
  CalendarChallengeStatus status{.CalendarChallengeId = ladder.Id,
                                 .HighestUnlockedStage = ladder.HighestUnlockedStage,
                                 .StarsAwarded = ladder.Stars};
  // Powers follow the order of the stages, so an index means the same stage here as in the stars.
  for (const std::int64_t stage : DesignOf(content, ladder.Id).StageChallengeIDs) {
    status.EnemyPower.push_back(PowerOf(*SquadOfChallenge(static_cast<int>(stage), content), content));
  }
  return status;
}

CalendarChallengeDetails DetailsOf(Request& request, Player& player) {
  CalendarChallengeDetails details{.DateChecked = DateKey(request.Today())};
  for (int day = 0; day < DaysShown; ++day) {
    const chrono::sys_days date = request.Today() + chrono::days(day);
    details.UpcomingCalendar.push_back({DateKey(date), LaddersOf(request.GetContent(), date)});
  }
  // The first calendar entry is today, the only day with progress to show. Asking for a ladder
  // also creates it, so a mere look at the calendar fills in today's progress.
  for (const std::int64_t id : details.UpcomingCalendar.front().CalendarChallengeIDs) {
    details.CalendarChallengeStatus.push_back(StatusOf(request, LadderOf(request, player, id)));
  }
  return details;
}

void RequireRequirements(const Player& player, const CalendarChallenge& design) {
  std::vector<items::ItemData> held;
  for (const Inventory::Stack& stack : player.State<Inventory>().Stacks) {
    // Each stack in the inventory is passed on as unlocked, in the form in which the quest rules
    // expect items.
    held.push_back({.Id = stack.ItemId, .Count = stack.Count, .Unlocked = true});
  }
  // All requirements must hold; the first one that fails refuses the request.
  for (const auto& requirement : design.Requirements) {
    Require(quests::IsMet(requirement, held, player.Level()), "calendar-challenge-requirements-not-met");
  }
}

void GetCalendarChallenges(Request& request) {
  request.Reply("calendarChallengeDetails", DetailsOf(request, request.GetPlayer()));
}

// Opens the stage after the highest open one, a single step at a time. Nothing is changed until
// the last check has passed.
void UnlockStage(Request& request) {
  Player& player = request.GetPlayer();
  player.RequireFeature(Feature);
  const std::int64_t id = request.Int("calendarChallengeID");
  auto& ladder = LadderOf(request, player, id);
  RequireRequirements(player, DesignOf(request.GetContent(), id));
  const int highest = ladder.HighestUnlockedStage;
  // Of five stages the highest index is 4: from 3 the step is allowed, from 4 it is refused.
  Require(highest + 1 < std::ssize(ladder.Stars), "calendar-challenge-last-stage");
  // The highest open stage must have been won today, with at least one star.
  Require(ladder.Stars.at(highest) > 0, StageLocked);
  ++ladder.HighestUnlockedStage;
  request.Reply("calendarChallengeDetails", StatusOf(request, ladder));
}

// Checks a wanted challenge that belongs to a ladder, then marks its terms with a kind and the
// stage. The mark is how SettleBattle later recognises the battle and finds the stage to credit.
void ClaimChallenge(Request& request, const ChallengeWanted& wanted) {
  const auto details = request.Optional<StageDetails>("calendarChallengeDetails");
  // Without these details the challenge is no calendar stage, and is left alone.
  if (!details) return;
  wanted.Who.RequireFeature(Feature);
  const CalendarChallenge& design = DesignOf(request.GetContent(), details->CalendarChallengeId);
  const auto& ladder = LadderOf(request, wanted.Who, details->CalendarChallengeId);
  // The client names both the stage and the challenge, and the two must agree. The range is tested
  // first because the index is used right after.
  Require(details->Stage >= 0 && details->Stage < std::ssize(design.StageChallengeIDs) &&
              design.StageChallengeIDs[details->Stage] == wanted.Terms.ChallengeId,
          Errors::InvalidData);
  // Lower stages stay open, so a stage already won can be fought again.
  Require(details->Stage <= ladder.HighestUnlockedStage, StageLocked);
  RequireRequirements(wanted.Who, design);
  // An automatic win needs the full stars on this very stage, not just on a later one.
  Require(!wanted.IsAutoWin || ladder.Stars.at(details->Stage) >= StarsForAutoWin, "auto-win-needs-three-stars");
  // A fight is the counter's to pay for: an empty one is refilled first. Automatic wins pay as they are granted.
  const auto table = FindDropTableOfChallenge(request.GetContent(), wanted.Terms.ChallengeId);
  // A challenge without a drop table has no counter and is not limited here.
  Require(wanted.IsAutoWin || !table || UsesLeftOf(request, wanted.Who, table->GroupCounterName) > 0, "no-uses-left");
  wanted.Terms.Kind = CalendarBattle;
  wanted.Terms.Details = ToJson(*details, WholeRecords).as_object();
}

// Credits a won calendar battle to its stage. Defeats and battles of another kind pass through
// without a reply.
void SettleBattle(Request& request, const BattleFought& battle) {
  if (battle.Terms.Kind != CalendarBattle || !battle.IsWon()) return;
  const auto details = FromJson<StageDetails>(battle.Terms.Details);
  auto& ladder = LadderOf(request, battle.Who, details.CalendarChallengeId);
  int& stars = ladder.Stars.at(details.Stage);
  // Stars never go down: with 2 held, a win worth 1 keeps 2. The reply then shows 1 as won, and 2
  // as both current and previous.
  const int previous = std::exchange(stars, std::max(stars, battle.Stars));
  // The client may offer the unlock only after a win on the highest open stage. Fighting an
  // earlier one again reports false, as does the last stage.
  const bool hasNext = details.Stage + 1 < std::ssize(ladder.Stars);
  request.Reply("calendarChallengeStarsStatusUpdate",
                JsonObject{{"stars", battle.Stars},
                           {"calendarChallengeID", details.CalendarChallengeId},
                           {"currentStarsAwarded", stars},
                           {"previousStarsAwarded", previous},
                           {"stageIndex", details.Stage},
                           {"nextStageUnlockable", hasNext && ladder.HighestUnlockedStage == details.Stage}});
}

// Puts the same details into the player's full state as the calendar request returns.
void AddToSync(Request& request, const PlayerStateWanted& wanted) {
  request.Reply("calendarChallenges", DetailsOf(request, wanted.Who));
}

}  // namespace

// Two requests come from the client by name; the other three handlers answer happenings raised
// elsewhere. ClaimChallenge has to run before the battle, as SettleBattle relies on the terms it
// wrote.
CORVANE_SERVER_AREA("calendarChallenges", area) {
  area.Event("GET_CALENDAR_CHALLENGES", &GetCalendarChallenges);
  area.Event("UNLOCK_CALENDAR_CHALLENGE_STAGE", &UnlockStage);
  area.On(&ClaimChallenge);
  area.On(&SettleBattle);
  area.On(&AddToSync);
}

}  // namespace corvane::server
