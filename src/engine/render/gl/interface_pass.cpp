#include "engine/render/gl/interface_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/draw_list.h"

namespace corvane::engine {
namespace {

using Vertex = DrawList::Vertex;
using enum VertexAttribute::Storage;

constexpr VertexAttribute Layout[] = {
    {Floats, 2, offsetof(Vertex, Position)}, {Floats, 2, offsetof(Vertex, Uv)},
    {UnitBytes, 4, offsetof(Vertex, Tint)},  {UnitBytes, 4, offsetof(Vertex, Slot)},
    {Floats, 3, offsetof(Vertex, Pattern)},  {UnitBytes, 4, offsetof(Vertex, Edge)},
};

constexpr unsigned EffectsFeature = 1 << DrawList::MaxBatchTextures;
constexpr unsigned AllTextures = EffectsFeature - 1;

constexpr const char* Common = R"(
varying vec4 Tint;
varying vec2 Uv;
flat varying float Slot;
#ifdef EFFECTS
varying vec3 Pattern;
flat varying vec3 Amounts;  // Grey, shine, dissolve.
flat varying vec4 Edge;
#endif
)";

constexpr const char* VertexStage = R"(
layout(location = 0) in vec2 InPosition;
layout(location = 1) in vec2 InUv;
layout(location = 2) in vec4 InTint;
layout(location = 3) in vec4 InSlotAndAmounts;
layout(location = 4) in vec3 InPattern;
layout(location = 5) in vec4 InEdge;
uniform vec4 PixelsToClip;

void main() {
  gl_Position = vec4(InPosition * PixelsToClip.xy + PixelsToClip.zw, 0.0, 1.0);
  Tint = InTint;
  Uv = InUv;
  Slot = round(InSlotAndAmounts.x * 255.0);
#ifdef EFFECTS
  Pattern = InPattern;
  Amounts = InSlotAndAmounts.yzw;
  Edge = InEdge;
#endif
}
)";

constexpr const char* FragmentStage = R"(
uniform sampler2D Texture0, Texture1, Texture2, Texture3;

#ifdef EFFECTS
// Smooth blotches in 0..1, from folded ramps: far cheaper than hashed noise.
float Blotches(vec2 at) {
  vec2 wave = abs(fract(at.yx * vec2(0.37, 0.43)) - 0.5);
  wave = abs(fract(at * 0.61 + wave * 1.7) - 0.5);
  return smoothstep(0.0, 1.0, wave.x + wave.y);
}
#endif

void main() {
  vec4 texel = vec4(1.0);
  // The slot is the same all over a triangle, so these branches do not disturb the choice of mipmap.
#ifdef TEXTURE0
  if (Slot == 1.0) texel = texture(Texture0, Uv);
#endif
#ifdef TEXTURE1
  if (Slot == 2.0) texel = texture(Texture1, Uv);
#endif
#ifdef TEXTURE2
  if (Slot == 3.0) texel = texture(Texture2, Uv);
#endif
#ifdef TEXTURE3
  if (Slot == 4.0) texel = texture(Texture3, Uv);
#endif

#ifdef EFFECTS
  vec4 color = mix(texel, texel.aaaa, Edge.a) * Tint;
  // A neutral grey looks brown on blue panels.
  const vec3 Steel = vec3(0.88, 1.0, 1.22);
  color.rgb = mix(color.rgb, min(Steel * dot(color.rgb, vec3(0.299, 0.587, 0.114)), color.a), Amounts.x);

  float band = max(1.0 - abs(Pattern.x), 0.0);
  color.rgb += (color.a - 0.4 * color.rgb) * (band * band * (3.0 - 2.0 * band) * Amounts.y);

  const float EdgeWidth = 0.16;
  float left = (Blotches(Pattern.yz) + EdgeWidth - Amounts.z * (1.0 + EdgeWidth)) / EdgeWidth;
  color.rgb = mix(Edge.rgb * color.a, color.rgb, clamp(left, 0.0, 1.0));
  Result = color * clamp(left * 5.0, 0.0, 1.0);
#else
  Result = texel * Tint;
#endif
}
)";

// The mipmaps that the driver samples from each texture of the batch.
std::array<SampledLevels, DrawList::MaxBatchTextures> LevelsSampled(const DrawList& list,
                                                                    const DrawList::Batch& batch) {
  std::array<SampledLevels, DrawList::MaxBatchTextures> levels;
  // A picture without mipmaps has one level to sample, and its triangles, a page of glyphs' by the thousand, need not
  // be looked at.
  std::array<bool, DrawList::MaxBatchTextures> known{};
  for (size_t slot = 0; slot < batch.Textures.size(); ++slot) {
    known[slot] = !batch.Textures[slot]->Options().Mipmaps;
    if (known[slot]) levels[slot] = {0, 0};
  }
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
  for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const Vertex& a = vertices[indices[corner]];
    const int slot = a.Slot - 1;
    if (slot < 0 || slot >= std::ssize(batch.Textures) || known[slot]) continue;
    const Vertex& b = vertices[indices[corner + 1]];
    const Vertex& c = vertices[indices[corner + 2]];
    const glm::vec2 texels = batch.Textures[slot]->Size();
    const std::array<glm::vec2, 3> pixels{a.Position, b.Position, c.Position};
    const std::array<glm::vec2, 3> uvs{a.Uv * texels, b.Uv * texels, c.Uv * texels};
    levels[slot].Add({GpuDevice::FinestLevel(pixels, uvs), GpuDevice::CoarsestLevel(pixels, uvs, 1)});
    // Once the finest level is sampled along with another, no more triangles can tell anything new.
    known[slot] = levels[slot].Finest == 0 && !levels[slot].AreOne();
  }
  return levels;
}

unsigned FeaturesOf(const DrawList::Batch& batch) {
  return (batch.Textures.empty() ? 0 : AllTextures) | (batch.HasEffects ? EffectsFeature : 0);
}

}  // namespace

InterfacePass::InterfacePass(GpuDevice& device)
    : _device(device),
      _shader(device,
              {Common, VertexStage, FragmentStage, {"TEXTURE0", "TEXTURE1", "TEXTURE2", "TEXTURE3", "EFFECTS"}}) {}

void InterfacePass::Prepare(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) _shader.Prepare(FeaturesOf(batch));
}

void InterfacePass::Draw(const DrawList& list, glm::ivec2 size, size_t first, size_t end, std::optional<Rect> within) {
  end = std::min(end, list.Indices().size());
  if (first >= end) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  Geometry& geometry = BindGeometry(list);
  const std::span<const DrawList::Batch> batches = list.Batches();
  // The driver would take up every triangle of a batch for each rectangle drawn, though the scissor shows only a
  // few of them.
  const bool cut = within && CutTo(list, first, end, *within);
  if (cut) geometry.FillSome(_within);

  // A batch with pictures of which the rectangle takes no triangle that samples one is drawn with the plain program,
  // which paints plain triangles alike, and in one draw with the plain batches beside it.
  size_t runFrom = 0, runTo = 0;
  const auto drawRun = [&] {
    if (runFrom >= runTo) return;
    _shader.Use(0);
    _shader.Set("PixelsToClip", glm::vec4(2.f / glm::vec2(size), -1, -1));
    _device.DrawIndexed(runFrom, runTo - runFrom);
    runFrom = runTo = 0;
  };
  for (size_t index = 0; index < batches.size(); ++index) {
    const DrawList::Batch& batch = batches[index];
    const auto [from, to] = cut ? std::pair<size_t, size_t>(_withinBatches[index].From, _withinBatches[index].To)
                                : std::pair<size_t, size_t>(std::max<size_t>(batch.FirstIndex, first),
                                                            std::min<size_t>(batch.FirstIndex + batch.IndexCount, end));
    if (from >= to) continue;
    const bool samples = !batch.Textures.empty() && (!cut || _withinBatches[index].Samples);
    if (!samples && !batch.HasEffects) {
      if (runTo != from) {
        drawRun();
        runFrom = from;
      }
      runTo = to;
      continue;
    }
    drawRun();
    // A batch with pictures takes the program of four, which samples only the slot of each triangle: the driver then
    // compiles and keeps fewer programs, and the slots that the batch leaves empty hold a blank picture.
    _shader.Use((samples ? AllTextures : 0) | (batch.HasEffects ? EffectsFeature : 0));
    _shader.Set("PixelsToClip", glm::vec4(2.f / glm::vec2(size), -1, -1));
    if (samples) {
      const auto levels = LevelsSampled(list, batch);
      for (int unit = 0; unit < DrawList::MaxBatchTextures; ++unit) {
        if (unit < std::ssize(batch.Textures)) {
          const Texture& texture = *batch.Textures[unit];
          _device.Bind(unit, texture, levels[unit].Finest);
          // A picture that the batch shows at one size samples one mipmap alone, where the driver would choose one for
          // every pixel.
          if (levels[unit].AreOne() && _device.CopyLevel(texture) == levels[unit].Finest) {
            _device.SampleFirstLevelOnly(unit, texture);
          }
        } else {
          _device.Bind(unit, _device.Blank());
        }
      }
    }
    _device.DrawIndexed(from, to - from);
  }
  drawRun();
}

void InterfacePass::EndFrame() {
  _lastFrame = std::exchange(_thisFrame, {});
}

Geometry& InterfacePass::BindGeometry(const DrawList& list) {
  _thisFrame.insert(_lastFrame.extract(list.Revision()));
  const auto [entry, isNew] = _thisFrame.try_emplace(list.Revision(), _device, Layout, sizeof(Vertex));
  if (isNew) entry->second.Fill(std::as_bytes(list.Vertices()), list.Indices(), GL_DYNAMIC_DRAW);
  entry->second.Bind();
  return entry->second;
}

bool InterfacePass::CutTo(const DrawList& list, size_t first, size_t end, const Rect& within) {
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices();
  _within.clear();
  _withinBatches.clear();
  bool left = false;
  for (const DrawList::Batch& batch : list.Batches()) {
    const size_t from = std::max<size_t>(batch.FirstIndex, first);
    const size_t to = std::min<size_t>(batch.FirstIndex + batch.IndexCount, end);
    const auto start = uint32_t(_within.size());
    bool samples = false;
    for (size_t corner = from; corner + 2 < to; corner += 3) {
      const Vertex& leading = vertices[indices[corner]];
      const glm::vec2 a = leading.Position, b = vertices[indices[corner + 1]].Position,
                      c = vertices[indices[corner + 2]].Position;
      // A pixel is drawn where its middle lies within the triangle, so within the least box around its corners.
      const glm::vec2 least = glm::min(a, glm::min(b, c)), most = glm::max(a, glm::max(b, c));
      if (most.x > within.X && least.x < within.XMax() && most.y > within.Y && least.y < within.YMax()) {
        _within.insert(_within.end(), {indices[corner], indices[corner + 1], indices[corner + 2]});
        // A triangle samples the picture of its first corner's slot, as the programs read it.
        samples = samples || leading.Slot != 0;
      } else {
        left = true;
      }
    }
    _withinBatches.push_back({start, uint32_t(_within.size()), samples});
  }
  return left;
}

}  // namespace corvane::engine
