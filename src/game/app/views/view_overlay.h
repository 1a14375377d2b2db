#pragma once

#include <string>

#include "core/core_fwd.h"
#include "core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/app/view_signals.h"

namespace corvane::app {

class BaseView;

/// Shows a local view that no screen state leads to, over the current screen and until the next request for one.
/// Instantiating its template is all that it takes:
///
///     <Canvas order="20" with="ViewOverlay" title="Tasks/title"><Include id="view"
///     template="tasks/task_view"/></Canvas>
class ViewOverlay final : public engine::Component {
 public:
  static void Describe(Fields<ViewOverlay>& f);

  /// Handed to the view in place of `opensOn`, when it is set before the overlay starts.
  ViewData Data;

 private:
  void Start() override;
  void Close();

  Ref<SignalBus> _bus;
  Ref<BaseView> _view;
  /// The term of its step in the header.
  std::string _title;
  /// Handed to the view, unless it is `None`.
  States _opensOn = States::None;
  bool _isOpen = false;

 public:
  using Services = engine::Injected<&ViewOverlay::_bus>;
};

/// Opens view overlays under the canvas of the local views, one of each template at a time. A service, for the
/// screens whose buttons lead to an overlay.
class ViewOverlays final : public Object {
 public:
  explicit ViewOverlays(Ref<engine::SceneObject> canvas) : _canvas(std::move(canvas)) {}

  /// Nothing when this overlay is open already.
  void Open(const engine::Template& overlay, ViewData data = {});
  bool IsOpen(const engine::Template& overlay) const;

 private:
  Ref<engine::SceneObject> _canvas;
  std::string _openName;
  Ref<engine::SceneObject> _open;
};

}  // namespace corvane::app
