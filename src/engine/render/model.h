#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/model_clip.h"

namespace corvane::engine {

struct ModelVertex {
  /// In the space of its joint's node.
  glm::vec3 Position{0};
  glm::vec3 Normal{0, 1, 0};
  glm::vec2 Uv{0};
  Color32 Tint;
  /// An index into the mesh's joints.
  uint8_t Joint = 0;
  /// 255 where the surface shows its colour whatever light falls on it.
  uint8_t Glow = 0;
};

/// Triangles of any number of nodes that are drawn in one call: each vertex follows one of the joints rigidly.
struct ModelMesh : std::enable_shared_from_this<ModelMesh> {
  /// What fits the least number of uniforms that a driver must offer.
  static constexpr size_t MaxJoints = 48;

  struct Joint {
    /// An index into the model's nodes.
    size_t Node = 0;
    /// Around the joint's vertices.
    Bounds Box;
  };

  /// A run of neighbouring triangles of one joint, in the order of the indices, and the box around them in the joint's
  /// space: a draw may leave out the pieces that lie wholly outside what it draws, which show nowhere in it.
  struct Piece {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    /// The least and the most vertex that its indices name.
    uint32_t LeastVertex = 0;
    uint32_t MostVertex = 0;
    uint8_t Joint = 0;
    Bounds Box;
  };
  /// The most triangles of one piece: few enough that a piece lies within a small part of a large surface, and enough
  /// that a model's pieces cost little to test.
  static constexpr uint32_t MostPieceTriangles = 32;

  /// Where the triangles of one joint surely hide what lies beyond them, seen from above: over its rectangle they form
  /// a surface without a gap whose edge keeps outside it, all of it between the two heights, so that every line that
  /// goes down from above the highest to below the lowest, and stays over the rectangle, passes through one more
  /// triangle that faces up than faces down. In the joint's space, from the model's file.
  struct Ground {
    uint8_t Joint = 0;
    /// Along x and z.
    glm::vec2 Least{0};
    glm::vec2 Most{0};
    float Lowest = 0;
    float Highest = 0;
  };

  /// What the driver is given. A mesh read from a file lets them go once a driver holds them (LetGeometryGo), and
  /// reads them again when they are wanted once more (RequireGeometry); one made in memory keeps them.
  mutable std::vector<ModelVertex> Vertices;
  /// The colour of each vertex in the model's second paintwork, the same shape painted otherwise; empty without one.
  /// Kept, since the driver is given them only once the second paintwork is first drawn.
  std::vector<Color32> PaintworkTints;
  mutable std::vector<uint32_t> Indices;
  std::vector<Joint> Joints;
  /// Every triangle lies in one, and they follow one another through the indices.
  std::vector<Piece> Pieces;
  std::vector<Ground> Grounds;
  /// Other than opaque for the parts that the file itself blends: glass, shafts of light.
  BlendMode Blend = BlendMode::Opaque;
  /// The diagonal of the largest of the joints' boxes.
  float LargestPart = 0;
  /// The model's file and the mesh's place among its meshes; empty for a mesh made in memory.
  std::filesystem::path File;
  size_t Place = 0;

  /// Whether it holds its vertices and indices now.
  bool HasGeometry() const { return !_letGo; }
  size_t IndexCount() const { return _letGo ? _indexCount : Indices.size(); }
  /// Lets go of the vertices and indices, where they can be read again from the file: a driver holds its own copy,
  /// which on a software driver lies in this process too.
  void LetGeometryGo() const;
  /// Reads the vertices and indices again if they were let go. Throws when the file no longer gives them.
  void RequireGeometry() const;

 private:
  mutable bool _letGo = false;
  mutable size_t _indexCount = 0;
};

/// A tree of named nodes with their geometry and animations, in the game's left-handed space. It does not change once
/// made, and is shared by the ModelRenderers that show it. Loading touches nothing shared, so it may run on a worker.
struct Model {
  struct Node {
    std::string Name;
    /// Always earlier in the list; none for a root.
    std::optional<size_t> Parent;
  };

  /// Reads binary glTF: rigid nodes, vertex and material colours (a second set of vertex colours is the second
  /// paintwork), unlit and emissive materials (which glow), blended ones (additive when their name starts with
  /// "additive"), and node animations. The error is a sentence.
  static std::expected<Model, std::string> Decode(std::span<const uint8_t> glb);
  /// The error names the file.
  static std::expected<Model, std::string> Load(const std::filesystem::path& file);

  /// White shapes one unit across, around the origin. The quad faces -z, towards a camera that has not been turned.
  static Model Cube();
  static Model Sphere();
  static Model Quad();

  /// Appends triangles that follow `node` to a mesh that has room for them, and answers that, or none when there are
  /// no triangles. `paintwork` has the vertices' colours in the second paintwork, if any; without it they keep their
  /// own there.
  ModelMesh* AddTriangles(size_t node, BlendMode blend, std::span<const ModelVertex> vertices,
                          std::span<const uint32_t> indices, std::span<const Color32> paintwork = {});
  /// Whether the model can be drawn in a second paintwork.
  bool HasPaintwork() const;

  std::vector<Node> Nodes;
  /// One a node.
  std::vector<NodePose> RestPose;
  std::vector<std::shared_ptr<ModelMesh>> Meshes;
  std::vector<ModelClip> Clips;
};

using ModelPtr = std::shared_ptr<const Model>;

}  // namespace corvane::engine
