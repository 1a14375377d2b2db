// The interface test scene: a small script of the test driver presses its button, reads its label, and has the battle
// overlay float a text over a stand-in guard.
#include <fmt/format.h>

#include "core/container.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/screen/battle_overlay_controller.h"
#include "game/battle/playback/screen/floating_text.h"
#include "game/devtools/test_utils.h"

namespace corvane::devtools {
namespace {

/// Binds what the scene's components and the battle overlay's floating texts need: the texts' looks and their pool,
/// idle under the installer, with the overlay made at once under `parent` where the scene gives one.
class TestSceneInstaller final : public engine::Installer {
 public:
  static void Describe(Fields<TestSceneInstaller>& f) { f("parent", &TestSceneInstaller::_parent); }
  void InstallBindings(Container& container) override {
    container.Bind<SignalBus>();
    battle::BindFloatingTexts(container, Node());
    // The look-development scenes that share this installer have no canvas for the texts.
    if (_parent)
      engine::BindTemplate<battle::BattleOverlayController>(container, "battle/battle_overlay", _parent).NonLazy();
  }

 private:
  Ref<engine::SceneObject> _parent;
};

/// Logs the buttons under every finished touch or click, front first.
class ForceButtonClickDetector final : public engine::Component {
 public:
  static void Describe(Fields<ForceButtonClickDetector>&) {}

  void DetectClick(glm::vec2 position) const {
    for (const engine::PointerHit& hit : engine::GetSystem<engine::EventSystem>().HitAll(position)) {
      if (hit.Target && hit.Target->GetComponent<engine::Button>())
        Log::Warning("BUTTON CLICK: {}", hit.Target->Name());
    }
  }

 private:
  void Update() override {
    const engine::Input& input = engine::GetSystem<engine::EventSystem>().Polled();
    if (input.WasPointerReleased() && !input.WasPointerPressed()) DetectClick(input.PointerPosition());
  }
};

/// Counts the presses of the scene's button.
class TestCounter final : public engine::Component {
 public:
  static void Describe(Fields<TestCounter>& f) {
    f("count", &TestCounter::_count).Required();
    f.Operation("Count", &TestCounter::Count);
  }

 private:
  void Count() { _count->SetText(fmt::format("Pressed {}", ++_presses)); }

  Ref<engine::Label> _count;
  int _presses = 0;
};

/// The test scene's loader: the Return key starts a load that ends at once, since the scene has nothing to fetch and
/// the driver only needs a load to wait for.
class TestLoader final : public engine::Component {
 public:
  static void Describe(Fields<TestLoader>& f) { f("address", &TestLoader::_address); }

 private:
  void Update() override {
    if (engine::Input::Current().WasPressed(engine::Key::Enter)) Load().Forget();
  }
  Async<> Load() { co_return; }

  std::string _address;
};

/// Runs the script once the scene has started, and shows its verdict.
class UiTestScript final : public engine::Component {
 public:
  static void Describe(Fields<UiTestScript>& f) {
    f("status", &UiTestScript::_status).Required();
    f("guard", &UiTestScript::_guard).Required();
  }

 private:
  void Start() override { Run().Forget(); }

  Async<> Run() {
    try {
      co_await TestUtils::WaitFor(TestUtils::ObjectDisappeared("neverShown"));
      co_await TestUtils::Press("pressMe");
      co_await TestUtils::AssertLabel("count", "Pressed 1");
      // A click from code selects its button as a press does.
      auto& events = engine::GetSystem<engine::EventSystem>();
      events.Select({});
      TestUtils::ClickButton("pressMe");
      if (!events.Selected() || events.Selected()->Name() != "pressMe")
        throw std::runtime_error("the button clicked from code is not selected");
      co_await TestUtils::AssertLabel("count", "Pressed 2");
      // The overlay answers a dodge at once with a text over the guard.
      _bus->Fire(battle::GuardDodgedSignal{_guard});
      const Ref<battle::FloatingText> text = engine::Scenes().FindComponent<battle::FloatingText>();
      const Ref<engine::Label> label = text ? text->GetComponentInChildren<engine::Label>() : nullptr;
      if (!label || label->Text().empty()) throw std::runtime_error("the battle overlay showed no text for a dodge");
      _status->SetText("Interface test passed");
    } catch (const std::exception& error) {
      _status->SetText(fmt::format("Interface test failed: {}", error.what()));
      Log::Error("UiTestScript: {}", error.what());
    }
  }

  Ref<engine::Label> _status;
  Ref<battle::GuardObject> _guard;
  Ref<SignalBus> _bus;

 public:
  using Services = engine::Injected<&UiTestScript::_bus>;
};

}  // namespace

CORVANE_COMPONENT(TestSceneInstaller);
CORVANE_COMPONENT(ForceButtonClickDetector);
CORVANE_COMPONENT(TestCounter);
CORVANE_COMPONENT(UiTestScript);
CORVANE_COMPONENT(TestLoader);

}  // namespace corvane::devtools
