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

  /// Whether the list notes where each mesh went and how it was added, so that a list painted again can keep what did
  /// not change (Shift, Rewind). The notes cost memory for every mesh: worth it for a list that is painted again frame
  /// after frame. Starting to keep them clears the list; stopping keeps what it holds.
  void KeepPlaces(bool keep);
  bool KeepsPlaces() const { return _keepsPlaces; }
  /// While places are kept: the meshes added since the list was cleared, less those rewound.
  uint32_t MeshCount() const { return uint32_t(_places.size()); }
  /// Puts the meshes from `first` up to `last`, which were added from `meshes` (less the empty ones) and have not
  /// changed since, where `state` places them, where each was added with a state that differs from it in the
  /// transform's origin alone and is not cut by its clip: the list is then what adding them anew in `state` makes of
  /// it, less its batches (see Rewind). Else false, and the vertices of those meshes may be left between the two
  /// places, for Rewind to drop.
  bool Shift(uint32_t first, uint32_t last, std::span<const Mesh2D> meshes, const DrawState& state);
  /// Drops the meshes from `first` on and batches those before it anew, as adding them would: what is added next
  /// follows them as it would follow them in a list made anew. False, with the list to be cleared, where places are
  /// not kept or the batches would not come out as adding the meshes anew makes them.
  bool Rewind(uint32_t first);

  bool IsEmpty() const { return _batches.empty(); }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  /// As many as the list takes draw calls.
  std::span<const Batch> Batches() const { return _batches; }
  /// Differs between any two contents, of this list or another.
  uint64_t Revision() const { return _revision; }

 private:
  /// Where a mesh went, and what it was added with.
  struct Place {
    DrawState State;
    /// In the mesh's units.
    Rect Extent;
    TexturePtr Page;
    float Area = 0;
    uint32_t FirstVertex = 0;
    uint32_t FirstIndex = 0;
    uint8_t Slot = 0;
    bool HasEffects = false;
    /// Whether its clip cut it.
    bool Clipped = false;
  };

  Batch& BatchFor(const TexturePtr& page, bool hasEffects, float area, uint32_t firstIndex);
  void ApplyEffects(const Mesh2D& mesh, const DrawEffects& effects, uint32_t firstVertex);
  void AddClipped(std::span<const uint32_t> indices, uint32_t firstVertex, const Rect& clip);

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Place> _places;
  uint64_t _revision;
  bool _keepsPlaces = false;
};

}  // namespace corvane::engine
