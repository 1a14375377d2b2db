/*
 * Fills the debug panel with a button for each screen it was given, and stands before every
 * backend request. A pressed button comes back to Open, which shows the screen as a state, a scene
 * or an overlay. BeforeSend counts the request, then lets the breaker delay it or end it with an
 * error.
 */
#include "game/devtools/developer_tools.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/view_signals.h"
#include "game/devtools/debug_panel.h"
#include "game/devtools/persistent_counter.h"
#include "game/devtools/request_breaker.h"

namespace corvane::devtools {

namespace {
constexpr const char* ScreensGroup = "Screens";
}

DeveloperTools::DeveloperTools(std::vector<Screen> screens, Ref<engine::SceneObject> staticCanvas,
                               Ref<engine::SceneObject> gui, SignalBus& bus, Ref<PersistentCounter> counter,
                               Ref<RequestBreaker> breaker)
    : _bus(bus),
      _counter(std::move(counter)),
      _breaker(std::move(breaker)),
      _staticCanvas(std::move(staticCanvas)),
      _gui(std::move(gui)),
      _screens(std::move(screens)) {}

void DeveloperTools::Initialize() {
  // The panel exists before the signal with its buttons is fired.
  _panel = engine::Instantiate<DebugPanel>("devtools/debug_panel", _staticCanvas);
  _breaker->Register();
  DebugPanel::Signal screens;
  for (const Screen& screen : _screens) {
    // The lambda copies the screen, since it runs long after the loop variable is gone.
    screens.Request.push_back(
        {.group = ScreensGroup, .text = "Open", .description = screen.Name, .onClick = {this, [this, screen] {
                                                                                          Open(screen);
                                                                                        }}});
  }
  _bus.Fire(screens);
}

void DeveloperTools::Open(const Screen& screen) {
  _panel->Close();
  if (screen.State != app::States::None) {
    _bus.Fire(app::ChangeViewSignal{.State = screen.State});
  } else if (!screen.Scene.empty()) {
    // A scene that is already loaded is not loaded a second time.
    if (!engine::Scenes().Find(screen.Scene)) engine::Scenes().Load(screen.Scene, engine::LoadMode::Additive).Forget();
  } else {
    engine::Instantiate(screen.Overlay, _gui);
  }
}

Async<backend::IRequestWatch::Verdict> DeveloperTools::BeforeSend(platform::BackendRequest request) {
  const std::string name = request.Name();
  _counter->Trigger(name);
  if (!_breaker->IsActive) co_return {};

  // The error arrives through a callback, perhaps after DidRequestFail has returned; the
  // completion holds it until it is awaited below.
  const Completion<backend::GSError> failure;
  double pause = 0;
  const bool fails = _breaker->DidRequestFail(
      {this, [failure](backend::GSError error) { failure.Resolve(std::move(error)); }}, name, pause);
  // The pause applies to requests that go on as well as to those that fail.
  co_await DelayUnscaled(pause);
  if (!fails) co_return {};
  co_return Verdict{.Error = co_await failure.Task(), .Reported = true};
}

}  // namespace corvane::devtools
