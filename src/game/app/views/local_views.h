#pragma once

#include <map>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/ref.h"
#include "core/routine.h"
#include "engine/engine_fwd.h"
#include "game/app/model/states.h"

namespace corvane::app {

class BaseView;

/// Makes each local view once, under the interface canvas, and keeps it. A service, for the screen controller.
class LocalViews final : public Object {
 public:
  LocalViews(Ref<engine::SceneObject> canvas, Container& container);

  /// Made now, hidden, if it does not exist yet. Throws when the state has no template or that is faulty.
  Ref<BaseView> Get(States state);
  /// Null while it is not made.
  Ref<BaseView> Find(States state) const;
  /// Ends when every view exists; at once if any does already.
  Async<> Preload(States firstState);
  /// Destroys them all, with what they hold of the player.
  void Drop();

 private:
  Routine BuildOneByOne();

  Ref<engine::SceneObject> _canvas;
  Container& _container;
  std::map<States, Ref<BaseView>> _views;
  RoutineGroup _preloading;
};

}  // namespace corvane::app
