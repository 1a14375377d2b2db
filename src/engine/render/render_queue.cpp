#include "engine/render/render_queue.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/model.h"

namespace corvane::engine {
namespace {

/// Whether a joint's matrix leaves up as up and turns and scales its ground as a whole, as a sheet that lies level
/// in it lies level in the world.
bool KeepsLevel(const glm::mat4& matrix) {
  const glm::mat3 turn(matrix);
  const float scale = glm::length(turn[1]);
  const float slack = scale * 1e-4f;
  const auto small = [slack](float value) { return std::abs(value) <= slack; };
  return scale > 0 && turn[1].y > 0 && small(turn[1].x) && small(turn[1].z) && small(turn[0].y) && small(turn[2].y) &&
         small(glm::length(turn[0]) - scale) && small(glm::length(turn[2]) - scale) &&
         small(glm::dot(turn[0], turn[2]) / scale) && glm::determinant(turn) > 0;
}

/// How far past the edges of the rows the rays are taken, in the picture's heights from -1 to 1: beyond any sample of
/// the rows' pixels at the sizes drawn.
constexpr float SampleReach = 0.01f;
/// The share of the depth range kept clear of the near and the far plane, so that rounding cannot take a point of the
/// ground beyond either.
constexpr float DepthSlack = 0.999f;

// Every sample's ray starts from the eye, above the ground and over its rectangle. Those through the rows that reach
// the lowest height over the rectangle form a convex set of the picture, so where the four corners' rays do, all do;
// and since the rectangle is convex, each stays over it all the way, from above the highest height to below the
// lowest, and so passes through a triangle that faces up (ModelMesh::Ground). The heights of its first and last
// possible meeting lie in two planes, where the depth of the picture's points is extreme at the corners: where the
// corners' lie within the depth range, every sample's meeting does, and writes a depth before the farthest.
bool Hides(const CameraView& view, const RenderQueue::Ground& ground, glm::vec2 rows) {
  const auto over = [&](glm::vec3 point) {
    return point.x > ground.Least.x && point.x < ground.Most.x && point.z > ground.Least.y && point.z < ground.Most.y;
  };
  const glm::mat4 toGround = glm::inverse(ground.ToWorld);
  const glm::vec3 eye = toGround * glm::vec4(view.Position, 1);
  if (eye.y <= ground.Highest || !over(eye)) return false;
  const glm::mat4 fromClip = glm::inverse(view.ViewProjection);
  const glm::mat4 toClip = view.ViewProjection * ground.ToWorld;
  for (const float x : {-1 - SampleReach, 1 + SampleReach}) {
    for (const float y : {rows.x - SampleReach, rows.y + SampleReach}) {
      const glm::vec4 near = fromClip * glm::vec4(x, y, -1, 1);
      const glm::vec4 middle = fromClip * glm::vec4(x, y, 0, 1);
      const glm::vec3 sight = glm::mat3(toGround) * (glm::vec3(middle) / middle.w - glm::vec3(near) / near.w);
      if (!(sight.y < 0)) return false;
      const glm::vec4 first = toClip * glm::vec4(eye + sight * ((eye.y - ground.Highest) / -sight.y), 1);
      const glm::vec3 last = eye + sight * ((eye.y - ground.Lowest) / -sight.y);
      const glm::vec4 lastClip = toClip * glm::vec4(last, 1);
      if (!over(last) || first.w <= 0 || first.z <= -DepthSlack * first.w || lastClip.z >= DepthSlack * lastClip.w)
        return false;
    }
  }
  return true;
}

}  // namespace

bool CameraView::Sees(const Bounds& box) const {
  return ViewVolume(*this).Sees(box);
}

bool CameraView::SeesRows(const Bounds& box, float low, float high) const {
  const glm::mat4 rows = glm::transpose(ViewProjection);
  for (const glm::vec4& plane : {rows[1] - low * rows[3], high * rows[3] - rows[1]}) {
    const glm::vec3 inwards = plane;
    if (glm::dot(inwards, box.Center) + glm::dot(glm::abs(inwards), box.Extents) + plane.w < 0) return false;
  }
  return true;
}

ViewVolume::ViewVolume(const CameraView& view, std::optional<glm::vec2> rows) {
  // Each plane's row of the projection, added to or taken from its fourth row, is positive on the inside.
  const glm::mat4 matrix = glm::transpose(view.ViewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    _planes.at(size_t(axis) * 2) = Make(matrix[3] + matrix[axis]);
    _planes.at(size_t(axis) * 2 + 1) = Make(matrix[3] - matrix[axis]);
  }
  if (!rows) return;
  _planes[6] = Make(matrix[1] - rows->x * matrix[3]);
  _planes[7] = Make(rows->y * matrix[3] - matrix[1]);
  _count = 8;
}

bool ViewVolume::Sees(const Bounds& box) const {
  for (size_t i = 0; i < _count; ++i) {
    const Plane& plane = _planes[i];
    if (glm::dot(plane.Inwards, box.Center) + glm::dot(plane.Reach, box.Extents) + plane.Offset < 0) return false;
  }
  return true;
}

void RenderQueue::Reset(const CameraView& view) {
  _view = view;
  _vertices.clear();
  _indices.clear();
  _blended.clear();
  _meshes.clear();
  _matrices.clear();
  _grounds.clear();
  _submitting.reset();
}

void RenderQueue::AddTriangles(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices,
                               const BlendState& state) {
  if (indices.empty()) return;
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
    throw std::invalid_argument("The indices do not form triangles of the vertices.");
  }
  const uint32_t first = BeginTriangles(vertices, indices.size(), state);
  for (const uint32_t index : indices) _indices.push_back(first + index);
}

void RenderQueue::AddQuads(std::span<const WorldVertex> vertices, const BlendState& state) {
  const size_t quads = vertices.size() / 4;
  if (quads == 0) return;
  uint32_t corner = BeginTriangles(vertices, quads * 6, state);
  const size_t first = _indices.size();
  _indices.resize(first + quads * 6);
  for (uint32_t* index = _indices.data() + first; index != _indices.data() + _indices.size(); index += 6, corner += 4) {
    index[0] = index[3] = corner;
    index[1] = corner + 1;
    index[2] = index[4] = corner + 2;
    index[5] = corner + 3;
  }
}

void RenderQueue::AddPicture(const Sprite& sprite, glm::vec3 center, glm::vec3 toRight, glm::vec3 toTop, Color32 tint,
                             BlendMode blend, int sortingOrder) {
  const WorldVertex corners[] = {{center - toRight - toTop, sprite.UvAt({0, 0}), tint},
                                 {center + toRight - toTop, sprite.UvAt({1, 0}), tint},
                                 {center + toRight + toTop, sprite.UvAt({1, 1}), tint},
                                 {center - toRight + toTop, sprite.UvAt({0, 1}), tint}};
  AddQuads(corners, {sprite.Page, blend, sortingOrder});
  _blended.back().Depth = DepthOf(center);
}

void RenderQueue::AddMesh(const ModelMesh& mesh, const Material& material, std::span<const glm::mat4> joints,
                          glm::vec3 center, int sortingOrder, bool repainted) {
  _meshes.push_back({&mesh, &material, uint32_t(_matrices.size()), uint32_t(joints.size()), sortingOrder,
                     DepthOf(center), _submitting, repainted && !mesh.PaintworkTints.empty()});
  _matrices.insert(_matrices.end(), joints.begin(), joints.end());
  // Drawn culled, a mesh is wound by the matrix of its first joint.
  if (mesh.Grounds.empty() || joints.empty() || mesh.Blend != BlendMode::Opaque ||
      material.Blend != BlendMode::Opaque || glm::determinant(glm::mat3(joints.front())) <= 0)
    return;
  for (const ModelMesh::Ground& ground : mesh.Grounds) {
    if (ground.Joint >= joints.size() || !KeepsLevel(joints[ground.Joint])) continue;
    _grounds.push_back({joints[ground.Joint], ground.Least, ground.Most, ground.Lowest, ground.Highest});
  }
}

bool RenderQueue::GroundHides(std::optional<glm::vec2> rows) const {
  if (_view.Orthographic) return false;
  return std::ranges::any_of(
      _grounds, [&](const Ground& ground) { return Hides(_view, ground, rows.value_or(glm::vec2(-1, 1))); });
}

uint32_t RenderQueue::BeginTriangles(std::span<const WorldVertex> vertices, size_t indexCount,
                                     const BlendState& state) {
  _blended.push_back({state, DepthOf(vertices.front().Position), uint32_t(_indices.size()), uint32_t(indexCount)});
  const auto first = uint32_t(_vertices.size());
  _vertices.resize(first + vertices.size());
  const bool opaque = state.Blend == BlendMode::Opaque;
  const bool additive = state.Blend == BlendMode::Additive;
  // Stored premultiplied, where light that is added is simply colour without alpha: one blend function serves all.
  WorldVertex* stored = _vertices.data() + first;
  for (const WorldVertex& vertex : vertices) {
    const unsigned alpha = opaque ? 255 : vertex.Tint.A;
    const auto scaled = [alpha](uint8_t channel) { return uint8_t((channel * alpha + 127) / 255); };
    *stored++ = {vertex.Position,
                 vertex.Uv,
                 {scaled(vertex.Tint.R), scaled(vertex.Tint.G), scaled(vertex.Tint.B), uint8_t(additive ? 0 : alpha)}};
  }
  return first;
}

}  // namespace corvane::engine
