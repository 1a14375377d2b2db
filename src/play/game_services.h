#pragma once

#include "core/container.h"
#include "engine/scene/context.h"
#include "game/app/control.h"

namespace corvane::play {

/// A service of the running game; empty before its start and during a restart.
template <class T>
Ref<T> FindService() {
  const Ref<Container> container = engine::ProjectContext::Current();
  return container && !app::Control::IsRestarting() ? container->TryResolve<T>() : nullptr;
}

}  // namespace corvane::play
