#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>
#include <utility>

#include "engine/render/texture.h"

namespace corvane::engine {
namespace {

// Beyond this share of the screen, drawing the part costs about as much as drawing the whole.
constexpr float MostPartShare = 0.6f;
// A hidden rectangle smaller than this share of the part is not worth drawing the rest in pieces for, and each piece
// is drawn on its own, so there are at most this many.
constexpr float LeastHiddenShare = 0.05f;
constexpr size_t MostPieces = 8;

/// Grows to take in points.
struct Bounds2D {
  glm::vec2 Min{INFINITY};
  glm::vec2 Max{-INFINITY};

  void Add(glm::vec2 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
  }
  void Add(const Bounds2D& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
  }
  bool IsEmpty() const { return Min.x > Max.x; }
};

Bounds2D AllOf(std::span<const DrawList::Vertex> vertices) {
  Bounds2D bounds;
  for (const DrawList::Vertex& vertex : vertices) bounds.Add(vertex.Position);
  return bounds;
}

/// Whether a corner asks anything of its batch's effects. One that asks nothing is painted alike in a batch with
/// effects and in one without, as the meshes beside a shine that has just ended are.
bool UsesEffects(const DrawList::Vertex& vertex) {
  return vertex.Grey != 0 || vertex.ShineBrightness != 0 || vertex.Dissolve != 0 || vertex.Edge != Color32{0, 0, 0, 0};
}

/// For each triangle of a layer, what it is painted with: the texture that it reads, if any, and whether its batch's
/// effects reach it.
std::vector<std::pair<uintptr_t, uintptr_t>> PaintOfTriangles(std::span<const uintptr_t> batches,
                                                              std::span<const DrawList::Vertex> vertices,
                                                              std::span<const uint32_t> indices) {
  std::vector<std::pair<uintptr_t, uintptr_t>> paint(indices.size() / 3);
  for (size_t at = 0; at + 4 <= batches.size();) {
    const uintptr_t first = batches[at], count = batches[at + 1], effects = batches[at + 2], textures = batches[at + 3];
    for (size_t triangle = first / 3; triangle < (first + count) / 3 && triangle < paint.size(); ++triangle) {
      const uint32_t* corners = &indices[3 * triangle];
      const uint8_t slot = vertices[corners[0]].Slot;
      const bool reached = effects && std::ranges::any_of(std::span(corners, 3), [&](uint32_t corner) {
                             return UsesEffects(vertices[corner]);
                           });
      paint[triangle] = {reached, slot > 0 && slot <= textures ? batches[at + 3 + slot] : 0};
    }
    at += 4 + textures;
  }
  return paint;
}

/// Alike but for the place of their texture in the batch, which the batches say more of.
bool SameButSlot(DrawList::Vertex a, const DrawList::Vertex& b) {
  a.Slot = b.Slot;
  return a == b;
}

void BatchesOf(const DrawList& list, std::vector<uintptr_t>& batches) {
  batches.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    batches.push_back(batch.FirstIndex);
    batches.push_back(batch.IndexCount);
    batches.push_back(batch.HasEffects);
    batches.push_back(batch.Textures.size());
    for (const TexturePtr& texture : batch.Textures) batches.push_back(reinterpret_cast<uintptr_t>(texture.get()));
  }
}

float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// Whether the outline, in order, turns one way only.
bool IsConvex(std::span<const glm::vec2> outline) {
  float turn = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
    const float here = Cross(b - a, c - b);
    if (here * turn < 0) return false;
    if (here != 0) turn = here;
  }
  return true;
}

bool Contains(std::span<const glm::vec2> convex, glm::vec2 point) {
  float side = 0;
  for (size_t i = 0; i < convex.size(); ++i) {
    const float here = Cross(convex[(i + 1) % convex.size()] - convex[i], point - convex[i]);
    if (here * side < 0) return false;
    if (here != 0) side = here;
  }
  return true;
}

/// The triangles from `first` on that turn about one corner, each beginning where the one before ended: the end of
/// that run.
size_t FanEnd(std::span<const uint32_t> indices, size_t first) {
  size_t end = first + 3;
  while (end + 2 < indices.size() && indices[end] == indices[first] && indices[end + 1] == indices[end - 1]) end += 3;
  return end;
}

/// Of a fan that covers a convex outline once round its middle, wholly opaque, plain and without effects, so that it
/// hides all beneath it: the largest rectangle that it covers, grown about its middle from its outline's bounds. An
/// empty one for a fan of any other kind.
Rect HiddenBy(std::span<const DrawList::Vertex> vertices, std::span<const uint32_t> indices, size_t first, size_t end) {
  const auto hides = [](const DrawList::Vertex& vertex) {
    return vertex.Tint.A == 255 && vertex.Slot == 0 && !UsesEffects(vertex);
  };
  if (!std::ranges::all_of(indices.subspan(first, end - first),
                           [&](uint32_t index) { return hides(vertices[index]); })) {
    return {};
  }
  const glm::vec2 hub = vertices[indices[first]].Position;
  std::vector<glm::vec2> outline;
  float turn = 0, sweep = 0;
  for (size_t i = first; i < end; i += 3) {
    const glm::vec2 a = vertices[indices[i + 1]].Position, b = vertices[indices[i + 2]].Position;
    const float angle = std::atan2(Cross(a - hub, b - hub), glm::dot(a - hub, b - hub));
    if (angle == 0 || angle * turn < 0) return {};
    turn = angle;
    sweep += std::abs(angle);
    outline.push_back(a);
  }
  const bool closed = vertices[indices[end - 1]].Position == outline.front();
  if (!closed || std::abs(sweep - 2 * float(M_PI)) > 1e-3f || !IsConvex(outline) || !Contains(outline, hub)) return {};

  Bounds2D bounds;
  for (const glm::vec2 point : outline) bounds.Add(point);
  const auto fits = [&](float scale) {
    const glm::vec2 min = hub + (bounds.Min - hub) * scale, max = hub + (bounds.Max - hub) * scale;
    const glm::vec2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    return std::ranges::all_of(corners, [&](glm::vec2 corner) { return Contains(outline, corner); });
  };
  float fitting = 0, failing = 1;
  if (fits(1)) fitting = 1;
  for (int step = 0; step < 12 && fitting < failing; ++step) {
    const float scale = (fitting + failing) / 2;
    (fits(scale) ? fitting : failing) = scale;
  }
  // Whole pixels whose middles lie within, with one to spare each way for what the edges' smoothing spreads.
  const glm::vec2 min = glm::ceil(hub + (bounds.Min - hub) * fitting) + 1.f;
  const glm::vec2 max = glm::floor(hub + (bounds.Max - hub) * fitting) - 1.f;
  if (min.x >= max.x || min.y >= max.y) return {};
  return Rect::FromMinMax(min, max);
}

}  // namespace

float VeilOpacity(const DrawList& list, glm::ivec2 screen) {
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices();
  const auto isPlain = [](const DrawList::Vertex& vertex) {
    return vertex.Slot == 0 && vertex.Dissolve == 0 && vertex.Edge.A == 0;
  };
  // Within the outermost pixels, which an edge's ramp smooths.
  const glm::vec2 far = glm::vec2(screen) - 1.f;
  const glm::vec2 corners[] = {{1, 1}, {far.x, 1}, {1, far.y}, far};
  float most = 0;
  // One for all the fans, which a layer holds by the hundred: this runs for every layer that changed, each frame.
  std::vector<glm::vec2> outline;
  // A filled shape is a fan of triangles around its middle: consecutive triangles that share their first corner, each
  // beginning where the one before ended.
  for (size_t start = 0; start + 2 < indices.size();) {
    const uint32_t hub = indices[start];
    outline.assign(1, vertices[indices[start + 1]].Position);
    uint8_t least = 255;
    bool plain = isPlain(vertices[hub]);
    size_t end = start;
    for (; end + 2 < indices.size() && indices[end] == hub && (end == start || indices[end + 1] == indices[end - 1]);
         end += 3) {
      for (size_t corner = end; corner < end + 3; ++corner) {
        const DrawList::Vertex& vertex = vertices[indices[corner]];
        plain = plain && isPlain(vertex);
        least = std::min(least, vertex.Tint.A);
      }
      outline.push_back(vertices[indices[end + 2]].Position);
    }
    start = std::max(end, start + 3);
    if (!plain || outline.size() < 4 || float(least) / 255 <= most) continue;
    if (glm::distance(outline.front(), outline.back()) < 1e-3f) outline.pop_back();
    if (!IsConvex(outline)) continue;
    if (std::ranges::all_of(corners, [&](glm::vec2 corner) { return Contains(outline, corner); })) {
      most = float(least) / 255;
    }
  }
  return most;
}

void DamageTracker::Copy(const InterfaceLayer& layer, Layer& into) {
  const DrawList& list = *layer.List;
  into.List = layer.List;
  into.Revision = list.Revision();
  into.Order = layer.Order;
  into.Vertices.assign(list.Vertices().begin(), list.Vertices().end());
  into.Indices.assign(list.Indices().begin(), list.Indices().end());
  BatchesOf(list, into.Batches);
}

std::optional<Rect> DamageTracker::Between(const Layer& before, const DrawList& list,
                                           std::span<const uintptr_t> batches, size_t& firstIndex, size_t& endIndex) {
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices();
  Bounds2D damage;
  firstIndex = 0;
  endIndex = indices.size();
  if (before.Vertices.size() != vertices.size() || !std::ranges::equal(before.Indices, indices)) {
    // Another shape altogether: wherever either of them lies.
    damage.Add(AllOf(before.Vertices));
    damage.Add(AllOf(vertices));
  } else {
    // The same triangles, some of whose corners have moved or changed colour, or that are painted with other textures
    // or effects: each of those, before and now. A triangle whose corners are alike paints alike in whichever batch it
    // falls, so long as it reads the same texture and its batch's effects reach it as before: when a shine ends and
    // the batches re-form around it, only the shining mesh is painted otherwise.
    std::vector<bool> changed(vertices.size());
    bool slotsMoved = false;
    for (size_t i = 0; i < changed.size(); ++i) {
      changed[i] = !SameButSlot(before.Vertices[i], vertices[i]);
      slotsMoved = slotsMoved || before.Vertices[i].Slot != vertices[i].Slot;
    }
    std::vector<std::pair<uintptr_t, uintptr_t>> paintBefore, paintNow;
    if (slotsMoved || !std::ranges::equal(before.Batches, batches)) {
      paintBefore = PaintOfTriangles(before.Batches, before.Vertices, before.Indices);
      paintNow = PaintOfTriangles(batches, vertices, indices);
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const uint32_t* corners = &indices[i];
      const bool repainted = !paintNow.empty() && paintBefore[i / 3] != paintNow[i / 3];
      if (!repainted && !changed[corners[0]] && !changed[corners[1]] && !changed[corners[2]]) continue;
      if (damage.IsEmpty()) firstIndex = i;
      endIndex = i + 3;
      for (int corner = 0; corner < 3; ++corner) {
        damage.Add(before.Vertices[corners[corner]].Position);
        damage.Add(vertices[corners[corner]].Position);
      }
    }
  }
  if (damage.IsEmpty()) return Rect{};
  return Rect::FromMinMax(damage.Min, damage.Max);
}

std::optional<Rect> DamageTracker::Note(const FramePlan& plan, glm::ivec2 screen, uint64_t below) {
  const bool sameFrame = _below == below && _screen == screen && _layers.size() == plan.Interface.size() &&
                         std::ranges::equal(_layers, plan.Interface, [](const Layer& kept, const InterfaceLayer& now) {
                           return kept.List == now.List && kept.Order == now.Order;
                         });
  std::optional<Rect> damage;
  _firstChange = {};
  _pieces.clear();
  PaintingPoint lastChange;
  if (sameFrame) {
    damage = Rect{};
    _firstChange.Layer = _layers.size();
    for (size_t i = 0; i < _layers.size() && damage; ++i) {
      Layer& kept = _layers[i];
      if (kept.Revision == plan.Interface[i].List->Revision()) continue;
      const InterfaceLayer& now = plan.Interface[i];
      BatchesOf(*now.List, _batches);
      size_t firstIndex = 0, endIndex = 0;
      const std::optional<Rect> part = Between(kept, *now.List, _batches, firstIndex, endIndex);
      if (part && (part->Width > 0 || part->Height > 0)) {
        if (_firstChange.Layer == _layers.size()) _firstChange = {i, firstIndex};
        lastChange = {i, endIndex};
      }
      Copy(now, kept);
      if (!part) {
        damage.reset();
      } else if (part->Width > 0 || part->Height > 0) {
        damage = damage->Width > 0 || damage->Height > 0 ? damage->Union(*part) : *part;
      }
    }
  }
  if (!sameFrame || !damage) {
    // Afresh, so that no layer holds the room of a larger one that was there before.
    _layers.clear();
    for (const InterfaceLayer& layer : plan.Interface) Copy(layer, _layers.emplace_back());
  }
  _below = below;
  _screen = screen;
  if (!damage || (damage->Width <= 0 && damage->Height <= 0)) return damage;

  // Whole pixels, and one more each way for what smoothing and filtering spread.
  const glm::vec2 min = glm::max(glm::floor(damage->Min()) - 1.f, glm::vec2(0));
  const glm::vec2 max = glm::min(glm::ceil(damage->Max()) + 1.f, glm::vec2(screen));
  if (min.x >= max.x || min.y >= max.y) return Rect{};
  const Rect part = Rect::FromMinMax(min, max);
  if (part.Width * part.Height > MostPartShare * float(screen.x) * float(screen.y)) return std::nullopt;

  // What a shape hides stays as it was, so long as it and all over it paint alike: the rest is drawn around it, the
  // largest such shapes first.
  _pieces.push_back(part);
  for (const Rect& hidden : Hidden(part, lastChange)) {
    std::vector<Rect> pieces;
    for (const Rect& piece : _pieces) {
      const Rect cut = piece.Intersection(hidden);
      if (cut.IsEmpty()) {
        pieces.push_back(piece);
        continue;
      }
      const Rect around[] = {
          Rect::FromMinMax(piece.Min(), {piece.XMax(), cut.Y}),
          Rect::FromMinMax({piece.X, cut.YMax()}, piece.Max()),
          Rect::FromMinMax({piece.X, cut.Y}, {cut.X, cut.YMax()}),
          Rect::FromMinMax({cut.XMax(), cut.Y}, {piece.XMax(), cut.YMax()}),
      };
      for (const Rect& rest : around) {
        if (!rest.IsEmpty()) pieces.push_back(rest);
      }
    }
    if (pieces.size() > MostPieces) break;
    _pieces = std::move(pieces);
  }
  return part;
}

std::vector<Rect> DamageTracker::Hidden(const Rect& part, PaintingPoint lastChange) const {
  std::vector<Rect> hidden;
  for (size_t layer = lastChange.Layer; layer < _layers.size(); ++layer) {
    const Layer& kept = _layers[layer];
    for (size_t i = layer == lastChange.Layer ? lastChange.Index : 0; i + 5 < kept.Indices.size();) {
      const size_t end = FanEnd(kept.Indices, i);
      const Rect within = end - i > 3 ? HiddenBy(kept.Vertices, kept.Indices, i, end).Intersection(part) : Rect{};
      if (within.Width * within.Height >= LeastHiddenShare * part.Width * part.Height) hidden.push_back(within);
      i = end;
    }
  }
  std::ranges::sort(hidden, std::greater(), [](const Rect& rect) { return rect.Width * rect.Height; });
  return hidden;
}

void DamageTracker::Forget() {
  _layers.clear();
  _below.reset();
}

}  // namespace corvane::engine
