#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/items/model/item_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class IGameItemService;

/// Sets an item against its next star, both at the highest level that a character can reach.
class ItemUpgradeStatsPanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemUpgradeStatsPanel>& f);

  /// Without an item it says that nothing is selected. The same item again asks for nothing until the panel hides.
  void Show(const std::optional<ItemData>& baseItem);
  void Hide();

 private:
  ItemData AtMaxLevel(const ItemData& item) const;
  void PopulateEmpty();

  Ref<crafting::ICraftingService> _crafting;
  Ref<IGameItemService> _catalogue;
  Ref<backend::ICharacterController> _character;

  Ref<engine::LocalizedText> _title;
  Ref<engine::LocalizedText> _description;
  Ref<engine::SceneObject> _powerArea;
  /// The item that the panel shows, at the highest level.
  std::optional<int> _baseItemId;
  Ref<engine::Label> _power;
  Ref<engine::Label> _powerDelta;
  Ref<ui::StatsContainer> _stats;
  Ref<engine::SceneObject> _levelResetWarning;

 public:
  using Services = engine::Injected<&ItemUpgradeStatsPanel::_crafting, &ItemUpgradeStatsPanel::_catalogue,
                                    &ItemUpgradeStatsPanel::_character>;
};

}  // namespace corvane::items
