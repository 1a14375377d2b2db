/*
 * Runs a view outside the screen controller's history and gives it a temporary header.
 * `ViewOverlayButton` asks `ViewOverlays` to instantiate a template, whose `ViewOverlay` then
 * loads its view in `Start`. `Close` undoes the header changes and destroys the node, and the
 * signal bus ties the overlay to the controller's requests.
 */
#include "game/app/views/view_overlay.h"

#include <utility>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/app/base_view.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/menu/switch_state.h"

namespace corvane::app {

CORVANE_COMPONENT(ViewOverlay);

void ViewOverlay::Describe(Fields<ViewOverlay>& f) {
  f("view", &ViewOverlay::_view).Required();
  f("title", &ViewOverlay::_title);
  f("opensOn", &ViewOverlay::_opensOn);
}

void ViewOverlay::Start() {
  _view->Initialize();
  // Data handed over by `Open` wins over `_opensOn`; with neither, the view is loaded with empty
  // data.
  if (!Data.has_value() && _opensOn != States::None) Data = _opensOn;
  _view->Load(Data);
  _bus->Fire(ui::HeaderBackstepSignal{_title});
  ui::HeaderValues header = _view->HeaderValue;
  header.Temporary = true;
  _bus->Fire(header);
  // `Close` does not look at the request, so one that the controller turns down closes the overlay
  // too.
  _bus->Subscribe<ChangeViewSignal>({this, &ViewOverlay::Close});
  // The screen controller passes over a request for the screen that is shown already: a button that leads there leads
  // out of the overlay.
  for (const Ref<ui::SwitchState>& shortcut :
       Node().GetComponentsInChildren<ui::SwitchState>(engine::Inactive::Include)) {
    shortcut->GetComponent<engine::Button>()->OnClick += {this, [this, shortcut] {
                                                            if (shortcut && shortcut->LeadsToCurrentScreen()) Close();
                                                          }};
  }
  _isOpen = true;
}

void ViewOverlay::Close() {
  // One click can reach this twice, through the request and through the shortcut's handler; the
  // second call ends here.
  if (!std::exchange(_isOpen, false)) return;
  _bus->UnsubscribeAll(*this);
  // Gone already when the back button closed it.
  _bus->Fire(ui::HeaderBackstepRemoveSignal{_title});
  _bus->Fire(ui::HeaderRestoreSignal{});
  _view->BlockFadeOutOnDispose = true;
  _view->Dispose();
  Node().Destroy();
}

void ViewOverlays::Open(const engine::Template& overlay, ViewData data) {
  if (IsOpen(overlay)) return;
  _openName = overlay.Name();
  // `Prepare` sets `Data` on the new root, where `Start` later reads it. A root without a
  // `ViewOverlay` is opened all the same, without the data.
  _open = engine::Instantiate(overlay, _canvas, {.Prepare = [&data](engine::SceneObject& root) {
                                if (const Ref<ViewOverlay> shown = root.GetComponent<ViewOverlay>())
                                  shown->Data = std::move(data);
                              }});
}

bool ViewOverlays::IsOpen(const engine::Template& overlay) const {
  // `_open` turns null when the overlay destroys its node, so the name left behind does no harm.
  return _open && _openName == overlay.Name();
}

namespace {

/// A button that opens a view overlay: `<TextButton with="ViewOverlayButton" overlay="tasks/task_screen"/>`.
class ViewOverlayButton final : public engine::Component {
 public:
  static void Describe(Fields<ViewOverlayButton>& f) { f("overlay", &ViewOverlayButton::_overlay).Required(); }
  void Construct(Ref<ViewOverlays> overlays) { _overlays = std::move(overlays); }

 private:
  void Awake() override {
    GetComponent<engine::Button>()->OnClick += {this, [this] { _overlays->Open(_overlay); }};
  }

  Ref<ViewOverlays> _overlays;
  engine::Template _overlay;
};

CORVANE_COMPONENT(ViewOverlayButton);

}  // namespace

}  // namespace corvane::app
