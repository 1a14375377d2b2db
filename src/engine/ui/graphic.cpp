/*
 * Keeps a graphic's meshes and puts them into a draw list with its place and colours. Draw
 * rebuilds the meshes when they are stale or the size or density changed, lets the effects act and
 * adds the result; Shift tries to move what an earlier Draw left in the list and returns false
 * when a full Draw is needed. Both take their state from Placed, so a moved graphic lands on the
 * same pixels as a painted one. Colour and fade changes mark the picture dirty but leave the
 * meshes.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

/// Moves an upright graphic by less than a pixel, so that its lines and letters are crisp.
void SnapToPixels(Affine2D& transform, glm::vec2 corner) {
  // A turned or skewed graphic has no edges along the pixels to line up.
  if (transform.AxisX.y != 0 || transform.AxisY.x != 0) return;
  const glm::vec2 onScreen = transform.Apply(corner);
  // A corner that lands at 10.3 moves by -0.3, to 10.
  transform.Origin += glm::round(onScreen) - onScreen;
}

}  // namespace

void Graphic::Describe(Fields<Graphic>& f) {
  f.Property("color", &Graphic::GetColor, &Graphic::SetColor);
  f("material", &Graphic::_material);
  f("raycastTarget", &Graphic::_raycastTarget);
  f.Operation("SetColor", &Graphic::SetColor);
  f.Operation("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::SetColor(Color color) {
  if (std::exchange(_color, color) == color) return;
  // Comes before the marking, so that a graphic with its colour in its vertices can make its mesh
  // stale for the same painting.
  OnColorChanged();
  GetRect().SetVisualDirty();
}

// The target is remembered even while the fade runs, so that CrossFadeAlpha and OnDisable can
// build on where the colour is heading. Without time, or on an inactive graphic, the colour jumps
// there at once.
void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale) {
  _fading.Stop();
  _fadeTarget = target;
  if (seconds > 0 && IsActiveAndEnabled())
    _fading = StartRoutine(Fade(target, seconds, ignoreTimeScale));
  else
    SetVisual(_fade, target);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  // Starts from the target and not the present colour: an alpha fade begun halfway through a fade
  // to red still ends in red.
  CrossFadeColor(_fadeTarget.WithAlpha(alpha), seconds, ignoreTimeScale);
}

Routine Graphic::Fade(Color target, float seconds, bool ignoreTimeScale) {
  // Begins at the colour reached so far, so a fade that replaces another does not jump.
  const Color start = _fade;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    elapsed += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    SetVisual(_fade, Lerp(start, target, elapsed / seconds));
  }
}

void Graphic::OnDisable() {
  // Finishes a running fade at once, so the graphic does not come back stuck halfway.
  CrossFadeColor(_fadeTarget, 0);
  UiComponent::OnDisable();
}

void Graphic::SetMeshDirty() {
  _meshIsStale = true;
  GetRect().SetVisualDirty();
}

void Graphic::ReleaseMesh() {
  // Assigning an empty list would keep the room of the meshes that were there.
  std::vector<Mesh2D>().swap(_meshes);
  _meshIsStale = true;
}

void ReleaseMeshes(const SceneObject& tree) {
  for (const Ref<Graphic>& graphic : tree.GetComponentsInChildren<Graphic>(Inactive::Include)) graphic->ReleaseMesh();
}

bool Graphic::SplitsPixelsAlike(Axis axis, float from, float to) const {
  if (!_drawnAt || !_effects.empty() || _drawnAt->AxisX.y != 0 || _drawnAt->AxisY.x != 0) return false;
  // Pixel centres lie half a pixel past whole pixels; an edge on a centre may or may not take it.
  const auto pastCentre = [&](float at) {
    const glm::vec2 onScreen = _drawnAt->Apply(axis == Horizontal ? glm::vec2(at, 0) : glm::vec2(0, at));
    return onScreen[axis] - 0.5f;
  };
  const float a = pastCentre(from), b = pastCentre(to);
  // Edges that land at 10.2 and 10.4 give 9.7 and 9.9, on the same side of the centres, so the
  // answer is true; 10.4 and 10.6 give 9.9 and 10.1, with a centre between them. A whole number
  // means an edge right on a centre, which counts as different.
  return std::floor(a) == std::floor(b) && a != std::floor(a) && b != std::floor(b);
}

float Graphic::PixelsPerUnit() const {
  return Canvas::ScaleFactor();
}

void Graphic::Rebuild() {
  // Cleared before the building, so that a graphic marking itself stale in BuildMesh is built
  // again next time.
  _meshIsStale = false;
  _meshes.clear();
  BuildMesh(_meshes);
  // The effects are looked up only here, so one that is added or switched takes part, or stops,
  // only once the mesh is rebuilt.
  _effects = Node().GetComponents<GraphicEffect>();
  std::erase_if(_effects, [](const Ref<GraphicEffect>& effect) { return !effect->IsEnabled(); });
  for (const Ref<GraphicEffect>& effect : _effects) {
    for (Mesh2D& mesh : _meshes) effect->ModifyMesh(mesh);
  }
}

void Graphic::Draw(DrawList& list, DrawState state, float pixelsPerUnit) {
  // A wholly transparent graphic returns before any mesh is built.
  if (_color.A * _fade.A <= 0) return;
  const Rect rect = GetRect().LocalRect();
  if (_meshIsStale || rect != _builtRect || pixelsPerUnit != _builtDensity) {
    _builtRect = rect;
    _builtDensity = pixelsPerUnit;
    Rebuild();
  }
  state = Placed(state, rect);
  _drawnAt = state.Transform;
  for (const Ref<GraphicEffect>& effect : _effects) {
    // An effect may have been destroyed since the last rebuild. Each one gets the state as those
    // before it left it, and the meshes below are added with the final one.
    if (effect) effect->BeforeDraw(list, _meshes, state);
  }
  for (const Mesh2D& mesh : _meshes) list.Add(mesh, state);
}

bool Graphic::Shift(DrawList& list, uint32_t first, uint32_t last, DrawState state, float pixelsPerUnit) {
  // With nothing to paint, the list is right only if it holds no meshes of this graphic.
  if (_color.A * _fade.A <= 0) return first == last;
  // The meshes are those of the last painting, each of which the list took, and nothing draws beside them.
  const Rect rect = GetRect().LocalRect();
  // With three meshes of which one is empty, the range must hold exactly two; any other count
  // means that it does not match these meshes.
  if (_meshIsStale || rect != _builtRect || pixelsPerUnit != _builtDensity || !_effects.empty() ||
      std::ptrdiff_t(last - first) !=
          std::ranges::count_if(_meshes, [](const Mesh2D& mesh) { return !mesh.IsEmpty(); }))
    return false;
  state = Placed(state, rect);
  if (!list.Shift(first, last, _meshes, state)) return false;
  // Kept in step with the list, as SplitsPixelsAlike judges edges by where the graphic last stood.
  _drawnAt = state.Transform;
  return true;
}

DrawState Graphic::Placed(DrawState state, const Rect& rect) const {
  SnapToPixels(state.Transform, rect.Min());
  state.Tint = state.Tint * MeshTint() * _fade * _material.Tint;
  state.Effects.Additive = _material.Additive;
  // Set only when the material asks for it, so that grey handed down in `state` otherwise stays.
  if (_material.Grey) state.Effects.Grey = 1;
  return state;
}

}  // namespace corvane::engine
