#pragma once

#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "engine/scene/template.h"
#include "game/app/model/states.h"
#include "game/backend/i_request_watch.h"

namespace corvane::devtools {

class DebugPanel;
class PersistentCounter;
class RequestBreaker;

/// What development builds add to the game: the debug panel on the static canvas, with the screens off the player's
/// route, and the watch on every request, which counts it and, once asked to, fails some.
class DeveloperTools final : public Object, public IInitializable, public backend::IRequestWatch {
 public:
  struct Screen {
    std::string Name;
    app::States State = app::States::None;
    engine::Template Overlay;
    std::string Scene;
  };

  DeveloperTools(std::vector<Screen> screens, Ref<engine::SceneObject> staticCanvas, Ref<engine::SceneObject> gui,
                 SignalBus& bus, Ref<PersistentCounter> counter, Ref<RequestBreaker> breaker);

  void Initialize() override;
  Async<Verdict> BeforeSend(platform::BackendRequest request) override;

  Ref<DebugPanel> Panel() const { return _panel; }

 private:
  void Open(const Screen& screen);

  SignalBus& _bus;
  Ref<PersistentCounter> _counter;
  Ref<RequestBreaker> _breaker;
  Ref<engine::SceneObject> _staticCanvas;
  Ref<engine::SceneObject> _gui;
  std::vector<Screen> _screens;
  Ref<DebugPanel> _panel;
};

}  // namespace corvane::devtools
