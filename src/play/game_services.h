#pragma once

#include <string_view>

#include "core/container.h"
#include "engine/scene/context.h"
#include "game/app/control.h"

namespace corvane::play {

/// A service of the running game, or the one bound under `id`; empty before its start and during a restart.
template <class T>
Ref<T> FindService(std::string_view id = {}) {
  const Ref<Container> container = engine::ProjectContext::Current();
  return container && !app::Control::IsRestarting() ? container->TryResolve<T>(id) : nullptr;
}

}  // namespace corvane::play
