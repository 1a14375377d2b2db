/*
 * Turns meshes into one vertex array, one index array and a run of batches, each a single draw
 * call. `Add` drops what cannot be seen, picks a batch, writes placed and premultiplied vertices,
 * lays effects over them and then cuts triangles to the clip. While places are kept, each added
 * mesh also leaves a note of its state and of where its vertices and indices begin. `Shift` uses
 * the notes to move meshes in place, and `Rewind` uses them to cut off the tail and rebuild the
 * batches. Each successful change takes a fresh revision.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include "engine/render/maths.h"

namespace corvane::engine {
namespace {

using Vertex = DrawList::Vertex;

// A batch's shader does, for every pixel, all that any of its meshes needs, and a software driver pays for each
// texture and effect. So a draw call is spent wherever it saves this many pixel operations. Past a point the saving
// must grow with every batch, which bounds their number on a large screen.
constexpr float DrawCallWorth = 120'000;
// Up to this many batches the price of a draw call stays flat; beyond it the price doubles with
// each one. With 14 batches in the list, a new one must save 480,000 pixel operations.
constexpr size_t CheapBatchCount = 12;
// Counted in texture reads: a batch costs one per texture for each pixel, plus this if any of its
// meshes has effects.
constexpr float EffectsCost = 1.5f;

// The dissolve's noise has about this many cells along the longer side of a mesh.
constexpr float DissolveCells = 9;

// One counter serves all lists, so two lists do not share a revision even when their contents are
// equal.
uint64_t NextRevision() {
  static uint64_t revision = 0;
  return ++revision;
}

// `color` holds bytes and `tint` fractions, so alpha is divided by 255 once and the colour
// channels once more. White with alpha 128 under a white tint gives about 0.5 in all four
// channels. Additive keeps the scaled colour but writes alpha 0, which under premultiplied
// blending leaves what is behind undimmed.
Color32 Premultiply(Color32 color, const Color& tint, bool additive) {
  const float alpha = color.A * tint.A * (1 / 255.f);
  const float scale = alpha * (1 / 255.f);
  return Color{color.R * tint.R * scale, color.G * tint.G * scale, color.B * tint.B * scale, additive ? 0 : alpha};
}

// Both ends are excluded because the band is then just outside the mesh; a shine at rest does not
// make a mesh count as having effects.
bool IsShining(const DrawEffects& effects) {
  return effects.Shine > 0 && effects.Shine < 1;
}

// The absolute axes give the half size of the upright box without visiting four corners: a 10 by
// 10 square turned by 45 degrees gets a box about 14.1 wide.
Rect ScreenExtent(const Rect& extent, const Affine2D& transform) {
  const glm::vec2 center = transform.Apply(extent.Center());
  const glm::vec2 half = (glm::abs(transform.AxisX) * extent.Width + glm::abs(transform.AxisY) * extent.Height) * 0.5f;
  return Rect::FromMinMax(center - half, center + half);
}

// Slot, effect bytes and edge colour are the same across a mesh, so copying them from `from` is
// enough; only what varies between corners is mixed.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
  Vertex vertex = from;
  vertex.Position = glm::mix(from.Position, to.Position, t);
  vertex.Uv = glm::mix(from.Uv, to.Uv, t);
  vertex.Pattern = glm::mix(from.Pattern, to.Pattern, t);
  vertex.Tint = Lerp(from.Tint.ToColor(), to.Tint.ToColor(), t);
  return vertex;
}

/// A triangle, and what is left of it as the sides of a rectangle are cut away. Each cut adds a corner at most; the
/// rest of the room is for slivers that rounding has made concave.
struct Polygon {
  std::array<Vertex, 16> Corners;
  size_t Count = 0;

  /// Keeps the part where `side` * (the coordinate - `limit`) is not negative.
  void Cut(int axis, float limit, float side) {
    // The corners are read from a copy because the loop overwrites `Corners` as it goes.
    const Polygon whole = *this;
    Count = 0;
    for (size_t i = 0; i < whole.Count; ++i) {
      const Vertex& from = whole.Corners[i];
      const Vertex& to = whole.Corners[(i + 1) % whole.Count];
      const float fromInside = side * (from.Position[axis] - limit);
      const float toInside = side * (to.Position[axis] - limit);
      if (fromInside >= 0) Corners[Count++] = from;
      // An edge that crosses the limit gains a corner there. Keeping x >= 10, an edge from 4 to 14
      // has distances -6 and 4, so t is 0.6 and the corner lands on 10. A corner exactly on the
      // limit makes the product 0 and is not added twice.
      if (fromInside * toInside < 0) Corners[Count++] = Between(from, to, fromInside / (fromInside - toInside));
    }
  }
};

/// A bit for each side of `clip` that the point lies beyond.
unsigned SidesOutside(glm::vec2 point, const Rect& clip) {
  // Points on the border count as inside, in agreement with `Cut`.
  return (point.x < clip.X) | (point.x > clip.XMax()) << 1 | (point.y < clip.Y) << 2 | (point.y > clip.YMax()) << 3;
}

}  // namespace

DrawList::DrawList() : _revision(NextRevision()) {}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _places.clear();
  _revision = NextRevision();
}

void DrawList::KeepPlaces(bool keep) {
  // Meshes already in the list have no notes, so keeping must begin from an empty list. On
  // stopping, the swap gives the notes' memory back, which `clear` would not.
  if (std::exchange(_keepsPlaces, keep) == keep) return;
  if (keep)
    Clear();
  else
    std::vector<Place>().swap(_places);
}

void DrawList::Add(const Mesh2D& mesh, const DrawState& state) {
  const DrawEffects& effects = state.Effects;
  if (mesh.IsEmpty() || state.Tint.A <= 0 || effects.Dissolve >= 1) return;
  // Checked before anything is written, so a throw leaves the list as it was.
  if (mesh.Indices.size() % 3 != 0 || std::ranges::max(mesh.Indices) >= mesh.Vertices.size()) {
    throw std::invalid_argument("A mesh's indices do not form triangles of its vertices.");
  }
  const Rect own = mesh.Extent();
  const Rect extent = ScreenExtent(own, state.Transform);
  const Rect shown = state.Clip ? extent.Intersection(*state.Clip) : extent;
  if (shown.IsEmpty()) return;

  const bool hasEffects = effects.Grey > 0 || effects.Dissolve > 0 || effects.Silhouette || IsShining(effects);
  const float area = shown.Width * shown.Height;
  const auto firstIndex = uint32_t(_indices.size());
  // Must come before the slot is worked out: it puts the page among the batch's textures, so the
  // search below is sure to find it.
  Batch& batch = BatchFor(mesh.Page, hasEffects, area, firstIndex);
  const auto slot = uint8_t(mesh.Page ? 1 + std::ranges::find(batch.Textures, mesh.Page) - batch.Textures.begin() : 0);

  const auto firstVertex = uint32_t(_vertices.size());
  // Each vertex is written once, where the list grows: filling the room first would write it twice.
  // A mesh's vertices mostly share a tint, whose premultiplied form is worked out once for a run of them.
  Color32 straight = mesh.Vertices.front().Tint;
  Color32 premultiplied = Premultiply(straight, state.Tint, effects.Additive);
  for (const Vertex2D& vertex : mesh.Vertices) {
    // Vertices tinted red, red, blue, blue cost two multiplications, the one before the loop
    // included.
    if (vertex.Tint != straight) premultiplied = Premultiply(straight = vertex.Tint, state.Tint, effects.Additive);
    _vertices.push_back({.Position = state.Transform.Apply(vertex.Position),
                         .Uv = vertex.Uv,
                         .Tint = premultiplied,
                         .Slot = slot,
                         .Edge = {0, 0, 0, 0}});
  }
  // Has to run before clipping, which copies and mixes the finished vertices into new corners.
  if (hasEffects) ApplyEffects(mesh, effects, firstVertex);

  const bool clipped = state.Clip && !state.Clip->Contains(extent);
  if (clipped) {
    AddClipped(mesh.Indices, firstVertex, *state.Clip);
  } else {
    const auto placed =
        mesh.Indices | std::views::transform([firstVertex](uint32_t index) { return firstVertex + index; });
    _indices.insert(_indices.end(), placed.begin(), placed.end());
  }
  // Measured from the array's end rather than added up, since clipping can add more or fewer
  // indices than the mesh has.
  batch.IndexCount = uint32_t(_indices.size()) - batch.FirstIndex;
  _revision = NextRevision();
  if (!_keepsPlaces) return;

  // A note holds only where the mesh starts; its end is the start of the next note, or the end of
  // the array for the last one. Corners made by clipping fall within that range.
  _places.push_back({.State = state,
                     .Extent = own,
                     .Page = mesh.Page,
                     .Area = area,
                     .FirstVertex = firstVertex,
                     .FirstIndex = firstIndex,
                     .Slot = slot,
                     .HasEffects = hasEffects,
                     .Clipped = clipped});
}

bool DrawList::Shift(uint32_t first, uint32_t last, std::span<const Mesh2D> meshes, const DrawState& state) {
  if (!_keepsPlaces || first > last || last > _places.size()) return false;
  const Affine2D& to = state.Transform;
  auto mesh = meshes.begin();
  for (uint32_t index = first; index < last; ++index, ++mesh) {
    while (mesh != meshes.end() && mesh->IsEmpty()) ++mesh;
    // The notes outnumber the meshes handed in, so the two cannot be paired.
    if (mesh == meshes.end()) return false;
    Place& place = _places[index];
    const DrawState& was = place.State;
    if (was.Transform.AxisX != to.AxisX || was.Transform.AxisY != to.AxisY || was.Tint != state.Tint ||
        was.Clip != state.Clip || was.Effects != state.Effects)
      return false;
    // The same origin, with all else found equal, means the vertices are already right.
    if (was.Transform.Origin == to.Origin) continue;

    // As adding it there would place it, unclipped as before.
    const Rect extent = ScreenExtent(place.Extent, to);
    const Rect shown = state.Clip ? extent.Intersection(*state.Clip) : extent;
    const uint32_t end = index + 1 < _places.size() ? _places[index + 1].FirstVertex : uint32_t(_vertices.size());
    // A mesh that was cut, or would now be cut or out of sight, has other triangles than a plain
    // move gives. A different vertex count shows that this is not the mesh that was added.
    if (place.Clipped || (state.Clip && !state.Clip->Contains(extent)) || shown.IsEmpty() ||
        end - place.FirstVertex != mesh->Vertices.size())
      return false;
    for (size_t i = 0; i < mesh->Vertices.size(); ++i) {
      // Position alone depends on the origin: tint and effects come from the state, which is
      // equal, and the pattern is worked out in the mesh's own units.
      _vertices[place.FirstVertex + i].Position = to.Apply(mesh->Vertices[i].Position);
    }
    place.State.Transform.Origin = to.Origin;
    // The area on screen may change with the move and so may the choice of batch, which `Rewind`
    // makes again from this figure.
    place.Area = shown.Width * shown.Height;
  }
  _revision = NextRevision();
  return true;
}

bool DrawList::Rewind(uint32_t first) {
  if (!_keepsPlaces || first > _places.size()) return false;
  // With `first` equal to the count nothing is dropped and only the batches are rebuilt, as is
  // wanted after a `Shift`.
  if (first < _places.size()) {
    _vertices.resize(_places[first].FirstVertex);
    _indices.resize(_places[first].FirstIndex);
    _places.resize(first);
  }
  // The batches as adding the kept meshes in order makes them; a mesh that would take another slot of its batch
  // would want its vertices written anew.
  const std::vector<Batch> before = std::exchange(_batches, {});
  for (size_t index = 0; index < _places.size(); ++index) {
    const Place& place = _places[index];
    Batch& batch = BatchFor(place.Page, place.HasEffects, place.Area, place.FirstIndex);
    const auto slot =
        uint8_t(place.Page ? 1 + std::ranges::find(batch.Textures, place.Page) - batch.Textures.begin() : 0);
    // The slot is written into the vertices. If a page was third in its batch (slot 3) and now
    // opens a new one (slot 1), they would name the wrong texture.
    if (slot != place.Slot) {
      _batches = before;
      return false;
    }
    const uint32_t end = index + 1 < _places.size() ? _places[index + 1].FirstIndex : uint32_t(_indices.size());
    batch.IndexCount = end - batch.FirstIndex;
  }
  _revision = NextRevision();
  return true;
}

// Finds the batch for the next mesh and books the mesh's page, effects and area in it. Only the
// last batch is considered, since joining an earlier one would break the painting order. The
// reference is good until a batch is added.
DrawList::Batch& DrawList::BatchFor(const TexturePtr& page, bool hasEffects, float area, uint32_t firstIndex) {
  const auto lacksPage = [&](const Batch& batch) {
    return page && std::ranges::find(batch.Textures, page) == batch.Textures.end();
  };
  const auto canJoin = [&](const Batch& batch) {
    const size_t textures = batch.Textures.size() + lacksPage(batch);
    if (textures > MaxBatchTextures) return false;
    const float batchCost = float(batch.Textures.size()) + batch.HasEffects * EffectsCost;
    const float meshCost = (page ? 1.f : 0.f) + hasEffects * EffectsCost;
    const float joinedCost = float(textures) + (hasEffects || batch.HasEffects) * EffectsCost;
    // The extra work that joining lays on the pixels of both sides. A batch with one texture over
    // 50,000 pixels and a plain mesh of 10,000 with another page both go from cost 1 to 2: 60,000
    // wasted, so they join. Were the batch 500,000 pixels, the waste of 510,000 would call for a
    // new one while batches are few.
    const float waste = batch.Area * (joinedCost - batchCost) + area * (joinedCost - meshCost);
    return waste < DrawCallWorth * std::exp2(float(_batches.size() - std::min(_batches.size(), CheapBatchCount)));
  };

  if (_batches.empty() || !canJoin(_batches.back())) _batches.push_back({.FirstIndex = firstIndex});
  Batch& batch = _batches.back();
  if (lacksPage(batch)) batch.Textures.push_back(page);
  batch.HasEffects |= hasEffects;
  batch.Area += area;
  return batch;
}

void DrawList::ApplyEffects(const Mesh2D& mesh, const DrawEffects& effects, uint32_t firstVertex) {
  const Rect extent = mesh.Extent();
  const glm::vec2 direction{std::cos(glm::radians(effects.ShineAngle)), std::sin(glm::radians(effects.ShineAngle))};
  // The mesh's length along the shine's direction. The floor keeps `halfWidth` above 0, as it is a
  // divisor below.
  const float way = std::max(glm::dot(glm::abs(direction), extent.Size()), 1e-3f);
  const float halfWidth = way * std::max(effects.ShineWidth, 0.01f) / 2;
  // Runs from one half width before the mesh to one beyond it. For a way of 100 and a width of
  // 0.25 the half width is 12.5 and the middle goes from -62.5 to 62.5, so at 0 the band's front
  // edge just touches the mesh at -50.
  const float middle = (effects.Shine - 0.5f) * (way + 2 * halfWidth);
  const float cellSize = std::max(extent.Width, extent.Height) / DissolveCells;

  for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const glm::vec2 position = mesh.Vertices[i].Position;
    Vertex& vertex = _vertices[firstVertex + i];
    vertex.Grey = Color32::ToByte(effects.Grey);
    vertex.ShineBrightness = IsShining(effects) ? Color32::ToByte(effects.ShineBrightness) : 0;
    vertex.Dissolve = Color32::ToByte(effects.Dissolve);
    // Measured in the mesh's units, so the band and the noise move and turn with the mesh. The
    // band covers x from -1 to 1.
    vertex.Pattern = {(glm::dot(position - extent.Center(), direction) - middle) / halfWidth,
                      (position - extent.Min()) / cellSize};
    vertex.Edge = effects.DissolveEdge.WithAlpha(effects.Silhouette ? 1 : 0);
  }
}

void DrawList::AddClipped(std::span<const uint32_t> indices, uint32_t firstVertex, const Rect& clip) {
  for (size_t i = 0; i < indices.size(); i += 3) {
    const std::array corners{firstVertex + indices[i], firstVertex + indices[i + 1], firstVertex + indices[i + 2]};
    unsigned anyOutside = 0;
    unsigned allOutside = ~0u;
    for (const uint32_t corner : corners) {
      const unsigned sides = SidesOutside(_vertices[corner].Position, clip);
      anyOutside |= sides;
      allOutside &= sides;
    }
    // A bit left in all three corners means that the whole triangle lies beyond that side. Corners
    // beyond different sides prove nothing, as the triangle may still cross the clip.
    if (allOutside) continue;
    if (!anyOutside) {
      _indices.insert(_indices.end(), corners.begin(), corners.end());
      continue;
    }

    Polygon polygon{{_vertices[corners[0]], _vertices[corners[1]], _vertices[corners[2]]}, 3};
    for (int axis = 0; axis < 2; ++axis) {
      polygon.Cut(axis, clip.Min()[axis], 1);
      polygon.Cut(axis, clip.Max()[axis], -1);
    }
    const auto first = uint32_t(_vertices.size());
    // The cut shape gets vertices of its own, because the mesh's vertices may be shared with
    // neighbouring triangles that are cut otherwise or not at all.
    _vertices.insert(_vertices.end(), polygon.Corners.begin(), polygon.Corners.begin() + polygon.Count);
    // A fan from the first corner, which suits a convex shape: five corners give 0-1-2, 0-2-3 and
    // 0-3-4. Fewer than three corners give no triangle.
    for (uint32_t corner = 2; corner < polygon.Count; ++corner) {
      _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
  }
}

}  // namespace corvane::engine
