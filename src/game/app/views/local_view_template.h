#pragma once

#include "core/object.h"
#include "engine/scene/template.h"

namespace corvane::app {

/// What a local view is made from. `BindLocalView` binds one under the name of its state.
struct LocalViewTemplate final : Object {
  explicit LocalViewTemplate(engine::Template source) : Source(std::move(source)) {}

  engine::Template Source;
};

}  // namespace corvane::app
