#pragma once

#include <cstdint>
#include <map>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/shader.h"

namespace corvane::engine {

/// Draws DrawLists, keeping each one's geometry with the driver for as long as it stays unchanged and in use.
class InterfacePass {
 public:
  explicit InterfacePass(GpuDevice& device);

  /// Into the bound target, which is `size` pixels: the triangles of the list's indices from `first` on, and before
  /// `end`.
  void Draw(const DrawList& list, glm::ivec2 size, size_t first = 0, size_t end = SIZE_MAX);
  /// Lets go of the geometry that was not drawn since the last call.
  void EndFrame();

 private:
  void BindGeometry(const DrawList& list);

  GpuDevice& _device;
  Shader _shader;
  /// By the list's revision.
  std::map<uint64_t, Geometry> _thisFrame;
  std::map<uint64_t, Geometry> _lastFrame;
};

}  // namespace corvane::engine
