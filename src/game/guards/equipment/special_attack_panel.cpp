/*
 * Shows the first special attack among an item's custom attributes, and hides the block when there
 * is no item or no attack. It also keeps a list of the synced attack documents, filled when the
 * watcher calls or, failing that, when the first item is set.
 */
#include "game/guards/equipment/special_attack_panel.h"

#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "game/data/localization/localization_extension.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/model/item_collections.h"
#include "game/items/model/special_attacks.h"

namespace corvane::guards {

CORVANE_COMPONENT(SpecialAttackPanel);

void SpecialAttackPanel::Describe(Fields<SpecialAttackPanel>& f) {
  f("guardSpecial", &SpecialAttackPanel::_guardSpecial).Required();
  f("attackName", &SpecialAttackPanel::_attackName);
  f("attackDesc", &SpecialAttackPanel::_attackDesc);
}

void SpecialAttackPanel::Construct() {
  _cloudSyncController->AddWatcher<items::SpecialAttacksCache>({this, &SpecialAttackPanel::LoadSpecialAttacksCache});
}

void SpecialAttackPanel::LoadSpecialAttacksCache() {
  // The list is replaced as a whole, and counts as loaded even if no document is found, so an
  // empty result is not queried again for each item.
  auto& attacks = _attacks.emplace();
  for (const auto& document : _cloudSyncController->QueryAll<items::SpecialAttacksCache>()) {
    if (document) attacks.push_back(document);
  }
}

void SpecialAttackPanel::SetSpecialAttack(const std::optional<items::ItemData>& item) {
  if (!item) return _guardSpecial->SetActive(false);
  if (!_attacks) LoadSpecialAttacksCache();
  const std::vector<int>& ids = item->GameItemData.CustomAttributes.SpecialAttackIDs;
  _guardSpecial->SetActive(!ids.empty());
  if (ids.empty()) return;
  // Both texts are optional in the layout. With the ids 11 and 12, both are bound to 11.
  if (_attackName) data::BindAttack(*_attackName, ids.front());
  if (_attackDesc) data::BindAttack(*_attackDesc, ids.front());
}

}  // namespace corvane::guards
