#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/shader.h"
#include "engine/render/rect.h"

namespace corvane::engine {

/// Draws DrawLists, keeping each one's geometry with the driver for as long as it stays unchanged and in use.
class InterfacePass {
 public:
  explicit InterfacePass(GpuDevice& device);

  /// Into the bound target, which is `size` pixels: the triangles of the list's indices from `first` on, and before
  /// `end`. Where the pixels drawn lie `within` a rectangle, in whole pixels counted from the bottom left (the
  /// scissor's), only the triangles that reach into it are drawn.
  void Draw(const DrawList& list, glm::ivec2 size, size_t first = 0, size_t end = SIZE_MAX,
            std::optional<Rect> within = {});
  /// Lets go of the geometry that was not drawn since the last call.
  void EndFrame();
  /// Links the programs that drawing the list takes, ahead of its draws.
  void Prepare(const DrawList& list);

 private:
  Geometry& BindGeometry(const DrawList& list);
  /// Gathers the triangles between `first` and `end` that reach into `within`, by batch. Whether any are left out.
  bool CutTo(const DrawList& list, size_t first, size_t end, const Rect& within);

  GpuDevice& _device;
  Shader _shader;
  /// By the list's revision.
  std::map<uint64_t, Geometry> _thisFrame;
  std::map<uint64_t, Geometry> _lastFrame;
  /// Of the triangles drawn within a rectangle: their indices, and where each batch's begin and end among them, and
  /// whether any of them samples a picture.
  struct WithinBatch {
    uint32_t From = 0;
    uint32_t To = 0;
    bool Samples = false;
  };
  std::vector<uint32_t> _within;
  std::vector<WithinBatch> _withinBatches;
};

}  // namespace corvane::engine
