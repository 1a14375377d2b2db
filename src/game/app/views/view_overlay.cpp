#include "engine/scene/component_type.h"
#include "game/app/base_view.h"
#include "game/ui/header/header_signals.h"

namespace corvane::app {

/// Shows a local view that no screen state leads to, over the current screen and until the next request for one.
/// Instantiating its template is all that it takes:
///
///     <Canvas order="20" with="ViewOverlay" title="Tasks/title"><Include id="view"
///     template="tasks/task_view"/></Canvas>
class ViewOverlay final : public engine::Component {
 public:
  static void Describe(Fields<ViewOverlay>& f) {
    f("view", &ViewOverlay::_view).Required();
    f("title", &ViewOverlay::_title);
    f("opensOn", &ViewOverlay::_opensOn);
  }
  void Construct(Ref<SignalBus> bus) { _bus = std::move(bus); }

 private:
  void Start() override {
    _view->Initialize();
    _view->Load(_opensOn == States::None ? ViewData() : ViewData(_opensOn));
    _bus->Fire(ui::HeaderBackstepSignal{_title});
    ui::HeaderValues header = _view->HeaderValue;
    header.Temporary = true;
    _bus->Fire(header);
    _bus->Subscribe<ChangeViewSignal>({this, &ViewOverlay::Close});
  }

  void Close() {
    _bus->UnsubscribeAll(*this);
    _bus->Fire(ui::HeaderRestoreSignal{});
    _view->BlockFadeOutOnDispose = true;
    _view->Dispose();
    Node().Destroy();
  }

  Ref<SignalBus> _bus;
  Ref<BaseView> _view;
  /// The term of its step in the header.
  std::string _title;
  /// Handed to the view, unless it is `None`.
  States _opensOn = States::None;
};

CORVANE_COMPONENT(ViewOverlay);

}  // namespace corvane::app
