/*
 * Shows one reward at a time, either at once or by fading the panel out, swapping the content and
 * fading it back in. DisplayReward stores the reward and drives the fade; Populate reads the
 * stored reward and chooses between the stats and the name area. The single tween handle covers
 * both halves of the fade, so a new reward can cancel either.
 */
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

// Used for each half, so a full change takes 0.2 seconds.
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
  f("infoName", &CalendarDisplayPanel::_infoName).Required();
  f("infoDescription", &CalendarDisplayPanel::_infoDescription).Required();
}

void CalendarDisplayPanel::DisplayReward(Shared<items::Reward> reward, bool showImmediately) {
  // Null keeps the present content. Choosing the shown reward again does not restart the fade, but
  // an immediate request still repopulates.
  if (!reward || (reward == _reward && !showImmediately)) return;
  _reward = std::move(reward);
  const auto group = GetComponent<engine::CanvasGroup>();
  // Cancelled on both paths, so that an older fade does not go on changing the alpha set here.
  _fade.Cancel();
  if (showImmediately) {
    group->SetAlpha(1);
    return Populate();
  }
  // The content is swapped at alpha 0, where the change is not seen.
  _fade = engine::Tween::Alpha(group, 0, FadeSeconds).OnComplete({this, [this, group] {
                                                                    Populate();
                                                                    _fade = engine::Tween::Alpha(group, 1, FadeSeconds);
                                                                  }});
}

void CalendarDisplayPanel::Populate() {
  // Must precede the ItemData call below, which reads the item of the reward just set.
  _itemPreview->SetReward(_reward);
  std::optional<std::pair<std::string, std::string>> info;
  if (const auto currency = _reward.As<items::CurrencyReward>()) {
    std::string name = NameOf(currency->CurrencyType());
    info.emplace(name, fmt::format("{} {}", data::LocalizationHelper::FormatCurrencyNumber(currency->Amount), name));
  } else if (const auto& item = _itemPreview->ItemData(); item && item->Category() == items::ItemCategory::Materials) {
    // The catalogue is asked with item data, so the material's id and game data are wrapped in
    // one.
    const items::ItemData material{.Id = item->ItemID, .GameItemData = *item};
    info.emplace(_catalogue->GetItemName(material), _catalogue->GetItemDescription(material));
  }
  // The name area stands for the stats of an item that has none.
  _statsContainer->SetActive(!info);
  _infoName->SetActive(info.has_value());
  _infoDescription->SetActive(info.has_value());
  if (!info) return;
  _infoName->SetText(info->first);
  _infoDescription->SetText(info->second);
}

}  // namespace corvane::challenges
