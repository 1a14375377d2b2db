/*
 * Builds the small reward rows that both panels of the dailies screen use. A caller may ask
 * `HasRow` first, then awaits `IconOf`, and passes the sprite to `Add`, which creates the row in
 * one go without waiting.
 */
#include "game/challenges/tasks/daily_reward_item.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::challenges {

CORVANE_COMPONENT(DailyRewardItem);

void DailyRewardItem::Describe(Fields<DailyRewardItem>& f) {
  f("iconImage", &DailyRewardItem::_iconImage).Required();
  f("amountText", &DailyRewardItem::_amountText).Required();
}

namespace {

/// Only the currencies a daily pays in have an icon here; an item row and any other currency show the amount alone.
bool HasIcon(items::Currencies currency) {
  using enum items::Currencies;
  // `IconOf` uses this to decide whether to load and `Add` to decide whether to show the image, so
  // the two agree as long as both go through here.
  return currency == Sparks || currency == Credits || currency == PrestigePoints || currency == XP;
}

}  // namespace

bool DailyRewardItem::HasRow(const Shared<items::Reward>& reward) {
  // Must accept the same kinds as `Add`, as callers rely on it to avoid an empty result.
  return reward.As<items::CurrencyReward>() || reward.As<items::ItemReward>();
}

Async<engine::Sprite> DailyRewardItem::IconOf(const Shared<items::Reward>& reward, data::UiAssetService& assets) {
  const auto currency = reward.As<items::CurrencyReward>();
  // The other branch is an already completed result with no sprite, so callers can await both
  // cases alike.
  return currency && HasIcon(currency->CurrencyType()) ? assets.GetCurrency(currency->CurrencyType())
                                                       : Async<engine::Sprite>::Completed();
}

const std::string& DailyRewardItem::AmountText() const {
  // This is the label's own string, so the reference should not be kept beyond the row.
  return _amountText->Text();
}

Ref<DailyRewardItem> DailyRewardItem::Add(const Shared<items::Reward>& reward, engine::Parent parent,
                                          engine::Sprite icon) {
  const auto currency = reward.As<items::CurrencyReward>();
  const auto item = reward.As<items::ItemReward>();
  if (!currency && !item) return {};
  auto row = engine::Instantiate<DailyRewardItem>("tasks/reward_item", parent);
  // An item count of 3 reads "+3"; a currency amount goes through the shared number format.
  row->_amountText->SetText(currency ? data::LocalizationHelper::FormatCurrencyNumber(currency->Amount)
                                     : fmt::format("+{}", item->Count));
  // Left unset for an item, which is how a reader of `CurrencyType` tells the two apart.
  if (currency) row->_currencyType = currency->CurrencyType();
  // A row without an icon keeps no empty space for one.
  row->_iconImage->Node().SetActive(currency && HasIcon(currency->CurrencyType()));
  row->_iconImage->SetSprite(std::move(icon));
  return row;
}

}  // namespace corvane::challenges
