#include "engine/render/gl/gpu_timer.h"

#include <GLES2/gl2ext.h>

namespace corvane::engine {

namespace {

constexpr double NanosecondsPerMillisecond = 1e6;

// The extension's own; the query calls themselves are those of OpenGL ES 3.
constexpr GLenum TimeElapsed = GL_TIME_ELAPSED_EXT;
constexpr GLenum Disjoint = GL_GPU_DISJOINT_EXT;

bool WasDisjoint() {
  GLint disjoint = 0;
  glGetIntegerv(Disjoint, &disjoint);
  return disjoint != 0;
}

}  // namespace

GpuTimer::GpuTimer(GpuDevice& device) : _isAvailable(device.HasExtension("GL_EXT_disjoint_timer_query")) {
  if (!_isAvailable) return;
  for (Slot& slot : _slots) slot.Query = device.Create(GpuKind::Query);
  // Reading the flag clears it: what was disjoint before the first frame does not count against it.
  WasDisjoint();
}

void GpuTimer::Begin() {
  if (!_isAvailable || _measuring) return;
  Collect();
  Slot& slot = _slots[size_t(_next)];
  if (slot.Pending) return;
  glBeginQuery(TimeElapsed, slot.Query.Name());
  _measuring = true;
}

void GpuTimer::Pause() {
  Collect();
  _latest.reset();
}

void GpuTimer::End() {
  if (!_measuring) return;
  glEndQuery(TimeElapsed);
  _slots[size_t(_next)].Pending = true;
  _next = (_next + 1) % Depth;
  _measuring = false;
}

std::optional<double> GpuTimer::Latest() {
  Collect();
  return _latest;
}

void GpuTimer::Collect() {
  if (!_isAvailable) return;
  // Oldest first, so that the newest that has arrived is the one kept.
  bool disjoint = false;
  for (int step = 0; step < Depth; ++step) {
    Slot& slot = _slots[size_t((_next + step) % Depth)];
    if (!slot.Pending) continue;
    GLuint available = GL_FALSE;
    glGetQueryObjectuiv(slot.Query.Name(), GL_QUERY_RESULT_AVAILABLE, &available);
    if (!available) continue;
    slot.Pending = false;
    disjoint = disjoint || WasDisjoint();
    GLuint nanoseconds = 0;
    glGetQueryObjectuiv(slot.Query.Name(), GL_QUERY_RESULT, &nanoseconds);
    if (disjoint) {
      _latest.reset();
    } else {
      _latest = nanoseconds / NanosecondsPerMillisecond;
    }
  }
}

}  // namespace corvane::engine
