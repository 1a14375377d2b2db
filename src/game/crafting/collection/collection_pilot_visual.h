#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::crafting {

class ICraftingService;

/// The pilot's portrait in a collection card's pilot slot, outlined in its quality's colour. It shines while the
/// pilot's next star is affordable, and its outline shows only on the collection screen.
class CollectionPilotVisual final : public engine::Component {
 public:
  static constexpr float OutlineFadeSeconds = 0.1f;

  static void Describe(Fields<CollectionPilotVisual>& f);
  void Construct(Ref<SignalBus> bus);

  void SetPilotVisual(const std::optional<items::ItemData>& pilot, engine::Sprite portrait, engine::Color outlineColor);
  bool IsUpgradeable() const { return _isUpgradeable; }
  void Clear();

 private:
  /// A shine started while hidden does not run, so it starts again when the portrait shows.
  void OnEnable() override;
  void OnChangeView(const app::ChangeViewSignal& signal);
  void ShowUpgradeCost();

  Ref<ICraftingService> _crafting;
  Ref<engine::Image> _pilotImage;
  Ref<engine::Image> _pilotOutlineImage;
  Ref<engine::CanvasGroup> _pilotOutlineCanvasGroup;
  Ref<engine::OutlineEffect> _pilotOutline;
  Ref<engine::ShineEffect> _uiShinyEffect;
  std::optional<items::ItemData> _itemData;
  bool _isUpgradeable = false;

 public:
  using Services = engine::Injected<&CollectionPilotVisual::_crafting>;
};

}  // namespace corvane::crafting
