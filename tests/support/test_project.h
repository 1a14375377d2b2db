#pragma once

#include "core/container.h"
#include "core/signal_bus.h"
#include "engine/scene/context.h"
#include "engine/scene/scene_manager.h"
#include "support/test_engine.h"

namespace corvane::test {

/// An engine whose process-wide container holds a signal bus, and whatever the test binds.
class TestProject : public TestEngine {
 public:
  TestProject() {
    Build("<ProjectContext/>").GetComponent<engine::ProjectContext>()->Install(engine::Scenes().Active());
    Services().Bind<SignalBus>();
  }

  Container& Services() const { return *engine::ProjectContext::Current(); }
  SignalBus& Bus() const { return *Services().Resolve<SignalBus>(); }

  /// Binds a T as itself and as these contracts, and makes it.
  template <class T, class... Contracts>
  T& Provide() {
    Services().Bind<T>().template As<T, Contracts...>();
    return *Services().Resolve<T>();
  }
};

}  // namespace corvane::test
