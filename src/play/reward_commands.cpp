#include "core/signal_bus.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/economy/rewards/potential_rewards_popup_signal.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

/// Does with what was granted as a screen would after its own request.
void Rewards(Journey&, Line& line) {
  const auto transactions = FindService<backend::ITransactionController>();
  if (line.Accept("drop")) return transactions->DisposeCachedRewardsWithoutPopup();
  if (line.Accept("list"))
    return FindService<SignalBus>()->Fire(economy::PotentialRewardsPopupSignal{transactions->CachedRewards()});
  transactions->ShowAndDisposeCachedRewards(true);
}

const bool registered = Register({Command{"rewards", "rewards [drop | list]", &Rewards}});

}  // namespace
}  // namespace corvane::play
