// Reports a hook when its button is pressed, or when its object is enabled.
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/kelmar_button.h"

namespace corvane::tutorial {
namespace {

// Fires its hook at each press, unless it is bound to a phase and the tutorial is in another. The
// button must sit on the same object, as Construct uses it without a test.
class TutorialButtonTrigger final : public engine::Component {
 public:
  static void Describe(Fields<TutorialButtonTrigger>& f) {
    f("trigger", &TutorialButtonTrigger::_trigger).Required();
    f("onlyInState", &TutorialButtonTrigger::_onlyInState);
    f("autoControl", &TutorialButtonTrigger::_autoControl);
  }

  void Construct(Ref<SignalBus> bus, Lazy<IFTUEController> tutorial) {
    _bus = std::move(bus);
    _tutorial = std::move(tutorial);
    GetComponent<ui::KelmarButton>()->OnClick += {this, &TutorialButtonTrigger::OnClick};
  }

 private:
  void OnClick() {
    // None means no restriction, and the controller is then not consulted at all. Set to Battle, a
    // press during PackageSelect reports nothing.
    if (_onlyInState != ETutorialState::None && _onlyInState != _tutorial->TutorialState()) return;
    _bus->Fire(TutorialSignal{_trigger, _autoControl});
  }

  Ref<SignalBus> _bus;
  Lazy<IFTUEController> _tutorial;
  TutorialHooks _trigger = TutorialHooks::Empty;
  ETutorialState _onlyInState = ETutorialState::None;
  bool _autoControl = false;
};

// Fires its hook each time it is enabled, so hiding and showing the object reports it again.
// Unlike the button's trigger, it has no phase to restrict it.
class TutorialOnEnableTrigger final : public engine::Component {
 public:
  static void Describe(Fields<TutorialOnEnableTrigger>& f) {
    f("trigger", &TutorialOnEnableTrigger::_trigger).Required();
    f("autoControl", &TutorialOnEnableTrigger::_autoControl);
  }

 private:
  // The bus is used untested, so it must be injected before the component is first enabled.
  void OnEnable() override { _bus->Fire(TutorialSignal{_trigger, _autoControl}); }

  Ref<SignalBus> _bus;
  TutorialHooks _trigger = TutorialHooks::Empty;
  bool _autoControl = false;

 public:
  using Services = engine::Injected<&TutorialOnEnableTrigger::_bus>;
};

}  // namespace

CORVANE_COMPONENT(TutorialButtonTrigger);
CORVANE_COMPONENT(TutorialOnEnableTrigger);

}  // namespace corvane::tutorial
