#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <chrono>

#include "core/memory_use.h"
#include "core/scope_exit.h"
#include "engine/render/gl/gpu_timer.h"
#include "engine/render/gl/interface_pass.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/window.h"

namespace corvane::engine {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr int SampleCount = 4;

void Clear(const Color& color) {
  glClearColor(color.R, color.G, color.B, color.A);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct FrameRenderer::Passes {
  // First, so that it ends last and finds what the others have leaked.
  GpuDevice Device;
  GpuTimer Timer{Device};
  WorldPass World{Device};
  PostPass Post{Device};
  InterfacePass Interface{Device};
  RenderTarget Screen;
  RenderTarget Picture;
  RenderTarget Multisampled;
  // The window's last frame, kept off screen while frames change only in part: a frame of the window's own is lost
  // once presented. Whether it holds the last frame, and how that was smoothed.
  RenderTarget Kept;
  bool KeptIsCurrent = false;
  Antialiasing KeptSmoothing = Antialiasing::None;
  float LastKept = 0;
  // When the world was last drawn off screen. The pictures of the world are large, and screens of the interface alone
  // need none, so they go after a while without.
  float LastOffScreen = 0;
  // The plan's drawing time.
  float Now = 0;

  // Before a frame, so that what it does without never adds to what it copies and draws: the multisampled picture, the
  // largest of all, as soon as a frame does without it (once the smoothing has stepped down it stays down for a while),
  // and the plain one after a while.
  void ReleaseTargetsUnused(bool multisample, bool offScreen, float time) {
    if (!multisample) Multisampled = {};
    if (!offScreen && time - LastOffScreen > GpuDevice::IdleSeconds) Picture = {};
    if (!KeptIsCurrent && time - LastKept > GpuDevice::IdleSeconds) Kept = {};
  }

  /// Draws shots that share a picture. An overlay keeps what the screen shows wherever it draws nothing.
  void DrawShots(std::span<const Shot> shots, Antialiasing antialiasing, const PostProcessSettings& settings,
                 float time) {
    const bool overlay = shots.front().OverInterface.has_value();
    const bool direct = antialiasing == Antialiasing::None && !settings.IsAnyOn();
    const bool multisample = antialiasing == Antialiasing::Multisampling;
    if (!direct) {
      Picture.Require(Device, {Screen.Size(), !multisample});
      LastOffScreen = Now;
    }
    if (multisample) Multisampled.Require(Device, {Screen.Size(), true, SampleCount});

    (direct ? Screen : multisample ? Multisampled : Picture).Bind();
    if (shots.front().Behind == Backdrop::None && !(direct && overlay)) Clear(Color::Clear);
    for (const Shot& shot : shots) World.Draw(shot);
    if (multisample) Multisampled.ResolveInto(Picture);
    if (!direct) Post.Draw(Picture, Screen, {settings, time, antialiasing == Antialiasing::Filter, overlay});
  }
};

FrameRenderer::FrameRenderer(Window& window) : _window(window) {
  window.RequireGraphics();
  _passes = std::make_unique<Passes>();
}

FrameRenderer::~FrameRenderer() = default;

FrameStatistics FrameRenderer::Draw(const FramePlan& plan, std::optional<Antialiasing> antialiasing, float scale,
                                    std::optional<Rect> part) {
  GpuTimer& timer = _passes->Timer;
  timer.Begin();
  const ScopeExit timed([&] { timer.End(); });
  if (scale != 1) {
    // Drawing larger smooths the edges already, and four samples of a picture that size would not fit in memory.
    return DrawWith(plan, scale > 1 ? Antialiasing::None : antialiasing.value_or(Antialiasing::Multisampling), scale,
                    {});
  }
  if (antialiasing || plan.Shots.empty() || !_passes->Device.IsSoftware()) {
    return DrawWith(plan, antialiasing.value_or(Antialiasing::Multisampling), 1, part);
  }
  const auto start = std::chrono::steady_clock::now();
  const FrameStatistics statistics = DrawWith(plan, _governor.Choice(), 1, part);
  Finish();
  _governor.Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return statistics;
}

glm::ivec2 FrameRenderer::TargetSize(float scale) const {
  const glm::ivec2 window = _window.Size();
  if (scale == 1) return window;
  GLint largest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  GLint largestTexture = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
  const float fits = float(std::min(largest, largestTexture)) / float(std::max(window.x, window.y));
  const float used = std::clamp(scale, 1.f / float(std::min(window.x, window.y)), fits);
  return glm::max(glm::ivec2(glm::vec2(window) * used + 0.5f), glm::ivec2(1));
}

FrameStatistics FrameRenderer::DrawWith(const FramePlan& plan, Antialiasing antialiasing, float scale,
                                        std::optional<Rect> part) {
  Passes& passes = *_passes;
  const bool toWindow = !_window.IsHeadless() && scale == 1;
  const bool keeps = toWindow && part.has_value();
  if (!toWindow) {
    passes.Screen.Require(passes.Device, {TargetSize(scale), true});
  } else if (keeps) {
    // Into the kept frame, and only the part that changed where it holds the last one alike.
    passes.Kept.Require(passes.Device, {_window.Size(), true});
    std::swap(passes.Screen, passes.Kept);
    if (passes.KeptIsCurrent && passes.KeptSmoothing == antialiasing) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(GLint(part->X), GLint(part->Y), GLsizei(part->Width), GLsizei(part->Height));
    }
  } else {
    passes.Screen = RenderTarget::OfWindow(_window.Size());
  }

  auto overlay = std::ranges::find_if(plan.Shots, [](const Shot& shot) { return shot.OverInterface.has_value(); });
  const bool anyShot = !plan.Shots.empty();
  const bool offScreen =
      (overlay != plan.Shots.begin() && plan.PostProcess.IsAnyOn()) || (anyShot && antialiasing != Antialiasing::None);
  passes.Now = plan.DrawingTime;
  passes.ReleaseTargetsUnused(anyShot && antialiasing == Antialiasing::Multisampling, offScreen, plan.DrawingTime);
  passes.Device.ReleaseIdleTextures(plan.DrawingTime);

  if (overlay == plan.Shots.begin()) {
    passes.Screen.Bind();
    Clear(Color::Black);
  } else {
    passes.DrawShots({plan.Shots.begin(), overlay}, antialiasing, plan.PostProcess, plan.Time);
  }

  const auto drawOverlaysBelow = [&](int64_t order) {
    for (; overlay != plan.Shots.end() && *overlay->OverInterface < order; ++overlay) {
      passes.DrawShots({overlay, 1}, antialiasing, PostProcessSettings::Off(), plan.Time);
    }
  };
  for (const InterfaceLayer& layer : plan.Interface) {
    drawOverlaysBelow(layer.Order);
    passes.Interface.Draw(*layer.List, _window.Size());
  }
  drawOverlaysBelow(INT64_MAX);

  passes.Interface.EndFrame();
  if (keeps) {
    glDisable(GL_SCISSOR_TEST);
    passes.Screen.ResolveInto(RenderTarget::OfWindow(_window.Size()));
    std::swap(passes.Screen, passes.Kept);
    passes.KeptSmoothing = antialiasing;
    passes.LastKept = plan.DrawingTime;
  }
  if (toWindow) passes.KeptIsCurrent = keeps;
  passes.World.ReleaseUnusedMeshes();
  passes.Device.ReleaseUnusedTextures(plan.DrawingTime);
  MemoryUse::Set(Holding::DriverPictures,
                 passes.Screen.Bytes() + passes.Picture.Bytes() + passes.Multisampled.Bytes() + passes.Kept.Bytes());
  return passes.Device.TakeStatistics();
}

Bitmap FrameRenderer::ReadPicture() const {
  return _passes->Screen.Read();
}

void FrameRenderer::Finish() const {
  glFinish();
}

std::optional<double> FrameRenderer::GpuMilliseconds() {
  return _passes->Timer.Latest();
}

bool FrameRenderer::CanTimeTheDriver() const {
  return _passes->Timer.IsAvailable();
}

int FrameRenderer::GpuObjectCount() const {
  return _passes->Device.ObjectCount();
}

}  // namespace corvane::engine
