#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/stat_data.h"

namespace corvane::ui {
class TooltipDisplayer;
}

namespace corvane::ui {

/// One row of a stat column: icon, name, value and, in a comparison, a signed difference. A tap explains the stat.
/// The template "items/stat_card".
class StatCard final : public engine::Component, public items::IStatDisplayer {
 public:
  static void Describe(Fields<StatCard>& f);
  void Construct();

  void ChangeStat(const items::StatData& data) override;
  void SetAsGain() override;
  void SetAsLoss() override;
  void SetAsAdded() override { SetAsGain(); }
  void SetAsRemoved() override { SetAsLoss(); }
  void SetAsEqual() override;
  /// Also hides the card.
  void Clear();

  const std::optional<items::StatData>& Data() const { return _data; }

 private:
  void ShowValue(const std::string& text, float opacity);
  void ShowDifference(std::string_view sign, engine::Color color);

  Ref<data::UiAssetService> _assets;
  Ref<items::IStatService> _stats;
  Ref<engine::Image> _icon;
  Ref<engine::Label> _statName;
  Ref<engine::Label> _value;
  Ref<engine::Label> _delta;
  Ref<engine::Image> _border;
  Ref<ui::TooltipDisplayer> _tooltip;
  engine::Color _increaseColor;
  engine::Color _decreaseColor;
  std::optional<items::StatData> _data;

 public:
  using Services = engine::Injected<&StatCard::_assets, &StatCard::_stats>;
};

}  // namespace corvane::ui
