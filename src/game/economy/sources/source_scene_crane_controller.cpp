#include <glm/common.hpp>

#include "engine/animation/tween.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::economy {
namespace {

using engine::Tween;

constexpr float FirstStop = 0.8f;
constexpr float PauseSeconds = 1;

/// Drives the crane of the table's model along its rail: towards the table when the scene opens, and back again.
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
    MoveTo(FirstStop);
    Tween::DelayedCall(this, _craneTravelTime + PauseSeconds, [this] { MoveTo(0); });
  }

  /// After the table's animator, whose clips pose every joint.
  void LateUpdate() override {
    glm::vec3 position = _crane->GetTransform().LocalPosition();
    position.x = glm::mix(_rail.x, _rail.y, _craneMovement);
    _crane->GetTransform().SetLocalPosition(position);
  }

  void MoveTo(float amount) {
    _travel.Cancel();
    _travel = Tween::Value(this, _craneMovement, glm::clamp(amount, 0.0f, 1.0f), _craneTravelTime,
                           [this](float value) { _craneMovement = value; });
  }

  Ref<engine::ModelRenderer> _model;
  /// The crane's x at the amounts 0 and 1.
  glm::vec2 _rail{0};
  float _craneTravelTime = 8;
  Ref<engine::SceneObject> _crane;
  float _craneMovement = 0;
  Tween _travel;
};

}  // namespace

CORVANE_COMPONENT(SourceScene_CraneController);

}  // namespace corvane::economy
