// Raises its event when a hook arrives: it switches on an object, or a screen's tutorial mode, for a step.
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::tutorial {
namespace {

class TutorialActivateOnHook final : public engine::Component {
 public:
  static void Describe(Fields<TutorialActivateOnHook>& f) {
    f("hook", &TutorialActivateOnHook::_hook).Required();
    f("OnActivation", &TutorialActivateOnHook::OnActivation);
  }

  Event<bool> OnActivation;

 private:
  void OnEnable() override { _bus->Subscribe(this, &TutorialActivateOnHook::OnSignal); }
  void OnDisable() override { _bus->Unsubscribe(this, &TutorialActivateOnHook::OnSignal); }
  void OnSignal(const TutorialSignal& signal) {
    if (signal.Trigger == _hook) OnActivation(true);
  }

  Ref<SignalBus> _bus;
  TutorialHooks _hook = TutorialHooks::Empty;

 public:
  using Services = engine::Injected<&TutorialActivateOnHook::_bus>;
};

}  // namespace

CORVANE_COMPONENT(TutorialActivateOnHook);

}  // namespace corvane::tutorial
