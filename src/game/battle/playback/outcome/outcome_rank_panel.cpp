/*
 * Shows a player who has won an arena battle where they now stand, with a short animation when the
 * win lifts them into a better salary segment. Show decides from the outcome whether the panel is
 * visible, works out the rank before and after, and starts RankUp on a promotion. A smaller number
 * is a better rank throughout. A rank gained in a battle that is not a replay is also fired on the
 * bus.
 */
#include "game/battle/playback/outcome/outcome_rank_panel.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/backend/model/character_payloads.h"
#include "game/battle/flow/model/outcome_data.h"
#include "game/economy/i_salary_service.h"
#include "game/ui/rewards/reward_arena_rank.h"

namespace corvane::battle {
namespace {

using ui::RewardArenaRank;
using Look = RewardArenaRank::Look;

constexpr double PauseBeforeRankUp = 0.5;

}  // namespace

CORVANE_COMPONENT(OutcomeRankPanel);

void OutcomeRankPanel::Describe(Fields<OutcomeRankPanel>& f) {
  f("rankUpPanel", &OutcomeRankPanel::_rankUpPanel).Required();
  f("rankUpRanks", &OutcomeRankPanel::_rankUpRanks).Required();
  f("previousPreviousRank", &OutcomeRankPanel::_previousPreviousRank).Required();
  f("previousRank", &OutcomeRankPanel::_previousRank).Required();
  f("newRank", &OutcomeRankPanel::_newRank).Required();
  f("nextRank", &OutcomeRankPanel::_nextRank).Required();
  f("maintainedRank", &OutcomeRankPanel::_maintainedRank).Required();
  f("place", &OutcomeRankPanel::_place).Required();
}

void OutcomeRankPanel::Show(const OutcomeData& outcome) {
  const bool attacked = outcome.ChallengerPlayer();
  // The two flags are equal when the player attacked and the challenger won, or defended and the
  // challenger lost: in both cases the player won.
  const bool isShown = !outcome.IsPibs() && !outcome.IsTutorial() && attacked == outcome.ChallengerWon();
  SetActive(isShown);
  if (!isShown) return;

  const int before = (attacked ? outcome.Challenger : outcome.Defender)->Position.Rank;
  // A winning attacker takes the defender's rank if it is better: 120 beating 95 becomes 95, while
  // 120 beating 150 stays 120. A winning defender is compared with themselves, so nothing changes.
  const int after = std::min(before, outcome.Defender->Position.Rank);
  // A better place within the same segment is no promotion, and without a salary service there is
  // none at all.
  const bool promoted = _salary && _salary->IndexOfRank(after) < _salary->IndexOfRank(before);
  _place->SetText(after < before ? fmt::format("#{} <icon=chevron-double-right> <color=good>#{}</color>", before, after)
                                 : fmt::format("#{}", before));
  _rankUpPanel->SetActive(promoted);
  _maintainedRank->SetActive(!promoted);
  _maintainedRank->SetRankVisual(before);
  if (promoted) StartRoutine(RankUp(before, after));
  // An old battle's ranks are history.
  if (after < before && !outcome.IsReplay()) _bus->Fire(backend::CharacterRankChangedSignal{after});
}

Routine OutcomeRankPanel::RankUp(int rankBefore, int rankAfter) {
  // For a segment that starts at 51 this gives 50. For one that starts at 1 it gives 0: nothing
  // better exists, and the fourth icon stays invisible.
  const int nextRank = _salary->GetRankSegment(rankAfter).value().From - 1;
  _previousPreviousRank->SetRankVisual(rankBefore);
  _previousRank->SetRankVisual(rankBefore);
  _newRank->SetRankVisual(rankAfter);
  _nextRank->SetRankVisual(nextRank);
  _previousPreviousRank->SetLook(Look::Faded);
  _previousRank->SetLook(Look::Normal);
  _newRank->SetLook(Look::Faded);
  _nextRank->SetLook(Look::Invisible);
  co_await Delay(PauseBeforeRankUp);
  engine::Tween::AnchoredPosition(_rankUpRanks, {0, 0}, RewardArenaRank::TweenSeconds);
  _previousPreviousRank->TweenTo(Look::Invisible);
  _previousRank->TweenTo(Look::Faded);
  _newRank->TweenTo(Look::Normal);
  if (nextRank > 0) _nextRank->TweenTo(Look::Faded);
}

}  // namespace corvane::battle
