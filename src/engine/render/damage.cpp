#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ranges>

#include "engine/render/texture.h"

namespace corvane::engine {
namespace {

// Beyond this share of the screen, drawing the part costs about as much as drawing the whole.
constexpr float MostPartShare = 0.6f;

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

std::vector<uintptr_t> BatchesOf(const DrawList& list) {
  std::vector<uintptr_t> batches;
  for (const DrawList::Batch& batch : list.Batches()) {
    batches.push_back(batch.FirstIndex);
    batches.push_back(batch.IndexCount);
    batches.push_back(batch.HasEffects);
    for (const TexturePtr& texture : batch.Textures) batches.push_back(reinterpret_cast<uintptr_t>(texture.get()));
    batches.push_back(batch.Textures.size());
  }
  return batches;
}

}  // namespace

DamageTracker::Layer DamageTracker::Copy(const InterfaceLayer& layer) {
  const DrawList& list = *layer.List;
  return {.List = layer.List,
          .Revision = list.Revision(),
          .Order = layer.Order,
          .Vertices = {list.Vertices().begin(), list.Vertices().end()},
          .Indices = {list.Indices().begin(), list.Indices().end()},
          .Batches = BatchesOf(list)};
}

std::optional<Rect> DamageTracker::Between(const Layer& before, const Layer& now) {
  Bounds2D damage;
  if (before.Vertices.size() != now.Vertices.size() || before.Indices != now.Indices || before.Batches != now.Batches) {
    // Another shape altogether: wherever either of them lies.
    damage.Add(AllOf(before.Vertices));
    damage.Add(AllOf(now.Vertices));
  } else {
    // The same triangles, some of whose corners have moved or changed colour: each of those, before and now.
    std::vector<bool> changed(now.Vertices.size());
    for (size_t i = 0; i < changed.size(); ++i) {
      changed[i] = std::memcmp(&before.Vertices[i], &now.Vertices[i], sizeof(DrawList::Vertex)) != 0;
    }
    for (size_t i = 0; i + 2 < now.Indices.size(); i += 3) {
      const uint32_t* corners = &now.Indices[i];
      if (!changed[corners[0]] && !changed[corners[1]] && !changed[corners[2]]) continue;
      for (int corner = 0; corner < 3; ++corner) {
        damage.Add(before.Vertices[corners[corner]].Position);
        damage.Add(now.Vertices[corners[corner]].Position);
      }
    }
  }
  if (damage.IsEmpty()) return Rect{};
  return Rect::FromMinMax(damage.Min, damage.Max);
}

std::optional<Rect> DamageTracker::Note(const FramePlan& plan, glm::ivec2 screen) {
  const uint64_t below = FingerprintBelowInterface(plan);
  const bool sameFrame = _below == below && _screen == screen && _layers.size() == plan.Interface.size() &&
                         std::ranges::equal(_layers, plan.Interface, [](const Layer& kept, const InterfaceLayer& now) {
                           return kept.List == now.List && kept.Order == now.Order;
                         });
  std::optional<Rect> damage;
  if (sameFrame) {
    damage = Rect{};
    for (size_t i = 0; i < _layers.size() && damage; ++i) {
      Layer& kept = _layers[i];
      if (kept.Revision == plan.Interface[i].List->Revision()) continue;
      Layer now = Copy(plan.Interface[i]);
      const std::optional<Rect> part = Between(kept, now);
      kept = std::move(now);
      if (!part) {
        damage.reset();
      } else if (part->Width > 0 || part->Height > 0) {
        damage = damage->Width > 0 || damage->Height > 0 ? damage->Union(*part) : *part;
      }
    }
  }
  if (!sameFrame || !damage) {
    _layers.clear();
    for (const InterfaceLayer& layer : plan.Interface) _layers.push_back(Copy(layer));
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
  return part;
}

void DamageTracker::Forget() {
  _layers.clear();
  _below.reset();
}

}  // namespace corvane::engine
