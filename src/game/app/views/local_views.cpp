/*
 * Builds local views from templates, on demand through `Get` or one after another through
 * `Preload`, and keeps them in one map that both paths fill. The map is also the measure of
 * progress: `Preload` waits on its size, and an empty map means that preloading may start.
 */
#include "game/app/views/local_views.h"

#include "core/container.h"
#include "core/enum_names.h"
#include "core/waits.h"
#include "engine/assets/catalogue.h"
#include "game/app/base_view.h"
#include "game/app/views/local_view_template.h"

namespace corvane::app {
namespace {

/// Keeps the frame rate up while the views are built.
constexpr double PauseSeconds = 0.1;

}  // namespace

LocalViews::LocalViews(Ref<engine::SceneObject> canvas, Container& container)
    : _canvas(std::move(canvas)), _container(container) {}

Ref<BaseView> LocalViews::Get(States state) {
  if (const auto found = _views.find(state); found != _views.end()) return found->second;

  const std::string name = EnumName(state);
  const engine::Template source = _container.Resolve<LocalViewTemplate>(name)->Source;
  const Ref<BaseView> view = engine::Instantiate<BaseView>(source, _canvas, {.Name = name, .Active = false});
  view->State = state;
  // Stored before it is activated and initialized, so that a `Get` for the same state from within
  // those steps finds this view and does not build a second one.
  _views.emplace(state, view);
  view->SetActive(true);
  view->Initialize();
  return view;
}

Ref<BaseView> LocalViews::Find(States state) const {
  const auto found = _views.find(state);
  return found != _views.end() ? found->second : nullptr;
}

Async<> LocalViews::Preload(States firstState) {
  if (!_views.empty()) co_return;
  if (BaseView::IsLocal(firstState)) Get(firstState);
  _preloading.Start(BuildOneByOne(), Segment::LateUpdate);
  co_await WaitUntil([this] { return _views.size() == BaseView::PreloadViews.size(); });
}

Routine LocalViews::BuildOneByOne() {
  co_await Delay(PauseSeconds);
  for (const States state : BaseView::PreloadViews) {
    if (_views.contains(state)) continue;
    Get(state);
    co_await Delay(PauseSeconds);
    co_await NextFrame();
  }
  engine::Assets().ReleaseUnused();
}

void LocalViews::Drop() {
  // Stopped first, or the routine would go on filling the map. The map is emptied before the views
  // are disposed of, so `Find` returns null meanwhile.
  _preloading.StopAll();
  for (const auto& [state, view] : std::exchange(_views, {})) {
    view->Dispose();
    view->Node().DestroyNow();
  }
}

}  // namespace corvane::app
