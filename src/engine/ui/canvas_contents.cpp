/*
 * Turns a canvas's tree into flat lists of items, one for each sorting order, and paints those
 * lists. Collect walks the tree, in separate parts for the canvases that sort on their own, so
 * that a change in one part need not walk the others. Gather then rebuilds the layers that the
 * walked parts belong to. Paint calls Collect first and redraws only layers that were marked for
 * repainting or whose items now paint differently. Invalidate discards everything; InvalidatePart
 * only marks a part for the next Collect.
 */
#include "engine/ui/canvas_contents.h"

#include <algorithm>

#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace corvane::engine {
namespace {

// One step of an 8-bit channel; a group fainter than this is hidden.
constexpr float LeastVisibleAlpha = 1.0f / 255;
/// How far, in pixels, a glow or a line of text may reach out of its rectangle and still be drawn at a mask's edge.
constexpr float Overhang = 48;

// Without rotation, scaling the parent's axes is enough and the matrix is not needed. With it, the
// parent's origin is subtracted because Apply adds it, and an axis is a direction, not a point.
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

// Shrink is how far each end of the longer side moves in: 5 on an area of 200 by 50 gives a scale
// of 0.95, so 190 by 47.5. Greys do not add up; the strongest counts.
void Emphasise(DrawState& state, const Emphasis& emphasis, const Rect& area) {
  state.Tint = state.Tint * emphasis.Tint;
  state.Effects.Grey = std::max(state.Effects.Grey, emphasis.Grey);
  if (emphasis.Shrink == 0 || area.IsEmpty()) return;
  const float scale = 1 - 2 * emphasis.Shrink / std::max(area.Width, area.Height);
  // Moving the origin keeps the area's centre in place. It must come before the axes are scaled,
  // since Apply uses them.
  state.Transform.Origin = state.Transform.Apply(area.Center() * (1 - scale));
  state.Transform.AxisX *= scale;
  state.Transform.AxisY *= scale;
}

}  // namespace

/// The walk of a root canvas or of a canvas within it that sorts on its own.
struct CanvasContents::Part {
  Ref<RectTransform> Entry;
  /// What the walk starts from: what the object above hands down.
  DrawState State;
  bool TakesPointer = true;
  /// The layer that its items go to.
  int Order = 0;
  // In drawing order, without the items of the parts within.
  std::vector<CanvasItem> Items;
  /// The parts within, each after the number of this part's items that come before it.
  std::vector<std::pair<std::size_t, std::unique_ptr<Part>>> Nested;
  /// While the part is walked: the parts that were within it, for the walk to take back those it finds unchanged.
  std::vector<std::pair<std::size_t, std::unique_ptr<Part>>> Earlier;

  // Items are stored with their final state, so they can be reused only if the walk would start
  // from exactly the same one.
  bool StartsAs(const DrawState& state, bool takesPointer) const {
    const Affine2D &a = State.Transform, &b = state.Transform;
    return TakesPointer == takesPointer && a.AxisX == b.AxisX && a.AxisY == b.AxisY && a.Origin == b.Origin &&
           State.Tint == state.Tint && State.Clip == state.Clip && State.Effects == state.Effects;
  }
};

CanvasContents::CanvasContents() = default;
CanvasContents::~CanvasContents() = default;

void CanvasContents::Invalidate() {
  _root.reset();
  _collected = _painted = false;
}

// `rect` has to be the entry of a part, or the mark has no effect. Marks for the same rectangle
// merge, and a request to repaint outlasts later marks without one.
void CanvasContents::InvalidatePart(const RectTransform& rect, bool repaint) {
  _collected = false;
  const auto known = std::ranges::find(_marks, &rect, &std::pair<const RectTransform*, bool>::first);
  if (known == _marks.end())
    _marks.emplace_back(&rect, repaint);
  else
    known->second |= repaint;
}

std::optional<bool> CanvasContents::TakeMark(const RectTransform& rect) {
  const auto known = std::ranges::find(_marks, &rect, &std::pair<const RectTransform*, bool>::first);
  if (known == _marks.end()) return std::nullopt;
  const bool repaint = known->second;
  _marks.erase(known);
  return repaint;
}

void CanvasContents::Collect(Canvas& root) {
  // Further calls cost nothing until something is invalidated.
  if (std::exchange(_collected, true)) return;
  const Rect screen = Rect::FromMinMax(glm::vec2(0), glm::vec2(Window::ScreenSize()));
  const bool resized = std::exchange(_screen, screen) != screen;
  const bool whole = resized || !_root || _root->Entry != &root.GetRect() || _root->Order != root.SortingOrder();
  if (whole) {
    // Every old layer counts as walked, so that one the new walk puts nothing in is emptied and
    // erased below.
    for (const auto& [order, layer] : _layers) _walked.insert(order);
    _root = std::make_unique<Part>();
    _root->Entry = root.GetRect();
    _root->Order = root.SortingOrder();
    _painted = false;
    Walk(*_root);
  } else {
    Refresh(*_root);
  }
  _marks.clear();
  if (_walked.empty()) return;
  // Creates the layers that are new, which Gather relies on when it looks them up with at().
  for (const int order : _walked) {
    CanvasLayer& layer = _layers[order];
    layer.Order = order;
    layer.Items.clear();
  }
  Gather(*_root);
  // Adds up over several collections, until the next Paint takes it. The merge leaves duplicates
  // behind, hence the clear.
  _compared.merge(_walked);
  _walked.clear();
  std::erase_if(_layers, [](const auto& entry) { return entry.second.Items.empty(); });
}

void CanvasContents::Paint(Canvas& root) {
  Collect(root);
  // True for the first painting after Invalidate or a whole walk; then each layer is drawn from
  // nothing.
  const bool all = !std::exchange(_painted, true);
  const std::set<int> changed = std::exchange(_changedLayers, {});
  const std::set<int> compared = std::exchange(_compared, {});
  // Nothing was collected since the last painting: it stands, and no layer has come to rest by it.
  if (!all && changed.empty() && compared.empty()) return;
  const float density = Canvas::ScaleFactor();
  for (auto& [order, layer] : _layers) {
    // A layer marked for repainting is redrawn without comparing, as its items may look equal
    // although a picture's content has changed.
    if (!all && !changed.contains(order) &&
        (!compared.contains(order) || std::ranges::equal(layer.Items, layer.Painted, &CanvasItem::PaintsAs))) {
      // A layer that has come to rest lets go of its places.
      if (std::exchange(layer.Busy, false)) {
        layer.List.KeepPlaces(false);
        std::vector<uint32_t>().swap(layer.Starts);
      }
      continue;
    }
    const bool kept = !all && layer.List.KeepsPlaces() && PaintKept(layer, density);
    if (!kept) {
      // The first redrawing only starts recording places; the next one can then go through
      // PaintKept.
      if (std::exchange(layer.Busy, true)) layer.List.KeepPlaces(true);
      DrawList& list = layer.List;
      list.Clear();
      layer.Starts.clear();
      for (const CanvasItem& item : layer.Items) {
        // The start of each item's meshes, and at last the end of them all: three items give four
        // entries.
        if (list.KeepsPlaces()) layer.Starts.push_back(list.MeshCount());
        if (item.Picture) item.Picture->Draw(list, item.State, density);
      }
      if (list.KeepsPlaces()) layer.Starts.push_back(list.MeshCount());
    }
    layer.Painted = layer.Items;
  }
}

// Keeps the leading items that are the same as last time, moving their meshes to the new state,
// and redraws from the first that differs or cannot be shifted. If the seventh of ten items is
// new, six are kept. On false the caller clears the list and draws everything.
bool CanvasContents::PaintKept(CanvasLayer& layer, float density) {
  DrawList& list = layer.List;
  if (layer.Starts.size() != layer.Painted.size() + 1) return false;
  const std::size_t common = std::min(layer.Items.size(), layer.Painted.size());
  std::size_t kept = 0;
  for (; kept < common; ++kept) {
    const CanvasItem& item = layer.Items[kept];
    const CanvasItem& was = layer.Painted[kept];
    if (item.Owner != was.Owner || item.Picture != was.Picture) break;
    if (item.Picture && !item.Picture->Shift(list, layer.Starts[kept], layer.Starts[kept + 1], item.State, density))
      break;
  }
  if (!list.Rewind(layer.Starts[kept])) return false;
  // Entry `kept` stays, being both the end of the last kept item and the start of the next. Each
  // item drawn then adds its own end.
  layer.Starts.resize(kept + 1);
  for (std::size_t index = kept; index < layer.Items.size(); ++index) {
    const CanvasItem& item = layer.Items[index];
    if (item.Picture) item.Picture->Draw(list, item.State, density);
    layer.Starts.push_back(list.MeshCount());
  }
  return true;
}

// Walks a part that is marked or has lost the object of a part directly within it; otherwise it
// looks for such parts further down.
void CanvasContents::Refresh(Part& part) {
  const bool lost = std::ranges::any_of(part.Nested, [](const auto& nested) { return !nested.second->Entry; });
  const RectTransform* entry = part.Entry.Get();
  if (lost || std::ranges::find(_marks, entry, &std::pair<const RectTransform*, bool>::first) != _marks.end())
    return Walk(part);
  for (auto& [at, nested] : part.Nested) Refresh(*nested);
}

void CanvasContents::Walk(Part& part) {
  RectTransform& entry = *part.Entry;
  if (TakeMark(entry).value_or(false)) _changedLayers.insert(part.Order);
  _walked.insert(part.Order);
  // Enter moves the parts it finds again out of Earlier, leaving null behind. What is still there
  // after the visit has gone from the tree, so its layers have to be rebuilt without it.
  part.Earlier = std::exchange(part.Nested, {});
  part.Items.clear();
  Visit(entry, {.State = part.State, .Into = &part, .TakesPointer = part.TakesPointer});
  for (const auto& [at, left] : part.Earlier) {
    if (left) Forget(*left);
  }
  part.Earlier.clear();
}

void CanvasContents::Enter(RectTransform& rect, const Inherited& inherited) {
  Part& into = *inherited.Into;
  const auto earlier = std::ranges::find_if(
      into.Earlier, [&](const auto& nested) { return nested.second && nested.second->Entry == &rect; });
  std::unique_ptr<Part> part = earlier != into.Earlier.end() ? std::move(earlier->second) : std::make_unique<Part>();
  const int order = rect.GetParts().OwnCanvas->SortingOrder();
  const auto mark = std::ranges::find(_marks, &rect, &std::pair<const RectTransform*, bool>::first);
  const bool marked = mark != _marks.end();
  // An unmarked part with the same order and the same start is taken back with its items, without
  // a walk.
  if (!part->Entry || marked || part->Order != order || !part->StartsAs(inherited.State, inherited.TakesPointer)) {
    if (part->Entry) {
      // The order may have changed, so the old layer must be rebuilt too; Walk sees to the new
      // one.
      _walked.insert(part->Order);
      if (marked && mark->second) _changedLayers.insert(part->Order);
    }
    part->Entry = rect;
    part->State = inherited.State;
    part->TakesPointer = inherited.TakesPointer;
    part->Order = order;
    Walk(*part);
  }
  // The count of items so far fixes the part's place among them for Gather.
  into.Nested.emplace_back(into.Items.size(), std::move(part));
}

void CanvasContents::Forget(const Part& part) {
  _walked.insert(part.Order);
  for (const auto& [at, nested] : part.Nested) Forget(*nested);
}

// Goes through every part, since a layer being rebuilt has been emptied and also needs the items
// of parts that were not walked. With items a, b, c and a part of the same order after the first,
// the layer gets a, the part's items, b, c. A part of another order goes to its own layer.
void CanvasContents::Gather(const Part& part) {
  std::vector<CanvasItem>* items = _walked.contains(part.Order) ? &_layers.at(part.Order).Items : nullptr;
  std::size_t from = 0;
  for (const auto& [at, nested] : part.Nested) {
    if (items) items->insert(items->end(), part.Items.begin() + long(from), part.Items.begin() + long(at));
    from = at;
    Gather(*nested);
  }
  if (items) items->insert(items->end(), part.Items.begin() + long(from), part.Items.end());
}

// `inherited` is a copy, so what a rectangle changes reaches its children but not its siblings.
void CanvasContents::Visit(RectTransform& rect, Inherited inherited) {
  const RectTransform::Parts& parts = rect.GetParts();
  DrawState& state = inherited.State;
  state.Transform = Combine(state.Transform, rect);

  rect._hidden = parts.CanvasIsOff;
  if (const CanvasGroup* group = parts.Group.Get()) {
    state.Tint.A *= group->Alpha();
    inherited.TakesPointer = inherited.TakesPointer && group->BlocksRaycasts();
    // A group off the screen is dropped with all its children, even those reaching out of its
    // rectangle. An empty box proves nothing about them and does not hide it.
    const Rect box = state.Transform.BoxAround(rect.LocalRect());
    rect._hidden |= group->Alpha() < LeastVisibleAlpha || (!box.IsEmpty() && !box.Overlaps(_screen));
  }
  if (rect._hidden) return;

  // Only the walk of its own part visits a canvas that sorts on its own.
  if (const Canvas* canvas = parts.OwnCanvas.Get(); canvas && canvas->OverridesSorting()) state.Clip.reset();
  if (rect._emphasis != Emphasis{}) Emphasise(state, rect._emphasis, rect.LocalRect());
  // Added before the children, which so come in front, and before the mask below takes effect, so
  // a mask does not clip its own picture.
  AddItem(rect, inherited);
  if (const Mask* mask = parts.Clip.Get()) {
    // Cut with the clip from above, so a mask within a mask can only narrow the opening.
    state.Clip = state.Transform.BoxAround(mask->Opening()).Intersection(state.Clip.value_or(_screen));
  }
  for (const SceneObject* object : rect.Node().Children()) {
    RectTransform* child = RectTransform::Of(object);
    if (!child || !object->ActiveSelf()) continue;
    const Canvas* canvas = child->GetParts().OwnCanvas.Get();
    if (canvas && canvas->OverridesSorting())
      Enter(*child, inherited);
    else
      Visit(*child, inherited);
  }
}

void CanvasContents::AddItem(RectTransform& rect, const Inherited& inherited) {
  const Ref<Graphic>& picture = rect._parts.Picture;
  const bool takesPointer =
      inherited.TakesPointer && (rect.CatchesPointer() || (picture && picture->IsRaycastTarget()));
  // A rectangle without a picture is still listed if it catches the pointer.
  if (!picture && !takesPointer) return;
  const Rect opening = inherited.State.Clip.value_or(_screen);
  const Rect box = inherited.State.Transform.BoxAround(rect.LocalRect());
  // A box 30 pixels outside the opening is kept for what may reach in, though the area stored with
  // the item is cut to the opening.
  if (opening.IsEmpty() || !box.Expanded(Overhang).Overlaps(opening)) return;
  inherited.Into->Items.push_back({rect, picture, inherited.State, box.Intersection(opening), takesPointer});
}

}  // namespace corvane::engine
