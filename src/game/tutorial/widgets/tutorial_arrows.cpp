// Makes the pointing arrows pulse, on the real clock, so that they move while the game stands still. In the quest's
// battle, it also shows the arrows that it is given while a step waits for a guard to be inspected after one fell.
#include "core/scheduler.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::tutorial {
namespace {

constexpr double PulseSpeed = 4;
constexpr double PulseDepth = 0.25;

class TutorialArrows final : public engine::Component {
 public:
  static void Describe(Fields<TutorialArrows>& f) { f("components", &TutorialArrows::_components); }

  void Construct(Ref<SignalBus> bus, Lazy<IFTUEController> tutorial) {
    _bus = std::move(bus);
    _tutorial = std::move(tutorial);
    _bus->Subscribe(this, &TutorialArrows::OnSignal);
  }

 private:
  void Update() override {
    const double t = Scheduler::Current().GetTime().UnscaledElapsed;
    const auto s = static_cast<float>(1 + PulseDepth * std::cos(PulseSpeed * t));
    GetTransform().SetLocalScale({s, s, 1});
  }

  void OnDestroy() override {
    if (_bus) _bus->Unsubscribe(this, &TutorialArrows::OnSignal);
  }

  void OnSignal(const TutorialSignal& signal) {
    if (_components.empty() || !_tutorial->TutorialIsInProgress() ||
        _tutorial->TutorialState() != ETutorialState::OutcomeQuest)
      return;
    const auto step = _tutorial->GetCopyOfCurrentStep();
    const bool shown = signal.Trigger == TutorialHooks::UnitDestroyed && step &&
                       step->CompletionTrigger == TutorialHooks::UnitInfoShown;
    for (const Ref<engine::Graphic>& component : _components) {
      if (component) component->SetEnabled(shown);
    }
  }

  Ref<SignalBus> _bus;
  Lazy<IFTUEController> _tutorial;
  std::vector<Ref<engine::Graphic>> _components;
};

}  // namespace

CORVANE_COMPONENT(TutorialArrows);

}  // namespace corvane::tutorial
