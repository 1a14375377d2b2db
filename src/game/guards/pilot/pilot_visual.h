#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "core/factory.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/model/item_data.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::guards {

/// One portrait in the row of a `PilotVisualController`, which makes and moves it.
class PilotVisual final : public engine::Component {
 public:
  /// Takes the unit's `Index`.
  using Factory = corvane::Factory<Ref<PilotVisual>(engine::Parent, int)>;

  static void Describe(Fields<PilotVisual>& f);
  void OnCreate(int index);

  /// Loads the pilot's portrait; without a pilot the tile is blank.
  void ChangePilot(std::optional<items::ItemData> pilot);
  const std::optional<items::ItemData>& CurrentItem() const { return _currentItem; }

  /// The percentages are shares of the way, held to 0..1.
  void MoveAndResizeByPercentage(const engine::RectTransform& start, const engine::RectTransform& target,
                                 float percentage) const;
  void ChangeColorFromActiveToInactiveByPercentage(float percentage) const;

 private:
  void OnClicked() const;

  Ref<data::UiAssetService> _uiAssetService;
  Ref<SignalBus> _signalBus;
  Ref<tutorial::IFTUEController> _ftueController;
  Ref<engine::Image> _image;
  engine::Color _inactiveColor;
  std::optional<items::ItemData> _currentItem;

 public:
  using Services =
      engine::Injected<&PilotVisual::_uiAssetService, &PilotVisual::_signalBus, &PilotVisual::_ftueController>;
};

}  // namespace corvane::guards
