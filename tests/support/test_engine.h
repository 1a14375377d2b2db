#pragma once

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "core/async.h"
#include "core/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace corvane::test {

/// A headless engine on a simulated clock. Make it before any scene object.
class TestEngine {
 public:
  static constexpr double FrameSeconds = 1.0 / 30;

  explicit TestEngine(glm::ivec2 size = {1280, 720}) : Engine(Clock, {.Size = size, .Headless = true}) {}

  /// Makes objects from template text.
  engine::SceneObject& Build(std::string_view xml, engine::Parent parent = {}) {
    return *engine::InstantiateText(xml, parent);
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Clock.Advance(FrameSeconds);
      Engine.RunFrame();
    }
  }

  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

  /// Runs frames until the task ends, and gives its result.
  template <class T>
  T Await(const Async<T>& task, double mostSeconds = 120) {
    for (const double end = Clock.Seconds() + mostSeconds; !task.IsDone(); Frames()) {
      if (Clock.Seconds() > end) throw std::runtime_error("the task did not end");
    }
    return task.Result();
  }

  SimulatedClock Clock;
  engine::Engine Engine;
};

}  // namespace corvane::test
