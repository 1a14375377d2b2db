#include "engine/render/render_system.h"

#include <algorithm>
#include <stdexcept>

#include "core/log.h"
#include "core/time.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

// For a camera that sees no directional light; the directions are the camera's own.
constexpr Lighting::Directional DefaultLights[] = {
    {{0.5f, -0.66f, 0.56f}, Color::FromRgb(0xFFEBD2), 1.15f},
    {{-0.74f, -0.25f, -0.62f}, Color::FromRgb(0x7CC4FF), 0.9f},
};

template <class T, class Weight>
void KeepStrongest(std::vector<T>& lights, size_t count, Weight weight) {
  std::ranges::stable_sort(lights, std::greater(), weight);
  lights.resize(std::min(lights.size(), count));
}

Lighting GatherLighting(const Camera& camera, const CameraView& view) {
  Lighting lighting;
  for (const Atmosphere* atmosphere : Atmosphere::Enabled()) {
    if (camera.CullingMask.Has(atmosphere->Node().Layer())) lighting.Around = *atmosphere;
  }
  for (const Light* light : Light::Enabled()) {
    if (!camera.CullingMask.Has(light->Node().Layer())) continue;
    const Transform& place = light->GetTransform();
    if (light->Type == Light::Kind::Directional) {
      lighting.Directionals.push_back({place.Forward(), light->Tint, std::max(light->Intensity, 0.f)});
    } else if (light->Intensity > 0 && light->Range > 0 && view.Sees({place.Position(), glm::vec3(light->Range)})) {
      lighting.Points.push_back({place.Position(), light->Range, light->Tint, light->Intensity});
    }
  }
  if (lighting.Directionals.empty()) {
    for (Lighting::Directional light : DefaultLights) {
      light.Direction = glm::mat3(view.Right, view.Up, view.Forward) * light.Direction;
      lighting.Directionals.push_back(light);
    }
  }

  KeepStrongest(lighting.Directionals, Lighting::MaxDirectional, &Lighting::Directional::Intensity);
  KeepStrongest(lighting.Points, Lighting::MaxPoints, [&](const Lighting::Point& point) {
    return point.Intensity * point.Range / (point.Range + glm::distance(point.Position, view.Position));
  });
  return lighting;
}

void Compose(Shot& shot, const Camera& camera) {
  const CameraView view = camera.View();
  shot.Queue.Reset(view);
  shot.Lights = GatherLighting(camera, view);
  shot.Behind = camera.OverInterface ? Backdrop::None : camera.Behind;
  shot.Background = camera.Background;
  shot.OverInterface = camera.OverInterface;

  const ViewVolume volume(view);
  for (Renderer* renderer : Renderer::Enabled()) {
    if (!camera.CullingMask.Has(renderer->Node().Layer())) continue;
    const std::optional<Bounds> bounds = renderer->WorldBounds();
    if (bounds && !volume.Sees(*bounds)) continue;
    shot.Queue.Submitting(bounds);
    Log::Guard([&] { renderer->Submit(shot.Queue); });
  }
}

// A world behind a veil at least this opaque stands still in the window: its motion would show at a fifth of its
// contrast at most, and drawing it costs as much as all the rest of a frame.
constexpr float VeilingOpacity = 0.8f;

}  // namespace

CORVANE_SYSTEM(RenderSystem, RenderSystem::Order);

Bitmap RenderSystem::TakePicture(float scale) {
  // Here a missing driver reaches the caller; within a system's hook it would only be logged.
  GetFrameRenderer();
  _wantsPicture = true;
  _pictureScale = scale > 0 ? scale : 1;
  Engine::Current().Draw();
  if (!_picture) throw std::runtime_error("The picture could not be drawn.");
  return *std::exchange(_picture, std::nullopt);
}

const FramePlan& RenderSystem::Plan() {
  std::vector<Camera*> cameras = Camera::InDrawingOrder();
  // A camera with a backdrop hides all that was drawn before it.
  const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
    return !camera->OverInterface && camera->Behind != Backdrop::None;
  });
  if (cover != cameras.rend()) cameras.erase(cameras.begin(), std::next(cover).base());
  _plan.Shots.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) Compose(_plan.Shots[i], *cameras[i]);
  _plan.Interface = std::exchange(_submitted, {});
  _plan.PostProcess = PostProcessAt == PostProcessPosition::BeforeOpaques ? PostProcessSettings::Off() : PostProcess;
  _plan.Time = float(Time::UnscaledElapsed());
  return _plan;
}

FrameRenderer& RenderSystem::GetFrameRenderer() {
  if (!_frameRenderer) _frameRenderer = std::make_unique<FrameRenderer>(Engine::Current().GetWindow());
  return *_frameRenderer;
}

bool RenderSystem::IsVeiled(const FramePlan& plan, glm::ivec2 screen) {
  std::map<const DrawList*, Veil> veils;
  bool veiled = false;
  for (const InterfaceLayer& layer : plan.Interface) {
    Veil veil = _veils.contains(layer.List) ? _veils[layer.List] : Veil{};
    if (veil.Revision != layer.List->Revision() || veil.Screen != screen) {
      veil = {layer.List->Revision(), screen, VeilOpacity(*layer.List, screen)};
    }
    veiled = veiled || veil.Opacity >= VeilingOpacity;
    veils[layer.List] = veil;
  }
  _veils = std::move(veils);
  const bool overlaid =
      std::ranges::any_of(plan.Shots, [](const Shot& shot) { return shot.OverInterface.has_value(); });
  return veiled && !plan.Shots.empty() && !overlaid;
}

RenderSystem::FrameTiming RenderSystem::LatestFrameTiming() {
  constexpr double MillisecondsPerSecond = 1000;
  FrameTiming timing{.CpuMilliseconds = Engine::Current().FrameWorkSeconds() * MillisecondsPerSecond};
  if (_frameRenderer) timing.GpuMilliseconds = _frameRenderer->GpuMilliseconds().value_or(0);
  return timing;
}

void RenderSystem::Rehearse() {
  _isRehearsal = true;
  Engine::Current().Draw();
}

void RenderSystem::OnDraw() {
  const bool wantsPicture = std::exchange(_wantsPicture, false);
  const float scale = wantsPicture ? std::exchange(_pictureScale, 1.f) : 1.f;
  FramePlan& plan = _plan;
  Plan();
  if (std::exchange(_isRehearsal, false)) return;

  // The window keeps the last frame that it was given: one that would show the same is neither drawn nor presented,
  // and the frame loop may rest.
  Engine& engine = Engine::Current();
  Window& window = engine.GetWindow();
  // Behind a veil the world stands still as it was when the veil closed over it; a picture shows it as it is.
  const bool behindVeil = IsVeiled(plan, window.Size());
  const bool veiled = behindVeil && !wantsPicture && !engine.IsRedrawing();
  if (!veiled) {
    _stillBelow.reset();
  } else if (!_stillBelow) {
    _stillBelow = FingerprintBelowInterface(plan);
  }
  const uint64_t below = _stillBelow.value_or(FingerprintBelowInterface(plan));
  const uint64_t fingerprint = FingerprintOver(below, plan);
  const bool exposed = window.TakeExposed();
  const bool isNew = fingerprint != _shown || window.Size() != _shownSize;
  if (!isNew && !exposed && !wantsPicture && !engine.IsRedrawing()) {
    _hasRested = true;
    return;
  }
  if (isNew) engine.RequestFrame();
  // Only what the interface changed is drawn again, where the window holds the rest.
  std::optional<Rect> part;
  if (scale == 1) {
    part = _damage.Note(plan, window.Size(), below);
    if (wantsPicture || exposed || engine.IsRedrawing()) part.reset();
    if (part && part->Width <= 0 && part->Height <= 0) {
      _shown = fingerprint;
      _hasRested = true;
      return;
    }
  }

  // Across frames that were not drawn because nothing changed, the drawing clock moves by one frame.
  const float gap = std::max(plan.Time - _lastDrawnAt, 0.f);
  _drawingTime += std::exchange(_hasRested, false) ? std::min(gap, 1.f / float(Engine::DefaultFrameRate)) : gap;
  _lastDrawnAt = plan.Time;
  plan.DrawingTime = _drawingTime;

  // A picture must not depend on how fast the machine is. Behind a veil the edges of the world show at a fifth of their
  // contrast at most, and smoothing them would hold the largest pictures of all for nothing.
  std::optional<Antialiasing> smoothing = wantsPicture ? std::optional(Antialiasing::Multisampling) : std::nullopt;
  if (behindVeil) smoothing = Antialiasing::None;
  _statistics = GetFrameRenderer().Draw(plan, smoothing, scale, part, _damage.FirstChange(), veiled, _damage.Pieces());
  if (wantsPicture) _picture = _frameRenderer->ReadPicture();
  // A picture of another size was drawn off screen, and the window holds nothing new.
  if (scale == 1) {
    window.Present();
    _shown = fingerprint;
    _shownSize = window.Size();
  }
}

}  // namespace corvane::engine
