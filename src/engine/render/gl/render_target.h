#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/gl/gpu_device.h"
#include "engine/render/rect.h"

namespace corvane::engine {

/// Something to draw into. The default one is the window.
class RenderTarget {
 public:
  struct Format {
    glm::ivec2 Size{0};
    bool HasDepth = false;
    /// A multisampled target cannot be read as a texture: resolve it into another.
    int Samples = 0;

    bool operator==(const Format&) const = default;
  };

  static RenderTarget OfWindow(glm::ivec2 size);

  /// Makes the target anew, off screen, unless it has this format already. One that has a depth buffer keeps it, and
  /// what it holds, where the format asks for none.
  void Require(GpuDevice& device, const Format& format);
  /// Gives the target a depth buffer, unless it has one, and keeps what it holds: a target that the world is drawn
  /// into directly needs one, and one that only receives finished pictures does not.
  void RequireDepth(GpuDevice& device);
  /// Lets the depth buffer go, keeping the colours, for frames that draw the world elsewhere.
  void ReleaseDepth();

  glm::ivec2 Size() const { return _format.Size; }
  /// Roughly what the driver holds for its colours; nothing for the window's own. Its depth is the device's.
  std::int64_t Bytes() const;
  const GpuHandle& Picture() const { return _picture; }

  /// Sends the following draw calls here.
  void Bind() const;
  void ResolveInto(const RenderTarget& other) const;
  /// The same size and format as `other`: copies a part, in pixels from the bottom left, and leaves `other` bound.
  void CopyInto(const RenderTarget& other, const Rect& part) const;
  /// Copies the rows of this target from the bottom up to `rows` into another as wide, with its first row at `at`, as
  /// far as the scissor lets it.
  void CopyRowsInto(const RenderTarget& other, int rows, int at) const;
  /// Whether the target is a picture of its own rather than the window's.
  bool IsOffScreen() const { return _framebuffer.Name() != 0; }
  /// Opaque, with the top row first.
  Bitmap Read() const;

 private:
  Format _format;
  GpuHandle _framebuffer;
  GpuHandle _picture;
  std::shared_ptr<const GpuHandle> _depth;
};

}  // namespace corvane::engine
