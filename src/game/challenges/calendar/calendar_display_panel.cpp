#include "game/challenges/calendar/calendar_display_panel.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/molecules/item_preview.h"

namespace corvane::challenges {
namespace {

constexpr float FadeSeconds = 0.1f;

std::string NameOf(items::Currencies currency) {
  switch (currency) {
    case items::Currencies::Credits: return engine::Localize("Interface/Shop/Credits Header");
    case items::Currencies::Sparks: return engine::Localize("Interface/Shop/Cells Header");
    case items::Currencies::XP: return "XP";
    default: return {};
  }
}

}  // namespace

CORVANE_COMPONENT(CalendarDisplayPanel);

void CalendarDisplayPanel::Describe(Fields<CalendarDisplayPanel>& f) {
  f("itemPreview", &CalendarDisplayPanel::_itemPreview).Required();
  f("statsContainer", &CalendarDisplayPanel::_statsContainer).Required();
  f("infoDescription", &CalendarDisplayPanel::_infoDescription).Required();
}

void CalendarDisplayPanel::DisplayReward(Shared<items::Reward> reward, bool showImmediately) {
  if (!reward || (reward == _reward && !showImmediately)) return;
  _reward = std::move(reward);
  const auto group = GetComponent<engine::CanvasGroup>();
  _fade.Cancel();
  if (showImmediately) {
    group->SetAlpha(1);
    return Populate();
  }
  _fade = engine::Tween::Alpha(group, 0, FadeSeconds).OnComplete({this, [this, group] {
                                                                    Populate();
                                                                    _fade = engine::Tween::Alpha(group, 1, FadeSeconds);
                                                                  }});
}

void CalendarDisplayPanel::Populate() {
  _itemPreview->SetReward(_reward);
  std::string description;
  if (const auto currency = _reward.As<items::CurrencyReward>()) {
    description = fmt::format("{} {}", data::LocalizationHelper::FormatCurrencyNumber(currency->Amount),
                              NameOf(currency->CurrencyType()));
  } else if (const auto& item = _itemPreview->ItemData(); item && item->Category() == items::ItemCategory::Materials) {
    description = _catalogue->GetItemDescription({.Id = item->ItemID, .GameItemData = *item});
  }
  _infoDescription->SetText(description);
  _infoDescription->SetActive(!description.empty());
  _statsContainer->SetActive(description.empty());
}

}  // namespace corvane::challenges
