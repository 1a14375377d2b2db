#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::battle {

/// A drone model: where its shots leave, and where shots relayed to it aim. Both are points of the drone model below
/// it, or the drone itself where the model has none.
class Drone final : public engine::Component {
 public:
  static void Describe(Fields<Drone>& f);

  /// Its +x is the way that shots leave.
  engine::Transform& Muzzle();
  engine::Transform& TargetDummy();

 private:
  engine::Transform& Point(Ref<engine::Transform>& point, std::string_view name);

  Ref<engine::Transform> _muzzle;
  Ref<engine::Transform> _targetDummy;
};

}  // namespace corvane::battle
