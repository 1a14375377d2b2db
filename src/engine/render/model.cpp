/*
 * Gathers triangles into meshes that several nodes can share, and makes the basic shapes the same
 * way. AddTriangles picks or creates a mesh, gives the node a joint in it, shifts the indices past
 * the vertices already there, and has AddPieces cut the new run into small boxed pieces. A mesh
 * that came from a file can later drop its vertices and indices and decode the file again to get
 * them back; its joints, pieces and second tints stay in memory throughout.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <cstdint>
#include <expected>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/render/maths.h"

namespace corvane::engine {
namespace {

constexpr int SphereRings = 12;
constexpr int SphereSegments = 24;

Model ShapeOf(std::string name) {
  return {.Nodes = {{std::move(name)}}, .RestPose = {NodePose{}}};
}

/// A unit square that lies `distance` along its normal.
void AddFace(Model& model, glm::vec3 normal, float distance) {
  // The square is laid out facing -z and then turned, so a corner at z = -distance ends up
  // `distance` along the normal. The v coordinate is flipped: the bottom corners, y 0, get v 1.
  const glm::quat facing = LookRotation(-normal);
  std::vector<ModelVertex> corners;
  for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    corners.push_back({facing * glm::vec3(corner - 0.5f, -distance), normal, {corner.x, 1 - corner.y}});
  }
  constexpr uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
  model.AddTriangles(0, BlendMode::Opaque, corners, Indices);
}

/// Adds the triangles that begin at `firstIndex` among the mesh's indices, of its last joint, to its pieces: to the
/// last piece while it has room and is of the same joint.
void AddPieces(ModelMesh& mesh, uint32_t firstIndex, uint32_t firstVertex, std::span<const ModelVertex> vertices,
               std::span<const uint32_t> indices) {
  const auto joint = uint8_t(mesh.Joints.size() - 1);
  for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const uint32_t at = firstIndex + uint32_t(corner);
    ModelMesh::Piece* piece = mesh.Pieces.empty() ? nullptr : &mesh.Pieces.back();
    // A full piece, another joint or a gap in the indices starts a new piece. A first call with 40
    // triangles thus gives one piece of 96 indices and one of 24.
    const bool fits = piece && piece->Joint == joint && piece->FirstIndex + piece->IndexCount == at &&
                      piece->IndexCount < ModelMesh::MostPieceTriangles * 3;
    // The box grows from a corner of this triangle, so the default box of a new piece never enters
    // it.
    glm::vec3 min = vertices[indices[corner]].Position;
    glm::vec3 max = min;
    const uint32_t vertex = firstVertex + indices[corner];
    if (fits) {
      min = glm::min(min, piece->Box.Min());
      max = glm::max(max, piece->Box.Max());
    } else {
      piece = &mesh.Pieces.emplace_back(
          ModelMesh::Piece{.FirstIndex = at, .LeastVertex = vertex, .MostVertex = vertex, .Joint = joint});
    }
    for (size_t i = 0; i < 3; ++i) {
      min = glm::min(min, vertices[indices[corner + i]].Position);
      max = glm::max(max, vertices[indices[corner + i]].Position);
      piece->LeastVertex = std::min(piece->LeastVertex, firstVertex + indices[corner + i]);
      piece->MostVertex = std::max(piece->MostVertex, firstVertex + indices[corner + i]);
    }
    piece->IndexCount += 3;
    piece->Box = Bounds::FromMinMax(min, max);
  }
}

}  // namespace

Model Model::Cube() {
  Model cube = ShapeOf("Cube");
  for (const glm::vec3 axis : {WorldRight, WorldUp, WorldForward}) {
    AddFace(cube, axis, 0.5f);
    AddFace(cube, -axis, 0.5f);
  }
  return cube;
}

Model Model::Quad() {
  Model quad = ShapeOf("Quad");
  AddFace(quad, -WorldForward, 0);
  return quad;
}

Model Model::Sphere() {
  std::vector<ModelVertex> vertices;
  std::vector<uint32_t> indices;
  for (int ring = 0; ring <= SphereRings; ++ring) {
    for (int segment = 0; segment <= SphereSegments; ++segment) {
      const glm::vec2 uv{float(segment) / SphereSegments, float(ring) / SphereRings};
      const glm::vec3 normal = Euler(180 * uv.y - 90, -360 * uv.x, 0) * WorldForward;
      const auto here = uint32_t(vertices.size());
      // A row holds one vertex more than it has segments, since the seam needs both u 0 and u 1 at
      // the same position. With 25 a row, vertex 26 has 1 above it and adds 25 26 1 and 25 1 0. In
      // ring 0 the subtraction wraps around, but the value goes unused there.
      const uint32_t above = here - (SphereSegments + 1);
      vertices.push_back({normal * 0.5f, normal, uv});
      if (ring > 0 && segment > 0) indices.insert(indices.end(), {here - 1, here, above, here - 1, above, above - 1});
    }
  }
  Model sphere = ShapeOf("Sphere");
  sphere.AddTriangles(0, BlendMode::Opaque, vertices, indices);
  return sphere;
}

ModelMesh* Model::AddTriangles(size_t node, BlendMode blend, std::span<const ModelVertex> vertices,
                               std::span<const uint32_t> indices, std::span<const Color32> paintwork) {
  // Both checks come before any change, so a refused call leaves the model as it was. Indices
  // count from the start of `vertices` and are not checked here: each must be below its size.
  if (indices.empty()) return nullptr;
  if (!paintwork.empty() && paintwork.size() != vertices.size()) {
    throw std::invalid_argument("A paintwork needs a colour for each vertex.");
  }
  // Only a mesh's last joint can take more triangles. A mesh with all 48 joints in use therefore
  // still serves the node of its last one, while a node that returns after another gets a second
  // joint.
  auto roomy = std::ranges::find_if(Meshes, [&](const std::shared_ptr<ModelMesh>& mesh) {
    return mesh->Blend == blend && (mesh->Joints.size() < ModelMesh::MaxJoints || mesh->Joints.back().Node == node);
  });
  ModelMesh& mesh = roomy != Meshes.end() ? **roomy : *Meshes.emplace_back(std::make_shared<ModelMesh>());
  mesh.Blend = blend;
  if (mesh.Joints.empty() || mesh.Joints.back().Node != node)
    mesh.Joints.push_back({node, {vertices.front().Position}});

  Bounds& box = mesh.Joints.back().Box;
  glm::vec3 min = box.Min();
  glm::vec3 max = box.Max();
  const auto first = uint32_t(mesh.Vertices.size());
  // Works on a copy, as the joint the caller set is replaced by the joint's place in this mesh.
  for (ModelVertex vertex : vertices) {
    vertex.Joint = uint8_t(mesh.Joints.size() - 1);
    mesh.Vertices.push_back(vertex);
    for (int axis = 0; axis < 3; ++axis) {
      min[axis] = std::min(min[axis], vertex.Position[axis]);
      max[axis] = std::max(max[axis], vertex.Position[axis]);
    }
  }
  const auto firstIndex = uint32_t(mesh.Indices.size());
  for (const uint32_t index : indices) mesh.Indices.push_back(first + index);
  box = Bounds::FromMinMax(min, max);
  AddPieces(mesh, firstIndex, first, vertices, indices);
  // A joint's box only grows, so the running maximum stays the diagonal of the largest box.
  mesh.LargestPart = std::max(mesh.LargestPart, glm::length(box.Size()));

  // The second paintwork covers all of a mesh or none of it.
  if (paintwork.empty() && mesh.PaintworkTints.empty()) return &mesh;
  // Keeps the second tints either empty or as many as the vertices. If 100 vertices came without a
  // paintwork and 20 now bring one, the first 100 repeat their own tints before the 20 are added.
  for (size_t vertex = mesh.PaintworkTints.size(); vertex < first; ++vertex) {
    mesh.PaintworkTints.push_back(mesh.Vertices[vertex].Tint);
  }
  for (size_t vertex = 0; vertex < vertices.size(); ++vertex) {
    mesh.PaintworkTints.push_back(paintwork.empty() ? vertices[vertex].Tint : paintwork[vertex]);
  }
  return &mesh;
}

void ModelMesh::LetGeometryGo() const {
  if (File.empty() || _letGo) return;
  // The count must be taken before the lists are emptied, as IndexCount answers from it afterwards
  // and RequireGeometry compares it. A second call returns above, or it would record 0.
  _indexCount = Indices.size();
  _letGo = true;
  // Assigning an empty list would keep the memory; a vector of its own takes it away.
  std::vector<ModelVertex>().swap(Vertices);
  std::vector<uint32_t>().swap(Indices);
}

void ModelMesh::RequireGeometry() const {
  if (!_letGo) return;
  std::expected<Model, std::string> model = Model::Load(File);
  if (!model) throw std::runtime_error(model.error());
  // Joints and pieces are still those of the first reading, so the mesh in the same place must
  // match in its number of indices and joints. A throw here leaves the geometry let go.
  ModelMesh* again = Place < model->Meshes.size() ? model->Meshes[Place].get() : nullptr;
  if (!again || again->Indices.size() != _indexCount || again->Joints.size() != Joints.size()) {
    throw std::runtime_error(File.string() + ": The model changed after it was read.");
  }
  Vertices = std::move(again->Vertices);
  Indices = std::move(again->Indices);
  _letGo = false;
}

bool Model::HasPaintwork() const {
  return std::ranges::any_of(Meshes, [](const auto& mesh) { return !mesh->PaintworkTints.empty(); });
}

}  // namespace corvane::engine
