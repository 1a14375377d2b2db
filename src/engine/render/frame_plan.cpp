/*
 * Boils a frame plan down to a 64-bit number, so that two plans can be compared without keeping
 * either. What goes in is the content of the shots (cameras, geometry, materials, lights), the
 * post-processing and, in `Fingerprint`, the interface layers on top. The part below the interface
 * has a number of its own, which the full one takes as its first word. Order counts throughout,
 * and list lengths are mixed in to keep neighbouring lists apart.
 */
#include "engine/render/frame_plan.h"

#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

#include "engine/render/draw_list.h"

namespace corvane::engine {
namespace {

/// Mixes in whole words; a frame's vertices are hashed in a fraction of what drawing them costs.
class Hasher {
 public:
  uint64_t Value() const { return _value; }

  // Multiplying carries a change only towards the higher bits; the shift brings it back down, so
  // that the next word meets a value changed throughout.
  void Word(uint64_t word) {
    _value = (_value ^ word) * 0x9E3779B97F4A7C15ull;
    _value ^= _value >> 29;
  }

  // Types with padding are refused, since padding may differ between equal values. Floats are
  // refused too and go through `Float`.
  template <class T>
    requires std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>
  void Bytes(std::span<const T> values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    const size_t size = values.size_bytes();
    // The size sets apart spans that differ only in trailing zeros, as the last word is filled up
    // with zeros. Three 32-bit indices make a size of 12, one whole word and a rest of four bytes.
    Word(size);
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= size; at += sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, bytes + at, sizeof word);
      Word(word);
    }
    uint64_t rest = 0;
    // An empty span may have no data at all, which memcpy must not be handed.
    if (size > at) std::memcpy(&rest, bytes + at, size - at);
    Word(rest);
  }

  // Hashes the bits, so 0 and -0 count as different.
  void Float(float value) { Word(std::bit_cast<uint32_t>(value)); }
  void Floats(std::span<const float> values) {
    for (const float value : values) Float(value);
  }
  void Vector(glm::vec2 v) { Floats({&v.x, 2}); }
  void Vector(glm::vec3 v) { Floats({&v.x, 3}); }
  void Matrix(const glm::mat4& m) { Floats({&m[0][0], 16}); }
  void Tint(const Color& c) { Floats({&c.R, 4}); }
  // Identity only: a change to what the pointer leads to does not show here.
  void Pointer(const void* pointer) { Word(reinterpret_cast<uintptr_t>(pointer)); }

 private:
  uint64_t _value = 0x84222325CBF29CE4ull;
};

void Add(Hasher& hash, const Material& material) {
  hash.Tint(material.Tint);
  hash.Tint(material.Emission);
  // Each field has bits of its own: the blend mode from bit 0, the flags at 8, 9 and 10.
  hash.Word(uint64_t(material.Blend) | uint64_t(material.Lit) << 8 | uint64_t(material.Fogged) << 9 |
            uint64_t(material.TwoSided) << 10);
  hash.Pointer(material.MainTexture.get());
  hash.Vector(material.TextureScale);
  hash.Vector(material.TextureOffset);
  hash.Pointer(material.DetailTexture.get());
  hash.Vector(material.DetailScale);
  hash.Vector(material.DetailOffset);
}

void Add(Hasher& hash, const Lighting& lighting) {
  for (const Lighting::Directional& light : lighting.Directionals) {
    hash.Vector(light.Direction);
    hash.Tint(light.Tint);
    hash.Float(light.Intensity);
  }
  // Marks where the directional lights end, so that the numbers of the point lights after them are
  // not read as a continuation.
  hash.Word(lighting.Directionals.size());
  for (const Lighting::Point& light : lighting.Points) {
    hash.Vector(light.Position);
    hash.Float(light.Range);
    hash.Tint(light.Tint);
    hash.Float(light.Intensity);
  }
  hash.Word(lighting.Points.size());
  const Surroundings& around = lighting.Around;
  for (const Color& color :
       {around.AmbientAbove, around.AmbientBelow, around.Fog, around.SkyTop, around.SkyHorizon, around.SkyBelow}) {
    hash.Tint(color);
  }
  hash.Floats({{around.FogStart, around.FogEnd, around.SkySpread}});
}

void Add(Hasher& hash, const RenderQueue& queue) {
  const CameraView& view = queue.View();
  hash.Vector(view.Position);
  hash.Matrix(view.ViewProjection);
  hash.Word(view.Orthographic);
  // Vertices hold floats, which `Bytes` does not accept, so they go in field by field.
  for (const WorldVertex& vertex : queue.Vertices()) {
    hash.Vector(vertex.Position);
    hash.Vector(vertex.Uv);
    hash.Word(std::bit_cast<uint32_t>(vertex.Tint));
  }
  hash.Bytes(queue.Indices());
  for (const RenderQueue::Triangles& run : queue.Blended()) {
    hash.Pointer(run.State.Page.get());
    hash.Word(uint64_t(run.State.Blend) | uint64_t(uint32_t(run.State.SortingOrder)) << 8);
    hash.Word(uint64_t(run.FirstIndex) << 32 | run.IndexCount);
  }
  for (const RenderQueue::MeshDraw& draw : queue.Meshes()) {
    hash.Pointer(draw.Mesh);
    // Materials go in by value, so one that is edited in place changes the result though its
    // address stays the same.
    Add(hash, *draw.Surface);
    hash.Word(uint64_t(draw.FirstMatrix) << 32 | draw.MatrixCount);
    // The 32-bit cast keeps a negative order from spilling upwards: -1 fills bits 0 to 31 and
    // leaves bit 32 to `Repainted`.
    hash.Word(uint32_t(draw.SortingOrder) | uint64_t(draw.Repainted) << 32);
  }
  for (const glm::mat4& matrix : queue.Matrices()) hash.Matrix(matrix);
}

bool Flickers(const PostProcessSettings& settings) {
  return settings.ChromaticAberration && settings.GlitchAmount != 0;
}

}  // namespace

uint64_t Fingerprint(const FramePlan& plan) {
  Hasher hash;
  hash.Word(FingerprintBelowInterface(plan));
  for (const InterfaceLayer& layer : plan.Interface) {
    hash.Pointer(layer.List);
    // A list's revision changes with its contents, so its vertices need not be hashed.
    hash.Word(layer.List->Revision());
    hash.Word(uint32_t(layer.Order));
  }
  hash.Word(plan.Interface.size());
  return hash.Value();
}

uint64_t FingerprintBelowInterface(const FramePlan& plan) {
  Hasher hash;
  // Textures enter below by address, which says nothing of their pixels; the write count goes in
  // beside them.
  hash.Word(Texture::WriteCount());
  for (const Shot& shot : plan.Shots) {
    Add(hash, shot.Queue);
    Add(hash, shot.Lights);
    hash.Word(uint64_t(shot.Behind));
    hash.Tint(shot.Background);
    // A shot without an order gets bit 40, which no 32-bit order can reach, so it differs from a
    // shot with order 0.
    hash.Word(shot.OverInterface ? uint64_t(uint32_t(*shot.OverInterface)) : uint64_t(1) << 40);
  }
  hash.Word(plan.Shots.size());
  // Only what is switched on changes the picture, and only where there is a world to work on.
  const PostProcessSettings& post = plan.PostProcess;
  if (!plan.Shots.empty() && post.IsAnyOn()) {
    hash.Word(uint64_t(post.Blur) | uint64_t(post.Bloom) << 1 | uint64_t(post.LUT) << 2 |
              uint64_t(post.ImageFiltering) << 3 | uint64_t(post.ChromaticAberration) << 4 |
              uint64_t(post.Distortion) << 5 | uint64_t(post.Vignette) << 6);
    hash.Floats(
        {{post.BlurAmount, post.BloomAmount, post.BloomDiffuse, post.BloomThreshold, post.BloomSoftness, post.LutAmount,
          post.Contrast, post.Brightness, post.Saturation, post.Exposure, post.Gamma, post.Sharpness, post.Offset,
          post.FishEyeDistortion, post.GlitchAmount, post.LensDistortion, post.VignetteAmount, post.VignetteSoftness}});
    for (const Color& color : {post.BloomColor, post.Color, post.VignetteColor}) hash.Tint(color);
    hash.Pointer(post.SourceLut.get());
    // Time goes in only while the glitch moves the picture; otherwise a still scene would get a
    // new number as time passes.
    if (Flickers(post)) hash.Float(plan.Time);
  }
  return hash.Value();
}

}  // namespace corvane::engine
