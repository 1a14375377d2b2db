/*
 * Turns a shard count into one of three displays: maxed, ready to upgrade, or a progress bar.
 */
#include "game/ui/cards/item_shard_panel.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::ui {

CORVANE_COMPONENT(ItemShardPanel);

void ItemShardPanel::Describe(Fields<ItemShardPanel>& f) {
  f("maxed", &ItemShardPanel::_maxed).Required();
  f("upgradeAvailable", &ItemShardPanel::_upgradeAvailable).Required();
  f("progress", &ItemShardPanel::_progress).Required();
  f("fraction", &ItemShardPanel::_fraction).Required();
}

void ItemShardPanel::SetShards(int currentValue, int maxValue, bool maxUpgraded) {
  // Exactly one of the three displays is on. With 10 shards needed, 4 shows the bar at 0.4 and 10
  // or more the upgrade mark; maxUpgraded overrides both.
  const bool isCollecting = !maxUpgraded && currentValue < maxValue;
  Show();
  _maxed->SetActive(maxUpgraded);
  _upgradeAvailable->SetActive(!maxUpgraded && !isCollecting);
  _progress->SetActive(isCollecting);
  // Guards the division: without a positive maximum the bar keeps its last value.
  if (maxValue > 0) _progress->SetNormalizedValue(static_cast<float>(currentValue) / static_cast<float>(maxValue));
  _fraction->SetActive(!maxUpgraded);
  _fraction->SetText(data::LocalizationHelper::FormatShardFraction(currentValue, maxValue));
}

}  // namespace corvane::ui
