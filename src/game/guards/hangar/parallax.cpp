// What answers to the pointer in the hangar's background.
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "game/app/view_signals.h"
#include "game/ui/behaviours/can_see.h"

namespace corvane::guards {
namespace {

/// Slides the layers of the background after a drag, the nearer the faster, until one of its edges comes into view.
/// Let go, they ease back to where they stood, so that nothing of the background stays in front of the guard.
class ParallaxManager final : public engine::Component {
 public:
  static void Describe(Fields<ParallaxManager>& f) {
    f("layers", &ParallaxManager::_layers).Required();
    f("leftBlocker", &ParallaxManager::_leftBlocker).Required();
    f("rightBlocker", &ParallaxManager::_rightBlocker).Required();
  }

 private:
  static constexpr float SpeedDivisor = 15;
  static constexpr float ReturnSeconds = 0.6f;

  void Start() override {
    for (const Ref<engine::Transform>& layer : _layers) _rest.push_back(layer->Position());
  }

  void Update() override {
    const engine::Input& input = engine::Input::Current();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!input.IsPointerHeld() || !camera) {
      if (_lastX) ReturnToRest();
      _lastX.reset();
      return;
    }
    if (!_lastX) {
      for (const Ref<engine::Transform>& layer : _layers) engine::Tween::Cancel(layer);
    }
    const float x = input.PointerPosition().x;
    const float difference = _lastX.value_or(x) - x;
    if ((difference < 0 && _leftBlocker->IsSeen()) || (difference > 0 && _rightBlocker->IsSeen())) return;
    _lastX = x;
    for (const Ref<engine::Transform>& layer : _layers) {
      const float distance = camera->GetTransform().Position().z - layer->Position().z;
      if (distance != 0)
        layer->SetPosition(layer->Position() + engine::WorldRight * (difference / (distance * SpeedDivisor)));
    }
  }

  void ReturnToRest() {
    for (std::size_t index = 0; index < _layers.size() && index < _rest.size(); ++index)
      engine::Tween::Position(_layers[index], _rest[index], ReturnSeconds).Eased(engine::Ease::OutCubic);
  }

  std::vector<Ref<engine::Transform>> _layers;
  /// Where the layers stand before any drag.
  std::vector<glm::vec3> _rest;
  Ref<ui::CanSee> _leftBlocker;
  Ref<ui::CanSee> _rightBlocker;
  /// Of the pointer, while it is held.
  std::optional<float> _lastX;
};

/// A tap on its collider opens the arena's leaderboard.
class ParallaxArenaAction final : public engine::Component, public engine::IClickHandler {
 public:
  void OnPointerClick(const engine::PointerEvent&) override {
    _signalBus->Fire(app::ChangeViewSignal{app::States::Top25});
  }

 private:
  Ref<SignalBus> _signalBus;

 public:
  using Services = engine::Injected<&ParallaxArenaAction::_signalBus>;
};

}  // namespace

CORVANE_COMPONENT(ParallaxManager);
CORVANE_COMPONENT(ParallaxArenaAction);

}  // namespace corvane::guards
