/*
 * Keeps requests as callbacks in a queue and creates the popup for one only when the popup before
 * it has gone. HandleDispose both starts an idle queue and, as the callback given to Open, moves
 * it on.
 */
#include "game/ui/popups/popup_manager.h"

#include "game/app/view_signals.h"

namespace corvane::ui {

PopupQueue::PopupQueue(engine::Template source, Container& container, SignalBus& bus)
    : _template(std::move(source)), _container(container) {
  bus.Subscribe<app::ViewChangedSignal>({this, &PopupQueue::OnViewChangedSignalReceived});
}

void PopupQueue::Enqueue(Presenter show) {
  _signalQueue.push_back(std::move(show));
  if (!_object) HandleDispose();
}

void PopupQueue::HandleDispose() {
  _object.Reset();
  if (_signalQueue.empty()) return;
  const Presenter show = std::move(_signalQueue.front());
  _signalQueue.pop_front();

  const auto parent = _container.Resolve<engine::SceneObject>(PopupParentId);
  const auto popup = engine::Instantiate<BasePopup>(_template, parent, {.InjectFrom = _container});
  // Set before Open and show, so that a request made during either waits in the queue.
  _object = popup;
  popup->Open({this, &PopupQueue::HandleDispose});
  show(*popup);
}

void PopupQueue::OnViewChangedSignalReceived() {
  // Holds its own reference, since HandleDispose resets _object.
  if (const Ref<BasePopup> popup = _object) popup->Dispose();
}

}  // namespace corvane::ui
