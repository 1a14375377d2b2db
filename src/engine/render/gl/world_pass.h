#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/shader.h"

namespace corvane::engine {

/// Draws a camera's shot: solid meshes from near to far, the sky where they leave room, then all that blends from far
/// to near. Keeps each mesh with the driver for as long as its model lives.
class WorldPass {
 public:
  explicit WorldPass(GpuDevice& device);

  /// Into the bound target, which must have depth.
  void Draw(const Shot& shot);
  void ReleaseUnusedMeshes();

 private:
  struct MeshCopy {
    std::weak_ptr<const ModelMesh> Source;
    Geometry Buffers;
    /// Whether the driver has the colours of the mesh's second paintwork, which it copies when first drawn in it.
    bool HasPaintwork = false;
  };

  /// A mesh or a run of triangles, for sorting them together.
  struct Item {
    int Order = 0;
    float Depth = 0;
    const RenderQueue::MeshDraw* Mesh = nullptr;
    const RenderQueue::Triangles* Triangles = nullptr;
  };

  void DrawSolids(const Shot& shot);
  void DrawSky(const Shot& shot);
  void DrawBlended(const Shot& shot);
  void FillBlendedGeometry(const RenderQueue& queue);
  void DrawTriangles(const Shot& shot, const TexturePtr& page, uint32_t firstIndex, uint32_t indexCount);
  void DrawMesh(const Shot& shot, const RenderQueue::MeshDraw& draw);
  void BindMesh(const ModelMesh& mesh, bool repainted);
  void SetLighting(const Shot& shot);
  void SetMaterial(const Shot& shot, const Material& material, BlendMode blend);

  GpuDevice& _device;
  Shader _meshShader;
  Shader _skyShader;
  Shader _blendedShader;
  Geometry _blendedGeometry;
  std::map<const ModelMesh*, MeshCopy> _meshes;
  /// A bit for each variant of the mesh shader that has the current shot's lighting.
  unsigned _litVariants = 0;

  // Kept for their memory.
  std::vector<Item> _items;
  std::vector<uint32_t> _sortedIndices;
};

}  // namespace corvane::engine
