#pragma once

#include <span>

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shader.h"
#include "engine/render/rect.h"

namespace corvane::engine {

/// Carries the finished picture of the world to the screen in one pass, which smooths its edges and applies the
/// post-processing settings. Blur and bloom are prepared at a quarter of the size.
class PostPass {
 public:
  struct Job {
    const PostProcessSettings& Settings;
    float Time = 0;
    /// For a picture that was not multisampled.
    bool SmoothEdges = false;
    /// Lays the picture over what the target shows instead of replacing that.
    bool Blend = false;
  };

  explicit PostPass(GpuDevice& device);

  void Draw(const RenderTarget& picture, const RenderTarget& target, const Job& job);
  /// Links the programs that Draw takes for the job, ahead of its draws.
  void Prepare(const Job& job);
  /// Draws a picture of the target's size into it as it is, within the rectangles, which lie in whole pixels counted
  /// from the bottom left and do not overlap: in one draw for up to eight of them.
  void Copy(const RenderTarget& source, const RenderTarget& target, std::span<const Rect> rects);

 private:
  /// Leaves in `result` a small, blurred copy: of what glows, or with `glowOnly` off, of everything.
  void Soften(const RenderTarget& picture, const PostProcessSettings& settings, bool glowOnly, RenderTarget& result);
  void DrawFrom(const RenderTarget& source, const RenderTarget& target);
  void SetUniforms(const PostProcessSettings& settings, float time);

  GpuDevice& _device;
  Shader _shrinkShader;
  Shader _blurShader;
  Shader _finishShader;
  Shader _copyShader;
  RenderTarget _glow;
  RenderTarget _blurred;
  RenderTarget _halfBlurred;
};

}  // namespace corvane::engine
