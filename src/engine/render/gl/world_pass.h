#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/shader.h"

namespace corvane::engine {

/// Draws a camera's shot: solid meshes from near to far, the sky where they leave room, then all that blends from far
/// to near. Keeps each mesh with the driver for as long as its model lives.
class WorldPass {
 public:
  explicit WorldPass(GpuDevice& device);

  /// Into the bound target, which must have depth, over the viewport: where that is larger than the target, the target
  /// receives its part of the picture. `rows` are the heights of that part, from -1 at the picture's foot to 1 at its
  /// top, and a model that lies wholly outside them is not drawn.
  void Draw(const Shot& shot, std::optional<glm::vec2> rows = {});
  /// Links the programs that drawing the shot takes, ahead of its first draw.
  void Prepare(const Shot& shot);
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
  /// What DrawBlended draws with one call: a mesh, or triangles of one page.
  struct BlendedDraw {
    const RenderQueue::MeshDraw* Mesh = nullptr;
    const Texture* Page = nullptr;
    /// The runs of triangles among the sorted items.
    size_t FirstItem = 0;
    size_t EndItem = 0;
    /// Whether they all add light.
    bool AddsLight = false;
    /// The finest and the coarsest mipmap that they sample, and where the page's copy starts when they are drawn.
    SampledLevels Levels;
    int Copy = 0;
    /// Among the draws of a stretch that adds light, which share a page and its copy.
    size_t Group = 0;
    /// In the sorted indices, which leave out the triangles that can change no pixel of what is drawn.
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    /// Those of all the draw's triangles, as the frame counts them.
    uint32_t CountedIndices = 0;
  };
  struct HeldCopy {
    const Texture* Page = nullptr;
    std::optional<int> Level;
  };

  void DrawBlended(const Shot& shot);
  /// A draw for each mesh and each run of neighbours that share a page, in the sorted order.
  void PlanBlendedDraws(const RenderQueue& queue);
  /// Reorders each stretch of draws that only adds light so that those that sample one copy lie together.
  void GroupAddedLight();
  /// Merges neighbours that sample one copy, and gives the driver their indices in the order of the draws, without the
  /// triangles that change no pixel of what is drawn.
  void FillBlendedGeometry(const RenderQueue& queue);
  void DrawTriangles(const Shot& shot, const BlendedDraw& draw);
  /// Light that is added has no alpha, so what lies beneath keeps its colour under it, and the driver need only add the
  /// two: the same pixels for less work. Set for each blended draw, and back to blending over for what follows.
  void BlendAdding(bool adds);
  /// Whether the mesh's model reaches into the part of the picture drawn. One that does not binds its pictures all the
  /// same, so that the copies that the draws after it sample are those of the whole picture.
  bool Reaches(const Shot& shot, const RenderQueue::MeshDraw& draw);
  void DrawMesh(const Shot& shot, const RenderQueue::MeshDraw& draw);
  /// The runs of the mesh's indices whose pieces reach what is drawn, in their order, into _runs.
  void ChooseRuns(const Shot& shot, const RenderQueue::MeshDraw& draw);
  const MeshCopy& BindMesh(const ModelMesh& mesh, bool repainted);
  void SetLighting(const Shot& shot);
  void SetMaterial(const Shot& shot, const Material& material, BlendMode blend);

  GpuDevice& _device;
  Shader _meshShader;
  Shader _skyShader;
  Shader _blendedShader;
  Geometry _blendedGeometry;
  /// The indices of the part of a mesh that a draw reaches, gathered by the driver.
  SharedIndices _runIndices;
  std::map<const ModelMesh*, MeshCopy> _meshes;
  /// A bit for each variant of the mesh shader that has the current shot's lighting.
  uint64_t _litVariants = 0;
  /// The size in pixels of the whole picture, which the viewport spans.
  glm::vec2 _target{1};
  /// Where the target drawn into lies in the whole picture, in pixels: a viewport may begin before the target does.
  glm::vec2 _origin{0};
  std::optional<glm::vec2> _rows;
  bool _addingLight = false;

  // Kept for their memory.
  std::vector<Item> _items;
  std::vector<uint32_t> _sortedIndices;
  std::vector<BlendedDraw> _draws;
  std::vector<HeldCopy> _held;
  std::vector<std::pair<const Texture*, int>> _groups;
  std::vector<IndexRun> _runs;
  /// The least and the most vertex that the chosen runs name.
  uint32_t _leastVertex = 0;
  uint32_t _mostVertex = 0;
};

}  // namespace corvane::engine
