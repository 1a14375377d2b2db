#pragma once

#include "core/scheduler.h"
#include "core/statics.h"
#include "support/simulated_frames.h"

namespace corvane::test {

/// A frame loop on a simulated clock, for tests that need no engine.
class TestLoop : public SimulatedFrames<TestLoop> {
 public:
  ~TestLoop() { ResetStatics(Lifespan::UntilExit); }

  void RunFrame() { Scheduler.RunFrame(); }

  corvane::Scheduler Scheduler{Clock};
};

}  // namespace corvane::test
