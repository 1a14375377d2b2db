#include "core/signal_bus.h"
#include "core/statics.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "game/app/base_view.h"
#include "game/app/view_signals.h"
#include "game/guards/hangar/hangar_screens.h"

namespace corvane::guards {
namespace {

using app::States;
using engine::Transform;

Static<Ref<Transform>> hangarCellTransform;

/// Marks the object that carries the hangar's cells.
class HangarCellPosition final : public engine::Component {
  void OnEnable() override { *hangarCellTransform = GetTransform(); }
};

/// Keeps the guard under this element of the lounge, whatever the shape of the screen, and moves it to a fixed place
/// for the hangar's other screens.
class WorldObjectFollowUiComponent final : public engine::Component {
  using Self = WorldObjectFollowUiComponent;

 public:
  static void Describe(Fields<Self>& f) { f("equipmentLocalPosition", &Self::_equipmentLocalPosition); }

  void Construct(Ref<SignalBus> signalBus) {
    signalBus->Subscribe(this, &Self::OnChangeView);
    signalBus->Subscribe(this, &Self::OnViewChanged);
  }

 private:
  static constexpr float MoveSeconds = 2;

  void LateUpdate() override {
    if (_currentState == States::Lounge && *hangarCellTransform && !_move.IsRunning()) Place(1, 0);
  }

  void OnChangeView(const app::ChangeViewSignal& signal) { MoveFor(signal.State); }

  void OnViewChanged(const app::ViewChangedSignal& signal) {
    // The request may have named no screen (the way back), or have come before the hangar was loaded.
    if (signal.State != _currentState || _movedCell != *hangarCellTransform) MoveFor(signal.State);
  }

  void MoveFor(States state) {
    _currentState = state;
    _move.Cancel();
    const Ref<Transform> cell = *hangarCellTransform;
    if (!cell) return;
    const float start = cell->LocalPosition().x;
    _move =
        state == States::Arena || IsEquipmentScreen(state)
            ? engine::Tween::LocalPosition(cell, _equipmentLocalPosition, MoveSeconds)
            : engine::Tween::Progress(cell, MoveSeconds, {this, [this, start](float share) { Place(share, start); }});
    _move.Eased(engine::Ease::OutQuad);
    if (std::exchange(_movedCell, cell) != cell) _move.Complete();
  }

  /// Puts the cell a share of the way from `startX` to the spot under this element.
  void Place(float share, float startX) const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    Transform& cell = **hangarCellTransform;
    const float fromMiddle =
        GetTransform().Position().x - GetComponentInParent<app::BaseView>()->GetTransform().Position().x;
    glm::vec3 screen = camera->WorldToScreenPoint(cell.Position());
    screen.x = fromMiddle + static_cast<float>(camera->PixelSize().x) / 2;
    const float x = cell.ParentTransform()->InverseTransformPoint(camera->ScreenToWorldPoint(screen)).x;
    cell.SetLocalPosition({engine::Lerp(startX, x, share), 0, 0});
  }

  glm::vec3 _equipmentLocalPosition{-0.81f, 0, 0};
  States _currentState = States::None;
  Ref<Transform> _movedCell;
  engine::Tween _move;
};

}  // namespace

CORVANE_COMPONENT(HangarCellPosition);
CORVANE_COMPONENT(WorldObjectFollowUiComponent);

}  // namespace corvane::guards
