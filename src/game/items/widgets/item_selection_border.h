#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::items {

/// The one frame of the selected item card, which moves onto whichever card is selected next. It lies under the card's
/// grandparent, drawn above the card and its neighbours, and keeps to the card as the layout moves it:
///
///     <Shape with="ItemSelectionBorder" shape="frame" line="accent" lineWidth="3"/> ItemSelectionBorder::Select(cell);
class ItemSelectionBorder final : public engine::Component {
 public:
  static void Select(engine::RectTransform* parentTr);
  static void Hide();
  /// Hides it when it frames something within `object`, for a list that shows another item there now.
  static void HideWithin(const engine::SceneObject& object);

 private:
  void Awake() override;
  void LateUpdate() override { Follow(); }
  void Follow();
  static Ref<ItemSelectionBorder>& Instance();

  Ref<engine::RectTransform> _target;
};

}  // namespace corvane::items
