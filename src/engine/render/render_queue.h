#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bounds.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace corvane::engine {

struct ModelMesh;

/// Where a camera stands and looks, in the world.
struct CameraView {
  glm::vec3 Position{0};
  glm::vec3 Right{1, 0, 0};
  glm::vec3 Up{0, 1, 0};
  glm::vec3 Forward{0, 0, 1};
  bool Orthographic = false;
  glm::mat4 ViewProjection{1};

  /// False only when all of the box is out of view.
  bool Sees(const Bounds& box) const;
  /// False only when all of the box lies below `low` or above `high`, the heights in the picture from -1 at its foot to
  /// 1 at its top.
  bool SeesRows(const Bounds& box, float low, float high) const;
};

/// The planes around what a view shows, and around some of its rows, worked out once for many boxes: it judges each
/// box exactly as the view's own Sees and SeesRows do.
class ViewVolume {
 public:
  /// `rows`, where given, holds the heights `low` and `high` of SeesRows.
  explicit ViewVolume(const CameraView& view, std::optional<glm::vec2> rows = std::nullopt);

  /// As CameraView::Sees, and SeesRows where there are rows.
  bool Sees(const Bounds& box) const;

 private:
  struct Plane {
    glm::vec3 Inwards{0};
    glm::vec3 Reach{0};
    float Offset = 0;
  };
  static Plane Make(const glm::vec4& plane) { return {plane, glm::abs(glm::vec3(plane)), plane.w}; }

  std::array<Plane, 8> _planes;
  size_t _count = 6;
};

struct WorldVertex {
  /// In the world.
  glm::vec3 Position{0};
  glm::vec2 Uv{0};
  /// Straight alpha. With additive blending, alpha scales the light that is added.
  Color32 Tint;
};

struct BlendState {
  /// None for plain geometry; Texture::SoftDisc suits glows and beams.
  TexturePtr Page;
  BlendMode Blend = BlendMode::Alpha;
  /// Lower orders are drawn first; within an order, the farther first. Shadows and floor marks are below 0.
  int SortingOrder = 0;
};

/// What one camera is to draw in this frame. Each Renderer that the camera sees adds to it from Submit. Blended
/// triangles are unlit, two-sided and hidden by solid things; neighbours in the sorted order that use one texture
/// share a draw call, whatever their blend modes, and so do the triangles of one texture among neighbours that all add
/// light, which sums the same in any order.
class RenderQueue {
 public:
  /// A run of blended triangles.
  struct Triangles {
    BlendState State;
    float Depth = 0;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
  };

  /// One mesh of a model. The pointers are good for the frame.
  struct MeshDraw {
    const ModelMesh* Mesh = nullptr;
    const Material* Surface = nullptr;
    uint32_t FirstMatrix = 0;
    uint32_t MatrixCount = 0;
    int SortingOrder = 0;
    float Depth = 0;
    /// Around all that the mesh's renderer shows, in the world, where it tells.
    std::optional<Bounds> Box;
    /// In the mesh's second paintwork.
    bool Repainted = false;
  };

  /// Ground that a solid mesh surely covers (ModelMesh::Ground), placed by the world matrix of its joint.
  struct Ground {
    glm::mat4 ToWorld{1};
    /// In the joint's space, along x and z.
    glm::vec2 Least{0};
    glm::vec2 Most{0};
    float Lowest = 0;
    float Highest = 0;
  };

  /// Empties the queue, keeping its memory.
  void Reset(const CameraView& view);
  const CameraView& View() const { return _view; }

  /// Copies the triangles in. They are sorted as one, by their first vertex.
  void AddTriangles(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices, const BlendState& state);
  /// As AddTriangles, for quads: every four vertices go around one.
  void AddQuads(std::span<const WorldVertex> vertices, const BlendState& state);
  /// A sprite as a quad that reaches from `center` by `toRight` and `toTop` either way.
  void AddPicture(const Sprite& sprite, glm::vec3 center, glm::vec3 toRight, glm::vec3 toTop, Color32 tint,
                  BlendMode blend, int sortingOrder);
  /// `joints` holds the world matrix of each of the mesh's joints. `repainted` draws the mesh's second paintwork, which
  /// it must have. A solid mesh brings its grounds, where their joints' matrices keep up as up and scale alike along
  /// every axis.
  void AddMesh(const ModelMesh& mesh, const Material& material, std::span<const glm::mat4> joints, glm::vec3 center,
               int sortingOrder, bool repainted = false);
  /// Before a renderer adds what it shows: the box around all of it, where it tells.
  void Submitting(const std::optional<Bounds>& box) { _submitting = box; }

  std::span<const WorldVertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  std::span<const Triangles> Blended() const { return _blended; }
  std::span<const MeshDraw> Meshes() const { return _meshes; }
  std::span<const glm::mat4> Matrices() const { return _matrices; }
  std::span<const Ground> Grounds() const { return _grounds; }

  /// Whether one of the grounds surely hides all that lies beyond it from every sample of the picture's rows, from -1
  /// at its foot to 1 at its top, or of all the picture without them: so that nothing beyond the solids shows there.
  bool GroundHides(std::optional<glm::vec2> rows = std::nullopt) const;

 private:
  uint32_t BeginTriangles(std::span<const WorldVertex> vertices, size_t indexCount, const BlendState& state);
  float DepthOf(glm::vec3 point) const { return glm::dot(point - _view.Position, _view.Forward); }

  CameraView _view;
  std::vector<WorldVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Triangles> _blended;
  std::vector<MeshDraw> _meshes;
  std::vector<glm::mat4> _matrices;
  std::vector<Ground> _grounds;
  std::optional<Bounds> _submitting;
};

}  // namespace corvane::engine
