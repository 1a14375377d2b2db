#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/find_route.h"

namespace corvane::ui {
class StarRatingMolecule;
class TooltipMolecule;
}  // namespace corvane::ui

namespace corvane::ui {

/// One row of the find panel. It is reused: filling it sets all that it shows.
class FindPanelObject final : public engine::Component {
 public:
  static void Describe(Fields<FindPanelObject>& f);

  void SetData(const items::FindRoute& route);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Choose(int option);
  /// A counter that runs out turns the first option off; a refill leaves it as it is until the row is filled anew.
  void OnDropLimitRefreshed(const items::LootDropLimitRefreshedSignal& refreshed);

  Ref<data::UiAssetService> _assets;
  Ref<SignalBus> _bus;
  Ref<items::ILootDropTableService> _drops;

  Ref<engine::Image> _headerIcon;
  Ref<engine::Label> _header;
  Ref<engine::Label> _description;
  Ref<ui::StarRatingMolecule> _stars;
  Ref<engine::SceneObject> _lock;
  std::vector<Ref<engine::Button>> _buttons;
  std::vector<Ref<engine::Image>> _indicators;
  /// One for each indicator; a row that shows an indicator hides its tooltip.
  std::vector<Ref<ui::TooltipMolecule>> _tooltips;
  // Both by `FindPanelObjectType`.
  std::vector<engine::Sprite> _icons;
  std::vector<engine::Color> _headerColors;

  std::vector<items::FindRoute::Option> _options;
  std::optional<items::EResetDropCounterTable> _followedTable;

 public:
  using Services = engine::Injected<&FindPanelObject::_assets, &FindPanelObject::_bus, &FindPanelObject::_drops>;
};

}  // namespace corvane::ui
