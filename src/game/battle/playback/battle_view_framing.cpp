// Keeps the whole formation in the view that the battle is watched from, whatever the window's shape: the camera
// stays on its authored line of sight, and steps back along it until every slot, with a guard standing on it, shows
// within the margins.
#include <vector>

#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/framing.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/battle_field.h"

namespace corvane::battle {
namespace {

class BattleViewFraming final : public engine::Component {
 public:
  using Requires = engine::Components<engine::VirtualCamera>;

  static void Describe(Fields<BattleViewFraming>& f) {
    f("camera", &BattleViewFraming::_camera).Required();
    f("guardSize", &BattleViewFraming::_guardSize);
    f("sideMargin", &BattleViewFraming::_sideMargin);
    f("topMargin", &BattleViewFraming::_topMargin);
    f("bottomMargin", &BattleViewFraming::_bottomMargin);
  }

 private:
  void Awake() override { _authored = GetTransform().LocalPosition(); }

  // Before the camera's brain reads the pose, in its late update.
  void Update() override {
    const Ref<BattleField> field = BattleField::Instance();
    if (!field || !_camera) return;
    _corners.clear();
    const glm::vec3 half{_guardSize.x / 2, 0, _guardSize.z / 2};
    for (const auto* slots : {&field->FriendlySlots, &field->EnemySlots}) {
      for (const Ref<engine::SceneObject>& slot : *slots) {
        if (!slot) continue;
        const glm::vec3 foot = slot->GetTransform().Position();
        for (int corner = 0; corner < 8; ++corner) {
          _corners.push_back(foot + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? _guardSize.y : 0,
                                              corner & 4 ? half.z : -half.z));
        }
      }
    }
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(_authored);
    const float back = engine::DistanceToFrame(
        transform.Position(), transform.Rotation(), _camera->HalfSpanAt(1), _corners,
        {.Left = _sideMargin, .Right = _sideMargin, .Bottom = _bottomMargin, .Top = _topMargin});
    // Nearer than authored would crowd the interface around the field.
    if (back > 0) transform.SetPosition(transform.Position() - transform.Forward() * back);
  }

  Ref<engine::Camera> _camera;
  /// Width, height and depth of the room that a guard takes on its slot.
  glm::vec3 _guardSize{2, 3, 2};
  float _sideMargin = 0.03f;
  float _topMargin = 0.05f;
  float _bottomMargin = 0.05f;
  glm::vec3 _authored{0};
  std::vector<glm::vec3> _corners;
};

}  // namespace

CORVANE_COMPONENT(BattleViewFraming);

}  // namespace corvane::battle
