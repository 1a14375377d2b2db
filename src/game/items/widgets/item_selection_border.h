#pragma once

#include "engine/scene/component.h"

namespace corvane::items {

/// The one selection frame of the item screens. A screen includes the template "items/selection_border" once.
class ItemSelectionBorder final : public engine::Component {
 public:
  /// Frames that card.
  static void Select(const Ref<engine::SceneObject>& card);
  static void Hide();

 private:
  void Awake() override;
};

}  // namespace corvane::items
