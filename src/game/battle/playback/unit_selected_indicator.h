#pragma once

#include "engine/scene/component.h"

namespace corvane::battle {

/// The marker over a selected guard: an interface object that follows a point of the world.
/// `<Include template="battle/unit_marker" tint="danger"/>`
class UnitSelectedIndicator final : public engine::Component {
 public:
  static void Describe(Fields<UnitSelectedIndicator>& f);

  /// Without a target it hides.
  void SetTarget(Ref<engine::SceneObject> target);

 private:
  void LateUpdate() override;

  Ref<engine::SceneObject> _target;
  /// Canvas units above the target.
  float _height = 75;
};

}  // namespace corvane::battle
