/*
 * Fills a reward tile: Populate checks that the card can show the reward, hands it over, then
 * colours the amount, with rarity 0 for a reward without a roll.
 */
#include "game/economy/rewards/featured_reward_entry.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/ui/rewards/reward_content_card.h"

namespace corvane::economy {

CORVANE_COMPONENT(FeaturedRewardEntry);

void FeaturedRewardEntry::Describe(Fields<FeaturedRewardEntry>& f) {
  f("card", &FeaturedRewardEntry::_card).Required();
  f("amountText", &FeaturedRewardEntry::_amountText).Required();
  f("amountColors", &FeaturedRewardEntry::_amountColors).Required();
}

void FeaturedRewardEntry::Populate(const Shared<items::Reward>& reward) {
  const bool canBeShown = reward.As<items::ItemReward>() || reward.As<items::CurrencyReward>();
  // Set in both cases, so a tile that was left blank shows again when refilled.
  _card->SetActive(canBeShown);
  if (!canBeShown) return;
  _card->Initialize(reward);
  PopulateRarity(reward->RarityRoll.value_or(0));
}

void FeaturedRewardEntry::PopulateRarity(int rarity) {
  // A rarity outside the list takes the nearest end: with 5 colours, 7 uses index 4 and -1 index
  // 0.
  _amountText->SetColor(_amountColors.at(std::clamp<std::ptrdiff_t>(rarity, 0, std::ssize(_amountColors) - 1)));
}

}  // namespace corvane::economy
