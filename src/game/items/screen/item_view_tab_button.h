#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::items {

/// One mode tab of the item screen. The screen decides which is selected, as it may refuse a change.
class ItemViewTabButton final : public engine::Component {
 public:
  static void Describe(Fields<ItemViewTabButton>& f);

  void SetState(bool selected, bool interactable);
  void SetShining(bool shining) { _shine->SetActive(shining); }

 private:
  Ref<engine::Button> _button;
  Ref<engine::SceneObject> _whenOn;
  Ref<engine::SceneObject> _whenOff;
  Ref<engine::SceneObject> _shine;
};

}  // namespace corvane::items
