#pragma once

#include <string_view>

#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "support/simulated_frames.h"

namespace corvane::test {

/// A headless engine on a simulated clock. Make it before any scene object.
class TestEngine : public SimulatedFrames<TestEngine> {
 public:
  explicit TestEngine(glm::ivec2 size = {1280, 720}) : Engine(Clock, {.Size = size, .Headless = true}) {}

  /// Makes objects from template text.
  engine::SceneObject& Build(std::string_view xml, engine::Parent parent = {}) {
    return *engine::InstantiateText(xml, parent);
  }

  void RunFrame() { Engine.RunFrame(); }

  engine::Engine Engine;
};

}  // namespace corvane::test
