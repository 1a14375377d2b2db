/*
 * Checks whether a cost can be paid, applies what a backend answer changed, and keeps the rewards
 * until they are shown. `PreProcessTransaction` answers with a permission or with nothing.
 * `ProcessResponse` announces balances and items and adds to a cache of rewards, experience and
 * level-up, which several answers may share. One of the show or dispose methods then ends that
 * cycle: the showing ones clear the cache when the popup closes, the other at once.
 */
#include "game/backend/account/transaction_controller.h"

#include <map>

#include "core/signal_bus.h"
#include "core/text.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/account_collections.h"
#include "game/backend/model/gs_response.h"
#include "game/backend/model/level_table.h"
#include "game/battle/playback/outcome_reward_signal.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/model/balance_signals.h"
#include "game/economy/rewards/leveling_popup_signal.h"
#include "game/economy/rewards/reward_popup_signal.h"
#include "game/economy/shop/shop_redirect_popup_signal.h"
#include "game/items/i_inventory_controller.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::backend {
namespace {

using items::CurrencyReward;
using items::ItemReward;
using Rewards = std::vector<Shared<items::Reward>>;

/// Such a reward stands for the answer's whole change of the wallet. The backend spells it so.
constexpr std::string_view GuaranteedEventKey = "guarenteed rewards";

bool IsForLevelUp(const items::Reward& reward) {
  return reward.Event() == items::Reward::EventType::LevelUp;
}

/// One copy for each item, then one for each currency, with the sums.
Rewards Merged(const Rewards& rewards) {
  OrderedMap<int, ItemReward> itemsById;
  OrderedMap<std::string, CurrencyReward> currenciesByKey;
  for (const auto& reward : rewards) {
    if (const auto item = reward.As<ItemReward>()) {
      // The first copy of an id supplies all fields but the count: counts of 2 and 3 give one
      // entry of 5. The sums are made on copies, so the cached rewards keep their own amounts.
      const auto [entry, isFirst] = itemsById.emplace(item->Id, *item);
      if (!isFirst) entry->second.Count += item->Count;
    } else if (const auto currency = reward.As<CurrencyReward>()) {
      // Keys are compared in lower case, so two spellings that differ in case add up to one
      // currency.
      const auto [entry, isFirst] = currenciesByKey.emplace(ToLower(currency->CurrencyString), *currency);
      if (!isFirst) entry->second.Amount += currency->Amount;
    }
  }
  Rewards merged;
  for (const auto& [id, item] : itemsById) merged.emplace_back(Share(item));
  for (const auto& [key, currency] : currenciesByKey) merged.emplace_back(Share(currency));
  return merged;
}

}  // namespace

TransactionController::TransactionController(SignalBus& signalBus, Lazy<items::IInventoryController> inventory,
                                             ICharacterController& character, data::ICloudSyncController& cloudSync)
    : _signalBus(signalBus), _inventory(std::move(inventory)), _character(character), _cloudSync(cloudSync) {
  // Rewards still waiting belong to the account that logs out and must not be shown to the next
  // one.
  _signalBus.Subscribe<PlayerLoggedOutSignal>({this, &TransactionController::ClearCache});
}

void TransactionController::AddCachedRewards(const Rewards& rewards) {
  _cachedRewards.insert(_cachedRewards.end(), rewards.begin(), rewards.end());
}

// The first cost that cannot be met ends the check, currencies before items. Nothing is deducted
// here.
void TransactionController::PreProcessTransaction(const items::CostsData& cost, Callback<void(Permission)> callback) {
  // An empty optional means refused. It is handed to the popups, so the caller hears of a refusal
  // through them.
  const Callback<void()> refuse{this, [callback] { callback(std::nullopt); }};

  for (const auto& [currency, price] : cost.CurrencyCosts) {
    // A timer cost is not held against the wallet.
    if (EqualsIgnoreCase(currency, GSBalance::TimerKey)) continue;
    if (!GSBalance::CanDoTransaction(_character.Balances(), {{currency, price}})) {
      return _signalBus.Fire(economy::ShopRedirectPopupSignal{currency, refuse});
    }
  }
  for (const items::ItemData& item : cost.ItemCosts) {
    // An item cost without a count is refused as well, and the test keeps the optional from being
    // read while empty. A count of 3 with 2 available is refused, with 3 available it passes.
    if (!item.Count || _inventory->GetAvailableItemsCount(nullptr, item) < *item.Count) {
      return _signalBus.Fire(
          AccountNotices::LeadingTo(ui::NoticePopupSignal::Failure("Errors/insufficient-balance"),
                                    ui::NoticeButtonData::WithoutIconBlueSetup(ui::ButtonTextId::Ok, refuse)));
    }
  }
  callback(items::TransactionRequestPermission::Create());
}

void TransactionController::ProcessResponse(const GSResponse& response) {
  // Taken before the steps below, which overwrite the change and add rewards. With no rewards
  // waiting there is nothing to combine, so an older change is not carried over.
  const auto earlier = _cachedRewards.empty() ? std::nullopt : _cachedXpChange;
  ApplyBalance(response);
  ApplyRewards(response);
  if (response.LevelData) {
    _cachedLevelUp = response.LevelData;
    _character.SetLevelUp(*response.LevelData);
    _cachedXpChange = XpChangeOf(response);
  }
  // The rewards of several answers are shown as one, such as a battle's and its quest's, and so is their experience.
  if (!earlier) return;
  // An answer without experience must not wipe out what an earlier one brought.
  if (!_cachedXpChange || !XpChangeOf(response)) {
    _cachedXpChange = earlier;
  } else {
    // A battle from 100 to 150 and a quest from 150 to 170 become 70 added, starting from 100. The
    // new value is already that of the later answer.
    _cachedXpChange->AddedXpValue += earlier->AddedXpValue;
    _cachedXpChange->OldXpValue = earlier->OldXpValue;
  }
}

void TransactionController::ApplyBalance(const GSResponse& response) {
  // The signal needs all three balances, so an answer that lacks one changes nothing here.
  if (!response.BalanceBefore || !response.BalanceAfter || !response.DeltaBalance) return;
  // Worked out before the signal, because the old experience is read from the character, which a
  // listener may update.
  _cachedXpChange = XpChangeOf(response);
  _signalBus.Fire(
      economy::BalanceTransactionSignal{response.BalanceAfter, response.BalanceBefore, response.DeltaBalance});
}

// Gives nothing when the answer leaves the experience as it was. Otherwise the values count from
// the start of a level, not from zero.
std::optional<CharacterXpChangePayload> TransactionController::XpChangeOf(const GSResponse& response) const {
  if (!response.DeltaBalance || !response.BalanceAfter || response.DeltaBalance->Experience() == 0) return std::nullopt;

  const int added = static_cast<int>(response.DeltaBalance->Experience());
  const int old = static_cast<int>(_character.Xp());
  const int span = static_cast<int>(_character.NextLevelRequiredXp());
  // Without a level-up the span stays the same: 40 of 100 with 30 added becomes 70 of 100.
  CharacterXpChangePayload change{added, old, old + added, span, span};
  if (!response.LevelData) return change;

  const LevelTable levels(_cloudSync.QueryAll<LevelRequirementsCache>());
  // After a level-up both values count from the start of the new level. If it starts at 1000, the
  // balance is 1050 and the next level needs 1300, the result is 50 of 300. A level missing from
  // the table keeps the values from above.
  if (const auto start = levels.Required(response.LevelData->NewLevel)) {
    change.NewXpValue = static_cast<int>(response.BalanceAfter->Experience() - *start);
    change.NewNextLevelXpValue = static_cast<int>(response.LevelData->NextLevelRequiredXP - *start);
  }
  return change;
}

void TransactionController::ApplyRewards(const GSResponse& response) {
  if (response.RewardsDelivered.empty()) return;

  std::vector<items::ItemData> granted;
  economy::IncrementBalanceTransactionSignal increments;
  bool guaranteed = false;
  for (const auto& reward : response.RewardsDelivered) {
    if (const auto item = reward.As<ItemReward>()) {
      _cachedRewards.push_back(reward);
      granted.push_back({.Id = item->Id, .Level = item->Level, .Count = item->Count});
    } else if (const auto currency = reward.As<CurrencyReward>()) {
      _cachedRewards.push_back(reward);
      if (currency->EventKey == GuaranteedEventKey) {
        // Only noted here, as the amounts are taken from the balance change after the loop, once
        // however many such rewards there are.
        guaranteed = true;
      } else if (!response.LevelData || !IsForLevelUp(*currency)) {
        increments.Rewards.push_back(*currency);
      }
    }
  }
  if (guaranteed && response.DeltaBalance) {
    for (const auto& [key, amount] : *response.DeltaBalance) {
      // Changes of 200 in one currency, 0 in another and 30 in experience add a single increment,
      // of 200.
      if (amount != 0 && key != GSBalance::ExperienceKey)
        increments.Rewards.emplace_back(key, static_cast<int>(amount));
    }
  }
  // Sent even when no currency was collected, for instance when the answer delivered items alone.
  _signalBus.Fire(increments);
  OnInventoryModified(granted);
}

economy::RewardPopupSignal TransactionController::Presentation(bool merge, Callback<void()> callback) {
  // Sorts by ascending roll, with a missing roll as 0; equal rolls keep the order in which they
  // were cached. Level-up rewards are left out, and the level-up data goes along separately.
  std::multimap<int, Shared<items::Reward>> byRoll;
  for (const auto& reward : _cachedRewards) {
    if (!IsForLevelUp(*reward)) byRoll.emplace(reward->RarityRoll.value_or(0), reward);
  }
  Rewards rewards;
  for (const auto& [roll, reward] : byRoll) rewards.push_back(reward);

  // The cache is cleared before the callback runs, so an answer processed from within it starts a
  // new set.
  const auto onClose = [this, callback] {
    ClearCache();
    callback();
  };
  return {merge ? Merged(rewards) : rewards, _cachedXpChange, _cachedLevelUp, {this, onClose}};
}

void TransactionController::ShowAndDisposeCachedRewards(bool merge, Callback<void()> callback) {
  // With nothing to show the caller goes on at once, without a popup.
  if (_cachedRewards.empty()) return callback();
  _signalBus.Fire(Presentation(merge, std::move(callback)));
}

void TransactionController::ShowAndDisposeCachedRewardsOutcome(bool merge, Callback<void()> callback) {
  // Fired even with no rewards cached, unlike the popup above, so the callback waits for the close
  // in that case too.
  _signalBus.Fire(battle::OutcomeRewardSignal{Presentation(merge, std::move(callback))});
}

void TransactionController::DisposeCachedRewardsWithoutPopup(Callback<void()> callback) {
  _signalBus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Reward_Collected});
  // Read before `ClearCache` resets it. The callback below does not wait for the level-up popup to
  // close.
  if (_cachedLevelUp) _signalBus.Fire(economy::LevelingPopupSignal{*_cachedLevelUp});
  ClearCache();
  callback();
}

// The three parts describe the same set of answers, so they are emptied together.
void TransactionController::ClearCache() {
  _cachedRewards.clear();
  _cachedXpChange.reset();
  _cachedLevelUp.reset();
}

}  // namespace corvane::backend
