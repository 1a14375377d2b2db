/*
 * Serves quests to the client and ties them to battles. The event handlers build a Campaign from
 * the content and the player, and check the request against it before they change progress. A
 * quest's battle passes through two hooks: ClaimChallenge checks it and stores the quest's details
 * in the battle's terms, and SettleBattle reads them back after a win to record stars. Winning
 * completes a quest, but its rewards come only when the client closes it. The tutorial hooks and
 * the clear-quests operation change progress without the checks that clients face.
 */
#include "core/enum_names.h"
#include "game/backend/model/push_codes.h"
#include "game/quests/model/quest_modified_payload.h"
#include "game/quests/model/quest_rules.h"
#include "game/quests/model/quest_tiles.h"
#include "server/battle/battles.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/quests/campaign.h"
#include "server/quests/quest_happenings.h"

namespace corvane::server {
namespace {

using quests::Difficulty;

// ClaimChallenge writes this into a battle's terms and SettleBattle looks for it, so battles of
// other kinds pass through settling untouched.
constexpr std::string_view QuestBattle = "quest";
constexpr std::string_view QuestLocked = "quest-locked";
// Lies just below the lowest difficulty, so GetQuestLines can take it as the lower bound of the
// same field.
constexpr int AllDifficulties = -1;
constexpr int Hardest = std::to_underlying(Difficulty::Hard);
constexpr int TutorialLine = 50;

/// Which quest a battle is for.
struct QuestDetails {
  // These names serve three readings: the client's questDetails, the JSON kept in the battle's
  // terms, and its return in SettleBattle. A change here must suit all of them.
  static void Describe(Fields<QuestDetails>& f) {
    f("questLineID", &QuestDetails::LineId);
    f("questID", &QuestDetails::QuestId);
    f("requirementIndex", &QuestDetails::RequirementIndex);
    f("diffLevel", &QuestDetails::Level);
  }

  int LineId = 0;
  int QuestId = 0;
  int RequirementIndex = 0;
  int Level = 0;
};

Campaign CampaignOf(Request& request) {
  return {request.GetContent(), request.GetPlayer()};
}

// The bounds 0 to Hardest are what make the cast to Difficulty valid.
Difficulty NamedDifficulty(const Request& request) {
  return static_cast<Difficulty>(request.Int("diffLevel", 0, Hardest));
}

Campaign::Line NamedLine(Request& request) {
  return CampaignOf(request).LineOf(NamedDifficulty(request), request.Int("questLineID"));
}

// Doubles as the check that the quest belongs to the line: an id that is not there is refused as
// invalid data. In a line of quests 7, 9 and 12, id 9 gives 1.
int IndexIn(const Campaign::Line& line, int questId) {
  const auto found = std::ranges::find(line.Quests, questId);
  Require(found != line.Quests.end(), Errors::InvalidData);
  return static_cast<int>(found - line.Quests.begin());
}

void UnlockIfAllowed(Request& request, int questId) {
  Player& player = request.GetPlayer();
  // The restrictions are judged against item data, not inventory stacks, so the stacks are
  // converted first, each counted as unlocked.
  std::vector<items::ItemData> held;
  for (const Inventory::Stack& stack : player.State<Inventory>().Stacks) {
    held.push_back({.Id = stack.ItemId, .Count = stack.Count, .Unlocked = true});
  }
  Campaign campaign = CampaignOf(request);
  // All restrictions must hold before anything is unlocked; a quest without any is unlocked
  // straight away.
  for (const auto& restriction : campaign.Design(questId).Restrictions) {
    Require(quests::IsMet(restriction, held, player.Level()), "quest-restriction-not-met");
  }
  campaign.Unlock(questId);
}

void GetQuestLines(Request& request) {
  const int wanted = request.Int("diffLevel", AllDifficulties, Hardest);
  const Campaign campaign = CampaignOf(request);
  quests::DifficultyProgress progress;
  std::vector<quests::QuestLinesCollection> sent;
  for (const Difficulty difficulty : EnumValues<Difficulty>()) {
    // The stage is recorded before the filter below, so the reply tells the progress of every
    // difficulty even when the client asked for the lines of one.
    const auto& stage = progress.Stages[quests::DifficultyProgress::KeyOf(difficulty)] = campaign.StageOf(difficulty);
    if (!stage.Unlocked || (wanted != AllDifficulties && wanted != std::to_underlying(difficulty))) continue;
    quests::QuestLinesCollection& lines =
        sent.emplace_back(quests::QuestLinesCollection{.DifficultyLevel = difficulty});
    for (const Campaign::Line& line : campaign.LinesOf(difficulty)) {
      (campaign.IsJoined(line) ? lines.ActiveQuestLines : lines.OpenQuestLines).push_back(campaign.Report(line));
    }
  }
  request.Reply("questLines", sent);
  request.Reply("difficultyProgress", progress);
}

// Joining and unlocking again change nothing, so that a client that lost the answer can catch up.
void JoinQuestLine(Request& request) {
  // This campaign and the one inside UnlockIfAllowed work on the same player, so the report made
  // after the unlocking includes it.
  const Campaign campaign = CampaignOf(request);
  const Campaign::Line line = NamedLine(request);
  Require(campaign.IsReached(line), "quest-line-locked");
  UnlockIfAllowed(request, line.Quests.front());
  request.Reply("questLineJoined", true);
  request.Reply("questLineAdded", campaign.Report(line));
}

void UnlockQuest(Request& request) {
  const Campaign campaign = CampaignOf(request);
  const Campaign::Line line = NamedLine(request);
  const int questId = request.Int("questID");
  // Quests up to and including the current one may be unlocked. With a current index of 2,
  // positions 0 to 2 pass and 3 is refused as locked, as is any quest of a line not yet joined.
  Require(IndexIn(line, questId) <= campaign.CurrentIndex(line) && campaign.IsJoined(line), QuestLocked);
  UnlockIfAllowed(request, questId);
  request.Reply("newQuestDetails", campaign.Report(questId));
}

void CloseQuest(Request& request) {
  const Campaign campaign = CampaignOf(request);
  const Campaign::Line line = NamedLine(request);
  // Going through IndexIn proves that the quest is part of the named line before its id is used.
  const int questId = line.Quests[IndexIn(line, request.Int("questID"))];
  Require(campaign.IsComplete(questId), "quest-not-complete");
  // Sets the flag and tests its old value in one step, so a repeated close gets an empty answer
  // and no second grant. The dereference relies on the completeness check above.
  if (std::exchange(campaign.Find(questId)->IsClosed, true)) return request.ReplyWithoutData();

  request.GetPlayer().Grant(campaign.Design(questId).Rewards, "closeQuest");
  // Read after the quest is marked closed, so the client learns where the line stands now.
  const int current = campaign.CurrentIndex(line);
  request.Reply("currentIndex", current);
  request.Reply("activeQuestId", line.Quests[current]);
}

void CollectStarReward(Request& request) {
  const Campaign campaign = CampaignOf(request);
  const Difficulty difficulty = NamedDifficulty(request);
  const auto& steps = OrRefuse(request.GetContent().Find("QuestLineDifficultyRewards",
                                                         &quests::QuestLineDifficultyRewards::Difficulty, difficulty),
                               Errors::InvalidData)
                          .RewardList;
  const int index = request.Int("index", 0);
  // The count of steps already taken is also the index of the next one, since steps can only be
  // collected in order.
  const int collected = campaign.CollectedStarRewards(difficulty);
  Require(index >= collected, "reward-already-collected");
  // With 2 steps collected, index 0 or 1 is refused above as already collected, 3 is refused here
  // as a skip, and 2 passes if the list is that long. This must come before steps[index] is read.
  Require(index == collected && index < std::ssize(steps), "invalid-reward-index");
  Require(campaign.StageOf(difficulty).CurrentStars >= steps[index].StarsCount, "cannot-claim-reward");
  // The campaign returns the player's own counter by reference, so this moves the stored progress
  // on to the next step.
  ++campaign.CollectedStarRewards(difficulty);
  request.GetPlayer().Grant(steps[index].Rewards, "questLineStars");
}

void ClaimChallenge(Request& request, const ChallengeWanted& wanted) {
  // A battle without quest details is not a quest's battle; its terms are left as they are.
  auto details = request.Optional<QuestDetails>("questDetails");
  if (!details) return;
  // Hooks are registered without the gated options that guard the events, so the feature is
  // checked here, and only for quest battles.
  wanted.Who.RequireFeature("questlines");
  // For a fought battle the difficulty of the request itself replaces the one in the details, so
  // the stored level is the one named for the fight.
  if (!wanted.IsAutoWin) details->Level = std::to_underlying(NamedDifficulty(request));

  const Campaign campaign = CampaignOf(request);
  const Campaign::Line line = campaign.LineOf(static_cast<Difficulty>(details->Level), details->LineId);
  const auto& quest = campaign.Design(line.Quests[IndexIn(line, details->QuestId)]);
  // The challenge must be the quest's own, or a win in some other battle would earn this quest's
  // stars. Index 0 is the only requirement accepted.
  Require(details->RequirementIndex == 0 && ChallengeOf(quest) == wanted.Terms.ChallengeId, Errors::InvalidData);
  // A quest without a progress record has not been unlocked and cannot be fought.
  const int stars = OrRefuse(campaign.Find(quest.Id), QuestLocked).Stars;
  Require(!wanted.IsAutoWin || stars == quests::StarsPerQuest, "auto-win-needs-three-stars");
  wanted.Terms.Kind = QuestBattle;
  // Stored whole, so that SettleBattle can rebuild the details without the original request.
  wanted.Terms.Details = ToJson(*details, WholeRecords).as_object();
}

void SettleBattle(Request& request, const BattleFought& battle) {
  if (battle.Terms.Kind != QuestBattle || !battle.IsWon()) return;
  const auto details = FromJson<QuestDetails>(battle.Terms.Details);
  // Unlock hands back the quest's record, and the reference lets the next line update the stored
  // stars.
  int& stars = CampaignOf(request).Unlock(details.QuestId).Stars;
  // Keeps the best result and learns the former one. From 0 stars, a win with 2 stores 2 and is
  // the first; a later win with 1 keeps 2 and is not.
  const bool isFirstWin = std::exchange(stars, std::max(stars, battle.Stars)) == 0;

  // Tells the stars of this battle, which may be fewer than the best that was kept.
  request.Reply("questStarsAwarded", JsonObject{{"stars", battle.Stars},
                                                {"questLineID", details.LineId},
                                                {"questID", details.QuestId},
                                                {"level", details.Level}});
  if (isFirstWin) {
    request.Append("questObjectiveUpdated", quests::QuestModifiedPayload{.QuestId = details.QuestId,
                                                                         .QuestLineId = details.LineId,
                                                                         .Progress = 1,
                                                                         .IsObjectiveCompleted = true,
                                                                         .IsQuestComplete = true});
    request.Push(battle.Who.Id(), backend::PushCodes::ChallengeComplete,
                 {{"challengeID", battle.Terms.ChallengeId}, {"questDetails", battle.Terms.Details}});
  }
  // Raised on repeated wins too; listeners tell them apart by the last field.
  request.Raise(
      QuestWon{battle.Who, static_cast<Difficulty>(details.Level), details.LineId, details.QuestId, isFirstWin});
}

/// Gives every quest up to this id three stars, and closes them without their rewards.
void Clear(Campaign campaign, int throughQuestId) {
  for (const Difficulty difficulty : EnumValues<Difficulty>()) {
    for (const Campaign::Line& line : campaign.LinesOf(difficulty)) {
      for (const int questId : line.Quests) {
        // Compares ids, not positions, so lines of every difficulty are touched. The whole record
        // is overwritten, and its closed flag makes a later CloseQuest return early.
        if (questId <= throughQuestId) campaign.Unlock(questId) = {questId, quests::StarsPerQuest, true};
      }
    }
  }
}

void ClearQuests(Request& request) {
  // Wiping first means that quests beyond the given id lose their progress instead of keeping what
  // they had.
  request.GetPlayer().State<QuestProgress>().Quests.clear();
  Clear(CampaignOf(request), request.Int("through"));
}

// The tutorial leads straight to its quest's battle, so that line needs no joining.
void JoinTutorialLine(Request& request, const CharacterCreated& created) {
  if (const auto* line = request.GetContent().Find("QuestLines", &Campaign::Line::Id, TutorialLine)) {
    // Unlocks for the character in the event, without testing restrictions. Content without this
    // line, as small test content may be, is simply passed over.
    Campaign(request.GetContent(), created.Who).Unlock(line->Quests.front());
  }
}

void PassTutorialLine(Request& request, const AccountStateWanted& wanted) {
  const auto* line = request.GetContent().Find("QuestLines", &Campaign::Line::Id, TutorialLine);
  // An account in any state but New counts as past the tutorial, so everything up to that line's
  // last quest is cleared.
  if (line && wanted.State != AccountState::New) Clear({request.GetContent(), wanted.Who}, line->Quests.back());
}

}  // namespace

CORVANE_SERVER_AREA("quests", area) {
  // Applies to the client's events alone; the operation and the hooks below are registered without
  // it.
  const HandlerOptions gated{.Feature = "questlines"};
  area.Event("GET_QUESTLINES", &GetQuestLines, gated);
  area.Event("JOIN_QUESTLINE", &JoinQuestLine, gated);
  area.Event("UNLOCK_QUEST", &UnlockQuest, gated);
  area.Event("CLOSE_QUEST", &CloseQuest, gated);
  area.Event("COLLECT_QL_REWARDS", &CollectStarReward, gated);
  area.Operation("clear-quests", &ClearQuests);
  area.On(&ClaimChallenge);
  area.On(&SettleBattle);
  area.On(&JoinTutorialLine);
  area.On(&PassTutorialLine);
}

}  // namespace corvane::server
