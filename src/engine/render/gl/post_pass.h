#pragma once

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shader.h"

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

 private:
  /// Leaves in `result` a small, blurred copy: of what glows, or with `glowOnly` off, of everything.
  void Soften(const RenderTarget& picture, const PostProcessSettings& settings, bool glowOnly, RenderTarget& result);
  void DrawFrom(const RenderTarget& source, const RenderTarget& target);
  void SetUniforms(const PostProcessSettings& settings, float time);

  GpuDevice& _device;
  Shader _shrinkShader;
  Shader _blurShader;
  Shader _finishShader;
  RenderTarget _glow;
  RenderTarget _blurred;
  RenderTarget _halfBlurred;
};

}  // namespace corvane::engine
