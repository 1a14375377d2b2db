#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh_2d.h"

namespace corvane::engine {

/// A placement in the plane: where the x axis, the y axis and the origin go.
struct Affine2D {
  glm::vec2 AxisX{1, 0};
  glm::vec2 AxisY{0, 1};
  glm::vec2 Origin{0, 0};

  /// What `matrix` does to the plane z = 0, seen along z.
  static Affine2D FromMatrix(const glm::mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

  glm::vec2 Apply(glm::vec2 p) const {
    return {Origin.x + AxisX.x * p.x + AxisY.x * p.y, Origin.y + AxisX.y * p.x + AxisY.y * p.y};
  }
  /// The least upright rectangle around where `rect` goes.
  Rect BoxAround(const Rect& rect) const {
    const glm::vec2 center = Apply(rect.Center());
    const glm::vec2 half = (glm::abs(AxisX) * rect.Width + glm::abs(AxisY) * rect.Height) * 0.5f;
    return Rect::FromMinMax(center - half, center + half);
  }
};

/// Effects on one mesh. They travel with its vertices, so they do not split a batch.
struct DrawEffects {
  /// 0 is full colour, 1 is grey.
  float Grey = 0;

  /// A bright band that crosses the mesh as this runs from 0 to 1; at either end it is out of sight.
  float Shine = 0;
  /// The band's width as a fraction of the way across.
  float ShineWidth = 0.25f;
  /// The direction it travels in, in degrees anticlockwise from +x.
  float ShineAngle = -25;
  float ShineBrightness = 0.7f;

  /// 0 is whole, 1 has crumbled away.
  float Dissolve = 0;
  Color DissolveEdge = Color::White;

  /// Adds light to what is behind instead of covering it.
  bool Additive = false;
  /// Takes only the shape from the texture and the colour from the tint: outlines and shadows of pictures.
  bool Silhouette = false;

  bool operator==(const DrawEffects&) const = default;
};

struct DrawState {
  /// From the mesh's units to screen pixels, counted from the bottom left.
  Affine2D Transform;
  /// Multiplies the vertex colours.
  Color Tint = Color::White;
  /// In screen pixels. Triangles are cut to it as they are added, so clipping does not split a batch.
  std::optional<Rect> Clip;
  DrawEffects Effects;
};

/// Meshes in painting order, merged into a few draw calls. The list is retained: its owner (a canvas) fills it when
/// something has changed, and hands it to the frame every time. An unchanged list costs only its draw calls.
class DrawList {
 public:
  static constexpr int MaxBatchTextures = 4;

  /// A vertex as the shader reads it.
  struct Vertex {
    glm::vec2 Position;
    glm::vec2 Uv;
    /// Premultiplied.
    Color32 Tint;
    /// 0 for plain geometry, else 1 + the texture's place in its batch.
    uint8_t Slot;
    uint8_t Grey;
    uint8_t ShineBrightness;
    uint8_t Dissolve;
    /// x: the distance from the shine's middle in half widths; y, z: the place in the dissolve's noise.
    glm::vec3 Pattern;
    /// The dissolve's edge colour; its alpha says whether the mesh is a silhouette.
    Color32 Edge;

    bool operator==(const Vertex&) const = default;
  };

  /// One draw call.
  struct Batch {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    std::vector<TexturePtr> Textures;
    bool HasEffects = false;
    /// The pixels that its meshes cover, roughly.
    float Area = 0;
  };

  DrawList();

  void Clear();
  /// Copies `mesh` in; it need not outlive the call.
  void Add(const Mesh2D& mesh, const DrawState& state = {});

  bool IsEmpty() const { return _batches.empty(); }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  /// As many as the list takes draw calls.
  std::span<const Batch> Batches() const { return _batches; }
  /// Differs between any two contents, of this list or another.
  uint64_t Revision() const { return _revision; }

 private:
  Batch& BatchFor(const TexturePtr& page, bool hasEffects, float area);
  void ApplyEffects(const Mesh2D& mesh, const DrawEffects& effects, uint32_t firstVertex);
  void AddClipped(std::span<const uint32_t> indices, uint32_t firstVertex, const Rect& clip);

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  uint64_t _revision;
};

}  // namespace corvane::engine
