#include <glm/common.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"

namespace corvane::economy {
namespace {

using engine::Tween;

constexpr float FirstStop = 0.8f;
constexpr float PauseSeconds = 1;
constexpr engine::AnimatorKey CraneMovementKey{"CraneMovement"};

/// Drives the crane of the table's model along its rail: towards the table when the scene opens, and back again.
/// Where it stands is the table animator's float "CraneMovement", which poses the crane's joint.
class SourceScene_CraneController final : public engine::Component {
  using Self = SourceScene_CraneController;

 public:
  static void Describe(Fields<Self>& f) {
    f("anim", &Self::_anim).Required();
    f("craneTravelTime", &Self::_craneTravelTime);
    f("moveAmount", &Self::_moveAmount);
    f.Operation("MoveTo", &Self::MoveTo);
  }

 private:
  void Start() override {
    _craneMovement = _anim->GetFloat(CraneMovementKey);
    MoveTo(FirstStop);
    Tween::DelayedCall(this, _craneTravelTime + PauseSeconds, [this] { MoveTo(0); });
  }

  /// Someone who sets a new target sends the crane there.
  void Update() override {
    if (_moveAmount != _prevAmount) MoveTo(_moveAmount);
  }

  void MoveTo(float amount) {
    _travel.Cancel();
    _moveAmount = glm::clamp(amount, 0.0f, 1.0f);
    _travel = Tween::Value(this, _craneMovement, _moveAmount, _craneTravelTime, [this](float value) {
      _craneMovement = value;
      _anim->SetFloat(CraneMovementKey, value);
    });
    _prevAmount = _moveAmount;
  }

  Ref<engine::Animator> _anim;
  float _craneTravelTime = 8;
  float _moveAmount = 0;
  float _prevAmount = 0;
  float _craneMovement = 0;
  Tween _travel;
};

}  // namespace

CORVANE_COMPONENT(SourceScene_CraneController);

}  // namespace corvane::economy
