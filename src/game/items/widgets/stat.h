#pragma once

#include "core/factory.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/context.h"
#include "game/data/data_fwd.h"
#include "game/items/model/stat_data.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class IStatService;

/// One stat line of an item card: icon, name, value and, in a comparison, a marker and the difference. It fills the
/// rectangle it is made in, and a tap explains the stat. The name and the explanation come from the stat service.
///
///     _statLines->Create(card->Stats()[0], StatData{.Identifier = "kinetic", .Value = 40});
class Stat final : public engine::Component, public IStatDisplayer {
 public:
  using Data = StatData;
  using Factory = corvane::Factory<Ref<Stat>(engine::Parent, Data)>;

  static void Describe(Fields<Stat>& f);
  void Construct(Ref<tutorial::IFTUEController> tutorial);
  /// The factory's data.
  void OnCreate(Data data) { SetData(std::move(data)); }

  void ChangeStat(const Data& data) override { SetData(data); }
  void SetAsGain() override;
  void SetAsLoss() override;
  void SetAsAdded() override;
  void SetAsRemoved() override;
  void SetAsEqual() override;

  const Data& GetData() const { return _data; }

 private:
  void SetData(Data data);
  /// Hides the other markers; none shows the four hidden.
  void ShowMarker(const Ref<engine::SceneObject>& marker);

  Ref<IStatService> _stats;
  Ref<data::UiAssetService> _assets;
  Ref<tutorial::IFTUEController> _tutorial;

  Ref<ui::TooltipDisplayer> _tooltip;
  Ref<engine::Image> _icon;
  /// A line may go without its name.
  Ref<engine::Label> _statName;
  Ref<engine::Label> _value;
  Ref<engine::SceneObject> _gainArrow;
  Ref<engine::SceneObject> _lossArrow;
  Ref<engine::SceneObject> _addedIcon;
  Ref<engine::SceneObject> _removedIcon;
  Ref<engine::Label> _delta;
  engine::Color _enabledIconColor = engine::Color::White;
  engine::Color _disabledIconColor = engine::Color::White;
  engine::Color _gainColor = engine::Color::White;
  engine::Color _lossColor = engine::Color::White;

  Data _data;

 public:
  using Services = engine::Injected<&Stat::_stats, &Stat::_assets>;
};

}  // namespace corvane::items
