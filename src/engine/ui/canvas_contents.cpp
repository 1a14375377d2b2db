#include "engine/ui/canvas_contents.h"

#include <algorithm>

#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace corvane::engine {
namespace {

constexpr float LeastVisibleAlpha = 1.0f / 255;
/// How far, in pixels, a glow or a line of text may reach out of its rectangle and still be drawn at a mask's edge.
constexpr float Overhang = 48;

Affine2D Combine(const Affine2D& parent, const RectTransform& rect) {
  Affine2D result = parent;
  result.Origin = parent.Apply(rect.LocalPosition());
  if (rect.LocalRotation() != NoRotation) {
    const glm::mat4 local = rect.LocalMatrix();
    result.AxisX = parent.Apply(local[0]) - parent.Origin;
    result.AxisY = parent.Apply(local[1]) - parent.Origin;
  } else {
    result.AxisX *= rect.LocalScale().x;
    result.AxisY *= rect.LocalScale().y;
  }
  return result;
}

void Emphasise(DrawState& state, const Emphasis& emphasis, const Rect& area) {
  state.Tint = state.Tint * emphasis.Tint;
  state.Effects.Grey = std::max(state.Effects.Grey, emphasis.Grey);
  if (emphasis.Shrink == 0 || area.IsEmpty()) return;
  const float scale = 1 - 2 * emphasis.Shrink / std::max(area.Width, area.Height);
  state.Transform.Origin = state.Transform.Apply(area.Center() * (1 - scale));
  state.Transform.AxisX *= scale;
  state.Transform.AxisY *= scale;
}

}  // namespace

void CanvasContents::Collect(Canvas& root) {
  if (std::exchange(_collected, true)) return;
  for (auto& [order, layer] : _layers) layer.Items.clear();
  _screen = Rect::FromMinMax(glm::vec2(0), glm::vec2(Window::ScreenSize()));
  Visit(root.GetRect(), {.Layer = &LayerOf(root.SortingOrder())});
  std::erase_if(_layers, [](const auto& entry) { return entry.second.Items.empty(); });
}

void CanvasContents::Paint(Canvas& root) {
  Collect(root);
  const bool all = !std::exchange(_painted, true);
  const std::set<int> changed = std::exchange(_changedLayers, {});
  const float density = Canvas::ScaleFactor();
  for (auto& [order, layer] : _layers) {
    if (!all && !changed.contains(order) && std::ranges::equal(layer.Items, layer.Painted, &CanvasItem::PaintsAs))
      continue;
    layer.List.Clear();
    for (const CanvasItem& item : layer.Items) {
      if (item.Picture) item.Picture->Draw(layer.List, item.State, density);
    }
    layer.Painted = layer.Items;
  }
}

CanvasLayer& CanvasContents::LayerOf(int order) {
  CanvasLayer& layer = _layers[order];
  layer.Order = order;
  return layer;
}

void CanvasContents::Visit(RectTransform& rect, Inherited inherited) {
  const RectTransform::Parts& parts = rect.GetParts();
  DrawState& state = inherited.State;
  state.Transform = Combine(state.Transform, rect);

  rect._hidden = parts.CanvasIsOff;
  if (const CanvasGroup* group = parts.Group.Get()) {
    state.Tint.A *= group->Alpha();
    inherited.TakesPointer = inherited.TakesPointer && group->BlocksRaycasts();
    const Rect box = state.Transform.BoxAround(rect.LocalRect());
    rect._hidden |= group->Alpha() < LeastVisibleAlpha || (!box.IsEmpty() && !box.Overlaps(_screen));
  }
  if (rect._hidden) return;

  if (const Canvas* canvas = parts.OwnCanvas.Get(); canvas && canvas->OverridesSorting()) {
    inherited.Layer = &LayerOf(canvas->SortingOrder());
    state.Clip.reset();
  }
  if (rect._emphasis != Emphasis{}) Emphasise(state, rect._emphasis, rect.LocalRect());
  AddItem(rect, inherited);
  if (const Mask* mask = parts.Clip.Get()) {
    state.Clip = state.Transform.BoxAround(mask->Opening()).Intersection(state.Clip.value_or(_screen));
  }
  for (const SceneObject* object : rect.Node().Children()) {
    RectTransform* child = RectTransform::Of(object);
    if (child && object->ActiveSelf()) Visit(*child, inherited);
  }
}

void CanvasContents::AddItem(RectTransform& rect, const Inherited& inherited) {
  const Ref<Graphic>& picture = rect._parts.Picture;
  const bool takesPointer =
      inherited.TakesPointer && (rect.CatchesPointer() || (picture && picture->IsRaycastTarget()));
  if (!picture && !takesPointer) return;
  const Rect opening = inherited.State.Clip.value_or(_screen);
  const Rect box = inherited.State.Transform.BoxAround(rect.LocalRect());
  if (opening.IsEmpty() || !box.Expanded(Overhang).Overlaps(opening)) return;
  inherited.Layer->Items.push_back({rect, picture, inherited.State, box.Intersection(opening), takesPointer});
}

}  // namespace corvane::engine
