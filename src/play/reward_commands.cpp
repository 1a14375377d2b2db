/*
 * Adds script commands for cached rewards, battles and the character's rank. They call the game's
 * services directly or fire a signal on the bus that asks for a popup, so no screen has to be
 * walked through first.
 */
#include "core/signal_bus.h"
#include "engine/scene/scene_manager.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/flow/outcome_popup_signal.h"
#include "game/economy/rewards/potential_rewards_popup_signal.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/rewards/reward_content_preview.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

/// Fills the template "gallery/rewards".
void FillGallery(const std::vector<Shared<items::Reward>>& rewards) {
  // The template has to be on show already. The elements are created under a sibling of the
  // preview, found through their common parent.
  const auto preview = engine::Scenes().FindComponent<ui::RewardContentPreview>();
  preview->SetRewards(rewards);
  FindService<ui::RewardElement::Factory>()->Create(rewards, preview->Node().GetParent()->Find("elements"), true);
}

/// Does with what was granted as a screen would after its own request.
void Rewards(Journey&, Line& line) {
  // `list` and `gallery` only read the cache, so a later plain `rewards` can still show the same
  // ones.
  const auto transactions = FindService<backend::ITransactionController>();
  if (line.Accept("drop")) return transactions->DisposeCachedRewardsWithoutPopup();
  if (line.Accept("list"))
    return FindService<SignalBus>()->Fire(economy::PotentialRewardsPopupSignal{transactions->CachedRewards()});
  if (line.Accept("gallery")) return FillGallery(transactions->CachedRewards());
  transactions->ShowAndDisposeCachedRewards(true);
}

/// The outcome of an arena attack that nobody fought.
void ArenaOutcome(Journey&, Line& line) {
  const auto record = MakeShared<battle::BattleData>();
  const auto challenge = MakeShared<battle::ChallengeData>();
  // The words are read in a fixed order: `arena-outcome 120 95 replay lost` gives the attacker
  // rank 120 and the defender 95. With `lost replay`, the replay would not be recognised.
  challenge->Attacker.Rank = static_cast<int>(line.Number());
  challenge->Defender.Rank = static_cast<int>(line.Number());
  challenge->IsReplay = line.Accept("replay");
  // Team 0 is the attacker's side, so a lost attack is won by team 1.
  record->WinningTeam = line.Accept("lost") ? 1 : 0;
  FindService<SignalBus>()->Fire(
      battle::OutcomePopupSignal{battle::OutcomeData::Create({}, challenge, record, {}, {})});
}

// Compares once, at this moment; unlike `expect`, it does not wait for the rank to change.
void ExpectRank(Journey&, Line& line) {
  const int rank = FindService<backend::ICharacterController>()->Rank();
  if (rank != static_cast<int>(line.Number())) throw JourneyFailure(fmt::format("The rank is {}", rank));
}

const bool registered = Register({
    Command{"rewards", "rewards [drop | list | gallery]", &Rewards},
    Command{"quick-battle", "quick-battle",
            [](Journey&, Line&) { FindService<battle::IBattleController>()->QuickBattle(); }},
    Command{"arena-outcome", "arena-outcome RANK OPPONENT [replay] [lost]", &ArenaOutcome},
    Command{"expect-rank", "expect-rank N", &ExpectRank},
});

}  // namespace
}  // namespace corvane::play
