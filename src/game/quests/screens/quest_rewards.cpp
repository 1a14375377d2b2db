/*
 * Fills reward cards and the popup that lists them for the quest screen. A card keeps the view and
 * its reward, so that a tap can hand the reward back to the view. The popup fills its cards when
 * shown and leaves the way back to the header.
 */
#include "game/quests/screens/quest_rewards.h"

#include <algorithm>
#include <array>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/quests/screens/fill_row.h"
#include "game/quests/screens/quest_view.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/molecules/item_preview.h"

namespace corvane::quests {

CORVANE_COMPONENT(QuestRewardCard);
CORVANE_COMPONENT(AllRewardsPopup);

void QuestRewardCard::Describe(Fields<QuestRewardCard>& f) {
  f("preview", &QuestRewardCard::_preview).Required();
  f.Operation("Select", &QuestRewardCard::Select);
}

void QuestRewardCard::Initialize(QuestView& view, Shared<items::Reward> reward) {
  _view = Ref<QuestView>(view);
  _reward = std::move(reward);
  SetActive(static_cast<bool>(_reward));
  _preview->SetReward(_reward);
  const auto item = _reward.As<items::ItemReward>();
  // An item with a count of 1 shows no number and one with 5 does. A reward that is not an item
  // shows its count.
  _preview->ShowCount(!item || item->Count > 1);
}

void QuestRewardCard::InitializeWithRating(QuestView& view, Shared<items::Reward> reward) {
  // The preview has what it shows at once; only its picture follows later.
  Initialize(view, std::move(reward));
  const auto& entry = _preview->ItemData();
  using enum items::ItemCategory;
  constexpr std::array Rated{Weapon, Armour, Core, Sensor, Materials};
  // Without an entry or a category the card falls back to the name. Stars and name exclude each
  // other.
  const bool rated = entry && entry->CategoryID && std::ranges::find(Rated, entry->Category()) != Rated.end();
  _preview->ShowStars(rated);
  _preview->ShowName(!rated);
}

void QuestRewardCard::Select() {
  if (_reward) _view->ViewReward(_reward);
}

void AllRewardsPopup::Describe(Fields<AllRewardsPopup>& f) {
  f("cards", &AllRewardsPopup::_cards).Required();
  f.Operation("Backstep", &AllRewardsPopup::Backstep);
}

void AllRewardsPopup::Show(QuestView& view, const std::vector<Shared<items::Reward>>& rewards) {
  SetActive(true);
  FillRow(_cards, rewards, [&](QuestRewardCard& card, const auto& reward) { card.InitializeWithRating(view, reward); });
}

void AllRewardsPopup::Backstep() {
  // Goes through the header and does not call Hide, because the view pushed a header step when it
  // showed the popup.
  _bus->Fire(ui::HeaderBackstepClickSignal{});
}

}  // namespace corvane::quests
