#include "core/signal_bus.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "game/app/view_signals.h"
#include "game/guards/hangar/hangar_screens.h"

namespace corvane::guards {
namespace {

/// Switches on the hangar's virtual camera for the screen that is asked for, from a wide or a narrow set.
class GuardHangar_VirtualCameraController final : public engine::Component {
  using Self = GuardHangar_VirtualCameraController;

 public:
  static void Describe(Fields<Self>& f) {
    f("wide", &Self::_wide).Required();
    f("narrow", &Self::_narrow).Required();
  }

 private:
  static constexpr float LeastWideAspect = 1.7f;

  struct CameraSet {
    static void Describe(Fields<CameraSet>& f) {
      f("lounge", &CameraSet::Lounge).Required();
      f("equipment", &CameraSet::Equipment).Required();
      f("arena", &CameraSet::Arena).Required();
    }

    Ref<engine::SceneObject> Lounge;
    Ref<engine::SceneObject> Equipment;
    Ref<engine::SceneObject> Arena;
  };

  void OnEnable() override {
    _signalBus->Subscribe<app::ChangeViewSignal>({this, [this](const auto& signal) { StateChanged(signal.State); }});
    _signalBus->Subscribe<app::ViewChangedSignal>({this, [this](const auto& signal) { StateChanged(signal.State); }});
    // The request that loads the hangar has passed by now; until its switch ends, something must frame the scene.
    StateChanged(app::States::Lounge);
  }

  void OnDisable() override { _signalBus->UnsubscribeAll(*this); }

  void StateChanged(app::States state) {
    const Ref<engine::Camera> main = engine::Camera::Main();
    if (!_isWide && main) _isWide = main->Aspect() >= LeastWideAspect;
    const CameraSet& cameras = _isWide.value_or(false) ? _wide : _narrow;
    cameras.Lounge->SetActive(state == app::States::Lounge);
    cameras.Equipment->SetActive(IsEquipmentScreen(state));
    cameras.Arena->SetActive(state == app::States::Arena);
  }

  Ref<SignalBus> _signalBus;
  CameraSet _wide;
  CameraSet _narrow;
  /// Decided once.
  std::optional<bool> _isWide;

 public:
  using Services = engine::Injected<&GuardHangar_VirtualCameraController::_signalBus>;
};

}  // namespace

CORVANE_COMPONENT(GuardHangar_VirtualCameraController);

}  // namespace corvane::guards
