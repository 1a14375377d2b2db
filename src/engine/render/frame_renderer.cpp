#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/memory_use.h"
#include "core/scope_exit.h"
#include "engine/render/frame_timing_hold.h"
#include "engine/render/gl/gpu_timer.h"
#include "engine/render/gl/interface_pass.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/window.h"

namespace corvane::engine {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr int SampleCount = 4;
// The most that a software driver's samples of colour and depth may take, in this process's own memory: four samples
// of both over the whole picture would be the largest thing that it holds, 29.5 MB at 1280x720, so the world is drawn
// in bands across the picture, two at that size.
constexpr std::int64_t MostSampleBytes = std::int64_t{16} << 20;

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
  // A band of the picture, with its samples, and resolved.
  RenderTarget Multisampled;
  RenderTarget Band;
  // The window's last frame, kept off screen while frames change only in part, where a frame of the window's own is
  // lost once presented.
  RenderTarget Kept;
  float LastKept = 0;
  // Whether the window's last frame is at hand, in the window or in Kept, and how it was smoothed.
  bool HeldIsCurrent = false;
  Antialiasing HeldSmoothing = Antialiasing::None;
  // While something moves over a still picture, what is painted beneath it: the world and the interface before a
  // point. Each frame then copies it and paints only from there on, in the part that changed.
  RenderTarget Beneath;
  std::optional<PaintingPoint> BeneathUpTo;
  Antialiasing BeneathSmoothing = Antialiasing::None;
  float LastBeneath = 0;
  // Frames in a row that were drawn in part; a picture beneath is made for a change that goes on.
  int PartsInARow = 0;
  // The world as it was when frames began to ask for it to stand still.
  RenderTarget StillWorld;
  bool StillWorldIsHeld = false;
  Antialiasing StillWorldSmoothing = Antialiasing::None;
  float LastStillWorld = 0;
  // When the world was last drawn off screen. The pictures of the world are large, and screens of the interface alone
  // need none, so they go after a while without.
  float LastOffScreen = 0;
  // The plan's drawing time.
  float Now = 0;
  // Whether the last frame drew any of the world, rather than a picture of it that was kept.
  bool DrewWorld = false;

  // Before a frame, so that what it does without never adds to what it copies and draws: the multisampled picture, the
  // largest of all, as soon as a frame does without it (once the smoothing has stepped down it stays down for a while),
  // and the plain one after a while. A frame with samples tests depth in them alone, so the plain pictures' depth goes
  // while it draws.
  void ReleaseTargetsUnused(bool multisample, bool offScreen, float time) {
    if (multisample) {
      for (RenderTarget* target : {&Screen, &Picture, &Kept, &Beneath, &StillWorld}) target->ReleaseDepth();
    } else {
      Multisampled = {};
      Band = {};
    }
    if (!offScreen && time - LastOffScreen > GpuDevice::IdleSeconds) Picture = {};
    if (!HeldIsCurrent && time - LastKept > GpuDevice::IdleSeconds) Kept = {};
    if (!BeneathUpTo && time - LastBeneath > GpuDevice::IdleSeconds) Beneath = {};
    if (!StillWorldIsHeld && time - LastStillWorld > GpuDevice::IdleSeconds) StillWorld = {};
  }

  /// Draws shots that share a picture. An overlay keeps what the screen shows wherever it draws nothing.
  void DrawShots(std::span<const Shot> shots, Antialiasing antialiasing, const PostProcessSettings& settings,
                 float time) {
    const bool overlay = shots.front().OverInterface.has_value();
    const bool direct = antialiasing == Antialiasing::None && !settings.IsAnyOn();
    const bool multisample = antialiasing == Antialiasing::Multisampling;
    DrewWorld = true;
    if (!direct) {
      Picture.Require(Device, {Screen.Size()});
      if (!multisample) Picture.RequireDepth(Device);
      LastOffScreen = Now;
    }
    // What the world and its picture's finish are drawn with is linked before they draw, and the compiler goes before
    // the driver compiles the programs' variants on top of the pictures.
    for (const Shot& shot : shots) World.Prepare(shot);
    if (!direct) Post.Prepare({settings, time, antialiasing == Antialiasing::Filter, overlay});
    Device.ReleaseCompiler();
    const bool clears = shots.front().Behind == Backdrop::None && !(direct && overlay);
    if (multisample) {
      // Samples made anew come on top of all that the frame holds, at the fullest that a screen's first frame with a
      // world reaches; the heap's holes, among them the compiler's state let go just now, go back to the system first.
      // The driver's samples are blocks of their own, which no hole could serve.
      if (Multisampled.Size() == glm::ivec2(0)) ReturnFreeHoles();
      DrawMultisampled(shots, clears, !overlay);
    } else {
      if (direct) Screen.RequireDepth(Device);
      (direct ? Screen : Picture).Bind();
      if (clears) Clear(Color::Clear);
      for (const Shot& shot : shots) World.Draw(shot);
    }
    if (!direct) Post.Draw(Picture, Screen, {settings, time, antialiasing == Antialiasing::Filter, overlay});
  }

  /// Into the picture, a band at a time: each band's viewport is the whole picture's, moved down by where the band
  /// begins, so that it draws just what the picture shows there. A band that the scissor leaves out is not drawn, and
  /// the rest of the picture keeps what it held. `replaced` says that the frame's picture is then drawn over the whole
  /// screen target, whatever it holds.
  void DrawMultisampled(std::span<const Shot> shots, bool clears, bool replaced) {
    const glm::ivec2 size = Picture.Size();
    const std::int64_t rowBytes = std::int64_t{2} * 4 * SampleCount * size.x;
    const int bands =
        Device.IsSoftware()
            ? int(std::clamp<std::int64_t>((rowBytes * size.y + MostSampleBytes - 1) / MostSampleBytes, 1, size.y))
            : 1;
    const int height = (size.y + bands - 1) / bands;
    Multisampled.Require(Device, {{size.x, height}, true, SampleCount});
    std::optional<std::array<GLint, 4>> scissor;
    if (glIsEnabled(GL_SCISSOR_TEST)) glGetIntegerv(GL_SCISSOR_BOX, scissor.emplace().data());
    // A band above the first is resolved into rows of its own size, and then copied to its place: a multisampled copy
    // keeps its rectangle. The bottom rows of a screen target that the whole picture replaces serve, and save the
    // driver a band of its own.
    const bool intoScreen = bands > 1 && replaced && !scissor && Screen.IsOffScreen();
    if (bands > 1 && !intoScreen) {
      Band.Require(Device, {{size.x, height}});
    } else {
      Band = {};
    }
    const RenderTarget& resolved = intoScreen ? Screen : Band;

    // What a frame draws counts once, however many bands draw it.
    std::optional<FrameStatistics> counted;
    for (int bottom = 0; bottom < size.y; bottom += height) {
      if (scissor && ((*scissor)[1] >= bottom + height || (*scissor)[1] + (*scissor)[3] <= bottom)) continue;
      Multisampled.Bind();
      glViewport(0, -bottom, size.x, size.y);
      if (scissor) glScissor((*scissor)[0], (*scissor)[1] - bottom, (*scissor)[2], (*scissor)[3]);
      if (clears) Clear(Color::Clear);
      const glm::vec2 rows = glm::vec2(bottom, bottom + height) / float(size.y) * 2.f - 1.f;
      for (const Shot& shot : shots) World.Draw(shot, rows);
      if (!counted) counted = Device.Statistics();
      // The bottom band lies where the picture's own rows do, and is resolved straight into them. A copy that the
      // scissor does not cut waits for the driver to finish what it copies, and so did the copy of these rows: without
      // that wait a software driver holds what it gathers for both bands at once, some 6 MB more at the peak.
      if (bands == 1 || bottom == 0) {
        Multisampled.ResolveInto(Picture);
        if (bands > 1 && !scissor) glFinish();
      } else {
        Multisampled.ResolveInto(resolved);
        if (scissor) glScissor((*scissor)[0], (*scissor)[1], (*scissor)[2], (*scissor)[3]);
        resolved.CopyRowsInto(Picture, height, bottom);
      }
    }
    if (scissor) glScissor((*scissor)[0], (*scissor)[1], (*scissor)[2], (*scissor)[3]);
    if (counted) Device.SetStatistics(*counted);
  }
};

FrameRenderer::FrameRenderer(Window& window) : _window(window) {
  window.RequireGraphics();
  _passes = std::make_unique<Passes>();
}

FrameRenderer::~FrameRenderer() = default;

FrameStatistics FrameRenderer::Draw(const FramePlan& plan, std::optional<Antialiasing> antialiasing, float scale,
                                    std::optional<Rect> part, PaintingPoint firstChange, bool stillWorld,
                                    std::span<const Rect> pieces) {
  GpuTimer& timer = _passes->Timer;
  if (FrameTimingHold::IsAnyHeld()) {
    timer.Begin();
  } else {
    timer.Pause();
  }
  const ScopeExit timed([&] { timer.End(); });
  if (scale != 1) {
    // Drawing larger smooths the edges already, and four samples of a picture that size would not fit in memory.
    return DrawWith(plan, scale > 1 ? Antialiasing::None : antialiasing.value_or(Antialiasing::Multisampling), scale,
                    {}, {}, false, {});
  }
  if (antialiasing || plan.Shots.empty() || !_passes->Device.IsSoftware()) {
    return DrawWith(plan, antialiasing.value_or(Antialiasing::Multisampling), 1, part, firstChange, stillWorld, pieces);
  }
  const auto start = std::chrono::steady_clock::now();
  const FrameStatistics statistics = DrawWith(plan, _governor.Choice(), 1, part, firstChange, stillWorld, pieces);
  // Only a frame that drew the world tells what its smoothing costs. One that changed the interface over a kept
  // picture of it is not waited for: the driver finishes it in its own time, and the frame loop rests meanwhile.
  if (_passes->DrewWorld) {
    Finish();
    _governor.Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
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
                                        std::optional<Rect> part, PaintingPoint firstChange, bool stillWorld,
                                        std::span<const Rect> pieces) {
  Passes& passes = *_passes;
  passes.DrewWorld = false;
  const bool toWindow = !_window.IsHeadless() && scale == 1;
  const bool keeps = toWindow && part.has_value();
  // A window that keeps its frames is drawn into in part; elsewhere the frame is drawn off screen and copied over.
  const bool offWindow = keeps && !_window.KeepsFrames();
  // Only the part that changed is drawn where the last frame is at hand alike.
  const bool inPart = keeps && passes.HeldIsCurrent && passes.HeldSmoothing == antialiasing;
  if (!toWindow) {
    passes.Screen.Require(passes.Device, {TargetSize(scale)});
  } else if (offWindow) {
    passes.Kept.Require(passes.Device, {_window.Size()});
    std::swap(passes.Screen, passes.Kept);
  } else {
    passes.Screen = RenderTarget::OfWindow(_window.Size());
  }

  auto overlay = std::ranges::find_if(plan.Shots, [](const Shot& shot) { return shot.OverInterface.has_value(); });
  const bool anyShot = !plan.Shots.empty();
  const bool offScreen =
      (overlay != plan.Shots.begin() && plan.PostProcess.IsAnyOn()) || (anyShot && antialiasing != Antialiasing::None);
  passes.Now = plan.DrawingTime;
  stillWorld = stillWorld && anyShot && overlay == plan.Shots.end() && toWindow;
  if (!stillWorld || passes.StillWorldSmoothing != antialiasing || passes.StillWorld.Size() != _window.Size()) {
    passes.StillWorldIsHeld = false;
  }
  const bool drawsWorld = anyShot && !passes.StillWorldIsHeld;
  // Into the bound target, where the part is drawn, or whole.
  const auto drawWorld = [&](std::optional<Rect> where) {
    if (!stillWorld) return passes.DrawShots({plan.Shots.begin(), overlay}, antialiasing, plan.PostProcess, plan.Time);
    if (!passes.StillWorldIsHeld) {
      const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
      glDisable(GL_SCISSOR_TEST);
      std::swap(passes.Screen, passes.StillWorld);
      passes.Screen.Require(passes.Device, {_window.Size()});
      passes.DrawShots(plan.Shots, antialiasing, plan.PostProcess, plan.Time);
      std::swap(passes.Screen, passes.StillWorld);
      if (scissored) glEnable(GL_SCISSOR_TEST);
      passes.StillWorldIsHeld = true;
      passes.StillWorldSmoothing = antialiasing;
    }
    passes.LastStillWorld = plan.DrawingTime;
    passes.StillWorld.CopyInto(passes.Screen,
                               where.value_or(Rect{0, 0, float(_window.Size().x), float(_window.Size().y)}));
  };

  // What lies beneath the change is kept while it stays as it is, and made once the change goes on for a second frame.
  passes.PartsInARow = inPart ? passes.PartsInARow + 1 : 0;
  if (!inPart ||
      (passes.BeneathUpTo && (firstChange < *passes.BeneathUpTo || passes.BeneathSmoothing != antialiasing))) {
    passes.BeneathUpTo.reset();
  }
  const bool anyBeneath = firstChange != PaintingPoint{} || (anyShot && overlay == plan.Shots.end());
  const bool usesBeneath =
      inPart && overlay == plan.Shots.end() && anyBeneath && (passes.BeneathUpTo || passes.PartsInARow >= 2);
  // The frame's programs are linked together, so that one making of the compiler's state serves them all.
  for (const InterfaceLayer& layer : plan.Interface) passes.Interface.Prepare(*layer.List);
  if (drawsWorld) {
    for (const Shot& shot : plan.Shots) passes.World.Prepare(shot);
  } else {
    passes.Device.ReleaseCompiler();
  }
  passes.ReleaseTargetsUnused(drawsWorld && antialiasing == Antialiasing::Multisampling, offScreen && drawsWorld,
                              plan.DrawingTime);
  passes.Device.ReleaseIdleTextures(plan.DrawingTime);

  const auto paintLayers = [&](PaintingPoint from, PaintingPoint to, std::optional<Rect> within = {}) {
    for (size_t layer = from.Layer; layer < plan.Interface.size() && layer <= to.Layer; ++layer) {
      passes.Interface.Draw(*plan.Interface[layer].List, _window.Size(), layer == from.Layer ? from.Index : 0,
                            layer == to.Layer ? to.Index : SIZE_MAX, within);
    }
  };
  const PaintingPoint end{plan.Interface.size(), 0};
  if (usesBeneath) {
    if (!passes.BeneathUpTo) {
      std::swap(passes.Screen, passes.Beneath);
      passes.Screen.Require(passes.Device, {_window.Size()});
      if (anyShot) {
        drawWorld(std::nullopt);
      } else {
        passes.Screen.Bind();
        Clear(Color::Black);
      }
      paintLayers({}, firstChange);
      std::swap(passes.Screen, passes.Beneath);
      passes.BeneathUpTo = firstChange;
      passes.BeneathSmoothing = antialiasing;
    }
    passes.LastBeneath = plan.DrawingTime;
    glEnable(GL_SCISSOR_TEST);
    // Piece by piece, so that what lies between them, which shows as it did, is neither copied nor painted.
    const std::span<const Rect> inPieces = pieces.empty() ? std::span(&*part, 1) : pieces;
    // Drawn rather than copied: on a software driver a copy between pictures first waits for the drawings under way,
    // where a drawing joins them, so that the whole change is drawn in one go on the driver's threads. All pieces are
    // copied in one draw, which sets up far less for the driver than one for each.
    glScissor(GLint(part->X), GLint(part->Y), GLsizei(part->Width), GLsizei(part->Height));
    passes.Post.Copy(passes.Beneath, passes.Screen, inPieces);
    for (const Rect& piece : inPieces) {
      glScissor(GLint(piece.X), GLint(piece.Y), GLsizei(piece.Width), GLsizei(piece.Height));
      paintLayers(*passes.BeneathUpTo, end, piece);
    }
  } else {
    if (inPart) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(GLint(part->X), GLint(part->Y), GLsizei(part->Width), GLsizei(part->Height));
    }
    if (overlay == plan.Shots.begin()) {
      passes.Screen.Bind();
      Clear(Color::Black);
    } else {
      drawWorld(inPart ? part : std::nullopt);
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
  }

  passes.Interface.EndFrame();
  glDisable(GL_SCISSOR_TEST);
  if (offWindow) {
    passes.Screen.ResolveInto(RenderTarget::OfWindow(_window.Size()));
    std::swap(passes.Screen, passes.Kept);
    passes.LastKept = plan.DrawingTime;
  }
  if (toWindow) {
    passes.HeldIsCurrent = keeps || _window.KeepsFrames();
    passes.HeldSmoothing = antialiasing;
  }
  passes.World.ReleaseUnusedMeshes();
  passes.Device.ReleaseUnusedTextures(plan.DrawingTime);
  passes.Device.ReleaseIdlePrograms(plan.DrawingTime);
  passes.Device.ReleaseCompiler();
  MemoryUse::Set(Holding::DriverPictures, passes.Screen.Bytes() + passes.Picture.Bytes() + passes.Multisampled.Bytes() +
                                              passes.Band.Bytes() + passes.Kept.Bytes() + passes.Beneath.Bytes() +
                                              passes.StillWorld.Bytes() + passes.Device.DepthBytes());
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
