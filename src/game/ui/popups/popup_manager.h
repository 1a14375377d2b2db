#pragma once

#include <deque>
#include <utility>

#include "core/container.h"
#include "core/signal_bus.h"
#include "engine/scene/template.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::ui {

/// The id under which the container knows the object that all popups lie in.
inline constexpr const char* PopupParentId = "PopupParent";

/// Shows the popups of one kind, one at a time and in the order of their requests. A service of the container.
class PopupQueue : public Object {
 public:
  /// The one that is on screen or closing, if any.
  Ref<BasePopup> Current() const { return _object; }

 protected:
  using Presenter = Callback<void(BasePopup&)>;

  PopupQueue(engine::Template source, Container& container, SignalBus& bus);
  void Enqueue(Presenter show);

 private:
  void HandleDispose();
  void OnViewChangedSignalReceived();

  engine::Template _template;
  Container& _container;
  std::deque<Presenter> _signalQueue;
  Ref<BasePopup> _object;
};

template <class Popup>
class PopupManager : public PopupQueue {
 public:
  PopupManager(engine::Template source, Container& container, SignalBus& bus)
      : PopupQueue(std::move(source), container, bus) {
    bus.Subscribe(this, &PopupManager::OnSignalReceived);
  }

 protected:
  void OnSignalReceived(const typename Popup::Signal& signal) {
    Enqueue({this, [signal](BasePopup& popup) { dynamic_cast<Popup&>(popup).Show(signal); }});
  }
};

/// For an installer: `BindPopup<NewsPopup>(container, "social/news_popup");`
template <class Popup, class Manager = PopupManager<Popup>>
void BindPopup(Container& container, engine::Template source) {
  container.Bind<Manager>(std::move(source)).NonLazy();
}

}  // namespace corvane::ui
