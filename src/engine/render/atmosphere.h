#pragma once

#include "engine/render/enlisted.h"
#include "engine/render/frame_plan.h"

namespace corvane::engine {

/// A scene's ambient light, fog and sky. Of those on the layers that a camera sees, the one enabled last holds.
///
/// Template fields: ambientAbove, ambientBelow, fog, fogStart, fogEnd, skyTop, skyHorizon, skyBelow, skySpread.
class Atmosphere final : public Enlisted<Atmosphere>, public Surroundings {
 public:
  static void Describe(Fields<Atmosphere>& f);
};

}  // namespace corvane::engine
