#pragma once

#include "core/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

/// Covers the screen while the backend is out of reach. The static scene holds the one instance.
class NoConnectionPanel final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  /// Empty without the static scene.
  static Ref<NoConnectionPanel> Instance();

  /// Hides itself when the connection is back or, unless `persistent`, after about 15 seconds. A persistent panel
  /// also steps aside for a notice, and is not shown while one is open.
  void Show(bool persistent = false);
  void Hide();
  /// Logs the reason when there is none.
  bool HasConnection() const;

 private:
  void Awake() override;
  Routine WatchConnection(bool persistent);

  Shared<platform::PlatformServices> _platform;

 public:
  using Services = engine::Injected<&NoConnectionPanel::_platform>;
};

}  // namespace corvane::app
