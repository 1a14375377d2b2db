#include "engine/render/frame_timing_hold.h"

namespace corvane::engine {
namespace {

// A count of the holds alive, which outlive any restart that they span: each ends by its own destructor.
int held = 0;

}  // namespace

FrameTimingHold::FrameTimingHold() {
  ++held;
}

FrameTimingHold::FrameTimingHold(const FrameTimingHold& /*other*/) {
  ++held;
}

FrameTimingHold::~FrameTimingHold() {
  --held;
}

bool FrameTimingHold::IsAnyHeld() {
  return held > 0;
}

}  // namespace corvane::engine
