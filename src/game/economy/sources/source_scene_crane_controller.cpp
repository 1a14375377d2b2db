#include <glm/common.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::economy {
namespace {

using engine::Tween;

constexpr float FirstStop = 0.8f;
constexpr float PauseSeconds = 1;
constexpr engine::AnimatorKey CraneMovementKey{"CraneMovement"};

/// Drives the crane of the table's model along its rail: towards the table when the scene opens, and back again.
/// Where it stands is the table animator's float "CraneMovement", which others may read; the animator's one layer
/// plays the table's own clips, so the crane's joint is set from that float after them.
class SourceScene_CraneController final : public engine::Component {
  using Self = SourceScene_CraneController;

 public:
  static void Describe(Fields<Self>& f) {
    f("model", &Self::_model).Required();
    f("rail", &Self::_rail).Required();
    f("craneTravelTime", &Self::_craneTravelTime);
    f.Operation("MoveTo", &Self::MoveTo);
  }

 private:
  void Start() override {
    _crane = _model->FindNode("crane");
    _anim = _model->GetComponent<engine::Animator>();
    if (_anim) _craneMovement = _anim->GetFloat(CraneMovementKey);
    MoveTo(FirstStop);
    Tween::DelayedCall(this, _craneTravelTime + PauseSeconds, [this] { MoveTo(0); });
  }

  /// After the table's animator, whose clips pose every joint.
  void LateUpdate() override {
    if (!_crane) return;
    glm::vec3 position = _crane->GetTransform().LocalPosition();
    position.x = glm::mix(_rail.x, _rail.y, _anim ? _anim->GetFloat(CraneMovementKey) : _craneMovement);
    _crane->GetTransform().SetLocalPosition(position);
  }

  void MoveTo(float amount) {
    _travel.Cancel();
    _moveAmount = glm::clamp(amount, 0.0f, 1.0f);
    _travel = Tween::Value(this, _craneMovement, _moveAmount, _craneTravelTime, [this](float value) {
      _craneMovement = value;
      if (_anim) _anim->SetFloat(CraneMovementKey, value);
    });
    _prevAmount = _moveAmount;
  }

  Ref<engine::ModelRenderer> _model;
  Ref<engine::Animator> _anim;
  /// The crane's x at the amounts 0 and 1.
  glm::vec2 _rail{0};
  float _craneTravelTime = 8;
  Ref<engine::SceneObject> _crane;
  float _moveAmount = 0;
  float _prevAmount = 0;
  float _craneMovement = 0;
  Tween _travel;
};

}  // namespace

CORVANE_COMPONENT(SourceScene_CraneController);

}  // namespace corvane::economy
