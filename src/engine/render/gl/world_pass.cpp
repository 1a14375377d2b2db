#include "engine/render/gl/world_pass.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/render/gl/world_shaders.h"
#include "engine/render/model.h"
#include "engine/render/render_queue.h"

namespace corvane::engine {
namespace {

using enum VertexAttribute::Storage;

constexpr VertexAttribute MeshLayout[] = {
    {Floats, 3, offsetof(ModelVertex, Position)}, {Floats, 3, offsetof(ModelVertex, Normal)},
    {Floats, 2, offsetof(ModelVertex, Uv)},       {UnitBytes, 4, offsetof(ModelVertex, Tint)},
    {Bytes, 2, offsetof(ModelVertex, Joint)},
};

constexpr VertexAttribute BlendedLayout[] = {
    {Floats, 3, offsetof(WorldVertex, Position)},
    {Floats, 2, offsetof(WorldVertex, Uv)},
    {UnitBytes, 4, offsetof(WorldVertex, Tint)},
};

// The mipmaps that the driver samples from a page over the triangles, drawn into a target of that size in pixels, added
// to `levels`. Each triangle maps its picture evenly in the world; in perspective a pixel's footprint on it grows with
// the square of its depth, so the nearest corner's share of the farthest one's bounds it from below, and the inverse
// from above.
void AddSampledLevels(const Texture& page, std::span<const WorldVertex> vertices, std::span<const uint32_t> indices,
                      const glm::mat4& toClip, glm::vec2 target, SampledLevels& levels) {
  if (!page.Options().Mipmaps) return levels.Add({0, 0});
  const glm::vec2 texels = page.Size();
  // Once the finest level is sampled along with another, no more triangles can tell anything new.
  for (size_t corner = 0; (levels.Finest > 0 || levels.AreOne()) && corner + 2 < indices.size(); corner += 3) {
    std::array<glm::vec2, 3> pixels;
    std::array<glm::vec2, 3> uvs;
    float nearest = 0;
    float farthest = 0;
    for (size_t i = 0; i < 3; ++i) {
      const WorldVertex& vertex = vertices[indices[corner + i]];
      const glm::vec4 clip = toClip * glm::vec4(vertex.Position, 1);
      // Behind the eye the picture is cut where it reaches it, and could show at any size.
      if (clip.w < 1e-4f) return levels.Add({0, GpuDevice::MostMipmapLevel});
      pixels[i] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * target;
      uvs[i] = vertex.Uv * texels;
      nearest = i == 0 ? clip.w : std::min(nearest, clip.w);
      farthest = std::max(farthest, clip.w);
    }
    const float nearShare = nearest / farthest;
    const int coarsest = GpuDevice::CoarsestLevel(pixels, uvs, 1 / (nearShare * nearShare));
    for (glm::vec2& uv : uvs) uv *= nearShare * nearShare;
    levels.Add({GpuDevice::FinestLevel(pixels, uvs), coarsest});
  }
}

// Whether a blended triangle can change a pixel of what is drawn. Its colours are premultiplied, so one whose corners
// are all nothing, alpha included, leaves what lies beneath exactly as it was, whichever way it blends; and one wholly
// outside the view, or the rows drawn, reaches no pixel.
bool Shows(std::span<const WorldVertex> vertices, std::span<const uint32_t> corners, const ViewVolume& volume) {
  const WorldVertex& a = vertices[corners[0]];
  const WorldVertex& b = vertices[corners[1]];
  const WorldVertex& c = vertices[corners[2]];
  const auto nothing = [](Color32 tint) { return (tint.R | tint.G | tint.B | tint.A) == 0; };
  if (nothing(a.Tint) && nothing(b.Tint) && nothing(c.Tint)) return false;
  Bounds box = Bounds::FromMinMax(glm::min(glm::min(a.Position, b.Position), c.Position),
                                  glm::max(glm::max(a.Position, b.Position), c.Position));
  // A little wider, so that no rounding here or in the driver leaves out a triangle that reaches a pixel.
  box.Extents += box.Extents * 1e-4f + 1e-4f;
  return volume.Sees(box);
}

/// Those of the two triangles that the sky is drawn with.
constexpr uint32_t SkyIndices = 6;

/// Where MeshLayout has the vertices' colours.
constexpr size_t TintLocation = 3;
static_assert(MeshLayout[TintLocation].Offset == offsetof(ModelVertex, Tint));

enum MeshFeature : unsigned { Textured = 1, PixelLights = 2, Detailed = 4, Blended = 8, OneLight = 16, TwoLights = 32 };

/// The variant that works out just the directional lights that the shot has.
unsigned LightFeatures(const Lighting& lights) {
  const size_t count = lights.Directionals.size();
  return count <= 1 ? OneLight : count == 2 ? TwoLights : 0;
}

static_assert(ModelMesh::MaxJoints == 48 && Lighting::MaxDirectional == 3 && Lighting::MaxPoints == 4,
              "The mesh shader spells out the lengths of its arrays");

BlendMode BlendOf(const RenderQueue::MeshDraw& draw) {
  return draw.Mesh->Blend != BlendMode::Opaque ? draw.Mesh->Blend : draw.Surface->Blend;
}

/// Whether the faces are so large that a point light must be worked out for each pixel to show on them.
bool IsCoarse(const RenderQueue& queue, const RenderQueue::MeshDraw& draw) {
  // In metres: no guard has a part of this size, and every floor has.
  constexpr float CoarsePart = 6;
  const glm::mat4& joint = queue.Matrices()[draw.FirstMatrix];
  return draw.Mesh->LargestPart * std::max({glm::length(joint[0]), glm::length(joint[1]), glm::length(joint[2])}) >
         CoarsePart;
}

glm::vec4 Squared(const Color& color) {
  return ToVector(color * color);
}

/// A repeating picture looks the same a whole tile further on, and an offset that keeps growing as it scrolls would
/// otherwise lose the precision of its fraction.
glm::vec4 Placement(const Texture& picture, glm::vec2 scale, glm::vec2 offset) {
  return {scale, picture.Options().Repeat ? glm::fract(offset) : offset};
}

/// The variant of the mesh program that draws it.
unsigned MeshFeatures(const Shot& shot, const RenderQueue::MeshDraw& draw) {
  const Material& material = *draw.Surface;
  const BlendMode blend = BlendOf(draw);
  const bool pixelLights =
      IsCoarse(shot.Queue, draw) && material.Lit && blend == BlendMode::Opaque && !shot.Lights.Points.empty();
  return (material.MainTexture ? Textured : 0) | (pixelLights ? PixelLights : 0) |
         (material.DetailTexture ? Detailed : 0) | (blend != BlendMode::Opaque ? Blended : 0) |
         LightFeatures(shot.Lights);
}

void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

WorldPass::WorldPass(GpuDevice& device)
    : _device(device),
      _meshShader(device, {shaders::MeshCommon,
                           shaders::MeshVertex,
                           shaders::MeshFragment,
                           {"TEXTURED", "PIXEL_LIGHTS", "DETAILED", "BLENDED", "ONE_LIGHT", "TWO_LIGHTS"}}),
      _skyShader(device, {shaders::SkyCommon, shaders::SkyVertex, shaders::SkyFragment}),
      _blendedShader(device, {shaders::BlendedCommon, shaders::BlendedVertex, shaders::BlendedFragment}),
      _blendedGeometry(device, BlendedLayout, sizeof(WorldVertex)),
      _runIndices{device.Create(GpuKind::Buffer)} {}

void WorldPass::Draw(const Shot& shot, std::optional<glm::vec2> rows) {
  _litVariants = 0;
  _rows = rows;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  _target = {viewport[2], viewport[3]};
  _origin = {-viewport[0], -viewport[1]};
  glClearColor(shot.Background.R, shot.Background.G, shot.Background.B, 1);
  glClear(GL_DEPTH_BUFFER_BIT | (shot.Behind == Backdrop::Color ? GL_COLOR_BUFFER_BIT : 0));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  DrawSolids(shot);

  glDepthMask(GL_FALSE);
  if (shot.Behind == Backdrop::Sky) {
    // Where solid ground surely covers all that is drawn, the sky would show at no sample; it is counted all the same,
    // as the parts of a frame count what the whole picture draws.
    if (shot.Queue.GroundHides(_rows)) {
      _device.CountIndexed(SkyIndices);
    } else {
      DrawSky(shot);
    }
  }
  glEnable(GL_BLEND);
  DrawBlended(shot);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void WorldPass::Prepare(const Shot& shot) {
  for (const RenderQueue::MeshDraw& draw : shot.Queue.Meshes()) _meshShader.Prepare(MeshFeatures(shot, draw));
  if (shot.Behind == Backdrop::Sky) _skyShader.Prepare();
  if (!shot.Queue.Blended().empty()) _blendedShader.Prepare();
}

void WorldPass::ReleaseUnusedMeshes() {
  std::erase_if(_meshes, [](const auto& entry) { return entry.second.Source.expired(); });
}

void WorldPass::DrawSolids(const Shot& shot) {
  _items.clear();
  for (const RenderQueue::MeshDraw& draw : shot.Queue.Meshes()) {
    // Scenery goes last, since the figures hide parts of it and never the other way round.
    if (BlendOf(draw) == BlendMode::Opaque) _items.push_back({IsCoarse(shot.Queue, draw), draw.Depth, &draw});
  }
  std::ranges::stable_sort(_items, {}, [](const Item& item) { return std::pair(item.Order, item.Depth); });
  for (const Item& item : _items) {
    if (Reaches(shot, *item.Mesh)) DrawMesh(shot, *item.Mesh);
  }
}

void WorldPass::DrawSky(const Shot& shot) {
  const Surroundings& around = shot.Lights.Around;
  glDisable(GL_CULL_FACE);
  _skyShader.Use();
  _skyShader.Set("ClipToWorld", glm::inverse(shot.Queue.View().ViewProjection));
  _skyShader.Set("Top", ToVector(around.SkyTop));
  _skyShader.Set("Below", ToVector(around.SkyBelow));
  _skyShader.Set("Origin", glm::vec4(_origin, 0, 0));
  _skyShader.Set(
      "Horizon",
      ToVector(around.SkyHorizon.WithAlpha(1 / std::sin(glm::radians(std::clamp(around.SkySpread, 1.f, 90.f))))));
  _device.DrawGenerated(GL_TRIANGLE_STRIP, SkyIndices / 3 + 2);
}

void WorldPass::DrawBlended(const Shot& shot) {
  _items.clear();
  for (const RenderQueue::MeshDraw& draw : shot.Queue.Meshes()) {
    if (BlendOf(draw) != BlendMode::Opaque) _items.push_back({draw.SortingOrder, draw.Depth, &draw});
  }
  for (const RenderQueue::Triangles& run : shot.Queue.Blended()) {
    _items.push_back({run.State.SortingOrder, run.Depth, nullptr, &run});
  }
  std::ranges::stable_sort(_items, {}, [](const Item& item) { return std::pair(item.Order, -item.Depth); });
  PlanBlendedDraws(shot.Queue);
  GroupAddedLight();
  FillBlendedGeometry(shot.Queue);

  for (const BlendedDraw& draw : _draws) {
    if (draw.Mesh) {
      if (!Reaches(shot, *draw.Mesh)) continue;
      BlendAdding(BlendOf(*draw.Mesh) == BlendMode::Additive);
      DrawMesh(shot, *draw.Mesh);
    } else {
      BlendAdding(draw.AddsLight);
      DrawTriangles(shot, draw);
    }
  }
  BlendAdding(false);
}

void WorldPass::BlendAdding(bool adds) {
  if (std::exchange(_addingLight, adds) != adds) glBlendFunc(GL_ONE, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void WorldPass::PlanBlendedDraws(const RenderQueue& queue) {
  // A draw for each mesh, and one for each run of neighbours that use one page.
  _draws.clear();
  for (size_t item = 0; item < _items.size();) {
    if (const RenderQueue::MeshDraw* mesh = _items[item].Mesh) {
      _draws.push_back({.Mesh = mesh, .FirstItem = item, .EndItem = item + 1});
      ++item;
      continue;
    }
    BlendedDraw& draw = _draws.emplace_back(
        BlendedDraw{.Page = _items[item].Triangles->State.Page.get(), .FirstItem = item, .AddsLight = true});
    for (; item < _items.size() && _items[item].Triangles && _items[item].Triangles->State.Page.get() == draw.Page;
         ++item) {
      draw.AddsLight = draw.AddsLight && _items[item].Triangles->State.Blend == BlendMode::Additive;
    }
    draw.EndItem = item;
  }

  // Where the copy of each page starts that the draws sample, taken in this order.
  _held.clear();
  const auto held = [&](const Texture& texture) -> std::optional<int>& {
    const auto found = std::ranges::find(_held, &texture, &HeldCopy::Page);
    return found != _held.end() ? found->Level : _held.emplace_back(&texture, _device.CopyLevel(texture)).Level;
  };
  const auto bind = [&](const Texture& texture, int finest) {
    std::optional<int>& level = held(texture);
    level = GpuDevice::LevelAfterBind(texture, finest, level);
    return *level;
  };
  for (BlendedDraw& draw : _draws) {
    if (draw.Mesh) {
      for (const TexturePtr& texture : {draw.Mesh->Surface->MainTexture, draw.Mesh->Surface->DetailTexture}) {
        if (texture) bind(*texture, 0);
      }
      continue;
    }
    if (!draw.Page) continue;
    for (size_t item = draw.FirstItem; item < draw.EndItem; ++item) {
      const RenderQueue::Triangles& run = *_items[item].Triangles;
      AddSampledLevels(*draw.Page, queue.Vertices(), queue.Indices().subspan(run.FirstIndex, run.IndexCount),
                       queue.View().ViewProjection, _target, draw.Levels);
    }
    draw.Copy = bind(*draw.Page, draw.Levels.Finest);
  }
}

void WorldPass::GroupAddedLight() {
  // Added light comes out the same in any order: none of it writes depth, and added to a picture of whole steps the
  // colours sum alike whichever comes first, also where they saturate. A stretch of such draws is then drawn page by
  // page, in the order in which the pages first appear; where a page's copy grows finer in the stretch, the draws that
  // sample the finer copy go after those that sample the coarser, as they came, so that each samples what it did.
  const auto adds = [](const BlendedDraw& draw) { return draw.AddsLight; };
  for (auto first = _draws.begin(); first != _draws.end();) {
    first = std::find_if(first, _draws.end(), adds);
    const auto last = std::find_if_not(first, _draws.end(), adds);
    _groups.clear();
    for (auto draw = first; draw != last; ++draw) {
      const std::pair group(draw->Page, draw->Copy);
      const auto found = std::ranges::find(_groups, group);
      draw->Group = size_t(found - _groups.begin());
      if (found == _groups.end()) _groups.push_back(group);
    }
    if (_groups.size() > 1)
      std::stable_sort(first, last, [](const auto& a, const auto& b) { return a.Group < b.Group; });
    first = last;
  }
}

void WorldPass::FillBlendedGeometry(const RenderQueue& queue) {
  // Neighbours that sample one copy share a draw call.
  const ViewVolume volume(queue.View(), _rows);
  _sortedIndices.clear();
  size_t kept = 0;
  for (BlendedDraw& draw : _draws) {
    draw.FirstIndex = uint32_t(_sortedIndices.size());
    for (size_t item = draw.FirstItem; item < draw.EndItem && !draw.Mesh; ++item) {
      const RenderQueue::Triangles& run = *_items[item].Triangles;
      const auto indices = queue.Indices().subspan(run.FirstIndex, run.IndexCount);
      draw.CountedIndices += run.IndexCount;
      for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        if (Shows(queue.Vertices(), indices.subspan(corner, 3), volume)) {
          _sortedIndices.insert(_sortedIndices.end(), indices.begin() + ptrdiff_t(corner),
                                indices.begin() + ptrdiff_t(corner + 3));
        }
      }
    }
    draw.IndexCount = uint32_t(_sortedIndices.size()) - draw.FirstIndex;
    BlendedDraw* before = kept > 0 ? &_draws[kept - 1] : nullptr;
    if (before && !before->Mesh && !draw.Mesh && before->Page == draw.Page && before->Copy == draw.Copy) {
      before->IndexCount += draw.IndexCount;
      before->CountedIndices += draw.CountedIndices;
      before->Levels.Add(draw.Levels);
    } else {
      _draws[kept++] = draw;
    }
  }
  _draws.resize(kept);
  if (!_sortedIndices.empty()) _blendedGeometry.Fill(std::as_bytes(queue.Vertices()), _sortedIndices, GL_STREAM_DRAW);
}

void WorldPass::DrawTriangles(const Shot& shot, const BlendedDraw& draw) {
  glDisable(GL_CULL_FACE);
  // Triangles without a picture take the blank one, which leaves their colour exactly as it is: one program less.
  _blendedShader.Use();
  _blendedShader.Set("ViewProjection", shot.Queue.View().ViewProjection);
  if (draw.Page) {
    _device.Bind(0, *draw.Page, draw.Levels.Finest);
    // Smoke and glows seen close sample the finest mipmap alone, and the driver would choose one for every pixel.
    if (draw.Levels.AreOne() && _device.CopyLevel(*draw.Page) == draw.Levels.Finest) {
      _device.SampleFirstLevelOnly(0, *draw.Page);
    }
  } else {
    _device.Bind(0, _device.Blank());
  }
  // What shows nowhere in this part of the picture is counted all the same, as with meshes.
  if (draw.IndexCount == 0) return _device.CountIndexed(draw.CountedIndices);
  _blendedGeometry.Bind();
  _device.DrawIndexed(draw.FirstIndex, draw.IndexCount, draw.CountedIndices);
}

bool WorldPass::Reaches(const Shot& shot, const RenderQueue::MeshDraw& draw) {
  if (!_rows || !draw.Box || shot.Queue.View().SeesRows(*draw.Box, _rows->x, _rows->y)) return true;
  const Material& material = *draw.Surface;
  if (material.MainTexture) _device.Bind(0, *material.MainTexture);
  if (material.DetailTexture) _device.Bind(1, *material.DetailTexture);
  _device.CountIndexed(uint32_t(draw.Mesh->IndexCount()));
  return false;
}

void WorldPass::DrawMesh(const Shot& shot, const RenderQueue::MeshDraw& draw) {
  const Material& material = *draw.Surface;
  const BlendMode blend = BlendOf(draw);
  const bool coarse = IsCoarse(shot.Queue, draw);
  const unsigned features = MeshFeatures(shot, draw);
  _meshShader.Use(features);
  if (!(_litVariants >> features & 1)) SetLighting(shot);
  _litVariants |= uint64_t{1} << features;
  SetMaterial(shot, material, blend);
  _meshShader.Set("Surface", glm::vec4(coarse ? 0 : 1));

  const auto joints = shot.Queue.Matrices().subspan(draw.FirstMatrix, draw.MatrixCount);
  std::array<glm::vec4, ModelMesh::MaxJoints * 3> rows;
  for (size_t joint = 0; joint < joints.size(); ++joint) {
    const glm::mat4 transposed = glm::transpose(joints[joint]);
    std::copy_n(&transposed[0], 3, &rows.at(joint * 3));
  }
  _meshShader.Set("JointRows", std::span(rows).first(joints.size() * 3));

  SetEnabled(GL_CULL_FACE, !material.TwoSided);
  // A mirrored model has its triangles wound the other way.
  glFrontFace(glm::determinant(glm::mat3(joints.front())) < 0 ? GL_CW : GL_CCW);
  const MeshCopy& copy = BindMesh(*draw.Mesh, draw.Repainted);
  // On a software driver every vertex of a draw costs the calling thread, wherever its triangles fall.
  const auto whole = uint32_t(draw.Mesh->IndexCount());
  ChooseRuns(shot, draw);
  uint32_t count = 0;
  for (const IndexRun& run : _runs) count += run.Count;
  if (count == 0) return _device.CountIndexed(whole);
  if (_runs.size() > 1 && count < whole) copy.Buffers.BindRuns(_runs, _runIndices, draw.Repainted);
  // A solid model that fades writes depth, or its inner parts would show through its armour.
  const bool fades = blend == BlendMode::Alpha && draw.Mesh->Blend == BlendMode::Opaque;
  if (fades) glDepthMask(GL_TRUE);
  const uint32_t first = _runs.size() > 1 ? 0 : _runs.front().First;
  if (draw.Mesh->Pieces.empty()) {
    _device.DrawIndexed(first, count, whole);
  } else {
    _device.DrawIndexed(first, count, whole, _leastVertex, _mostVertex);
  }
  if (fades) glDepthMask(GL_FALSE);
}

void WorldPass::ChooseRuns(const Shot& shot, const RenderQueue::MeshDraw& draw) {
  _runs.clear();
  _leastVertex = UINT32_MAX;
  _mostVertex = 0;
  const ModelMesh& mesh = *draw.Mesh;
  if (mesh.Pieces.empty()) return _runs.push_back({0, uint32_t(mesh.IndexCount())});
  // Triangles outside the view, or outside the rows of the picture drawn, are cut away whole and add no pixel.
  const ViewVolume volume(shot.Queue.View(), _rows);
  const auto joints = shot.Queue.Matrices().subspan(draw.FirstMatrix, draw.MatrixCount);
  for (const ModelMesh::Piece& piece : mesh.Pieces) {
    Bounds box = piece.Box.Transformed(joints[piece.Joint]);
    // A little wider, so that no rounding here or in the driver leaves out a piece that reaches a pixel.
    box.Extents += box.Extents * 1e-4f + 1e-4f;
    if (!volume.Sees(box)) continue;
    _leastVertex = std::min(_leastVertex, piece.LeastVertex);
    _mostVertex = std::max(_mostVertex, piece.MostVertex);
    if (!_runs.empty() && _runs.back().First + _runs.back().Count == piece.FirstIndex) {
      _runs.back().Count += piece.IndexCount;
    } else {
      _runs.push_back({piece.FirstIndex, piece.IndexCount});
    }
  }
}

const WorldPass::MeshCopy& WorldPass::BindMesh(const ModelMesh& mesh, bool repainted) {
  auto found = _meshes.find(&mesh);
  if (found == _meshes.end() || found->second.Source.expired()) {
    found = _meshes.insert_or_assign(&mesh, MeshCopy{mesh.weak_from_this(), {_device, MeshLayout, sizeof(ModelVertex)}})
                .first;
    mesh.RequireGeometry();
    found->second.Buffers.Fill(std::as_bytes(std::span(mesh.Vertices)), mesh.Indices, GL_STATIC_DRAW);
    // The driver keeps the mesh for as long as the model lives.
    mesh.LetGeometryGo();
  }
  MeshCopy& copy = found->second;
  if (repainted && !std::exchange(copy.HasPaintwork, true)) {
    copy.Buffers.FillAlternative(TintLocation, std::as_bytes(std::span(mesh.PaintworkTints)));
  }
  copy.Buffers.Bind(repainted);
  return copy;
}

void WorldPass::SetLighting(const Shot& shot) {
  const Lighting& lights = shot.Lights;
  const Surroundings& around = lights.Around;
  const float fogSlope = 1 / std::max(around.FogEnd - around.FogStart, 0.01f);
  const CameraView& view = shot.Queue.View();
  _meshShader.Set("ViewProjection", view.ViewProjection);
  _meshShader.Set("Eye", glm::vec4(view.Position, 1));
  _meshShader.Set("FogRamp",
                  glm::vec4(view.Forward, -glm::dot(view.Forward, view.Position) - around.FogStart) * fogSlope);
  _meshShader.Set("AmbientAbove", Squared(around.AmbientAbove));
  _meshShader.Set("AmbientBelow", Squared(around.AmbientBelow));

  std::array<glm::vec4, Lighting::MaxDirectional> toLights{};
  std::array<glm::vec4, Lighting::MaxDirectional> lightColors{};
  for (size_t i = 0; i < std::min(lights.Directionals.size(), toLights.size()); ++i) {
    toLights[i] = glm::vec4(-lights.Directionals[i].Direction, 0);
    lightColors[i] = Squared(lights.Directionals[i].Tint) * lights.Directionals[i].Intensity;
  }
  _meshShader.Set("ToLights", toLights);
  _meshShader.Set("LightColors", lightColors);

  std::array<glm::vec4, Lighting::MaxPoints> places{};
  std::array<glm::vec4, Lighting::MaxPoints> colors{};
  const size_t pointCount = std::min(lights.Points.size(), places.size());
  for (size_t i = 0; i < pointCount; ++i) {
    const Lighting::Point& point = lights.Points[i];
    places[i] = glm::vec4(point.Position, 1 / (point.Range * point.Range));
    colors[i] = Squared(point.Tint) * point.Intensity;
  }
  _meshShader.Set("PointCount", int(pointCount));
  _meshShader.Set("PointPlaces", places);
  _meshShader.Set("PointColors", colors);
}

void WorldPass::SetMaterial(const Shot& shot, const Material& material, BlendMode blend) {
  const bool additive = blend == BlendMode::Additive;
  const Color& fog = shot.Lights.Around.Fog;
  // Added light is swallowed by fog, not tinted by it.
  _meshShader.Set("Fog", ToVector((additive ? Color::Black : fog).WithAlpha(material.Fogged ? fog.A : 0)));
  _meshShader.Set("Covering", glm::vec4(additive ? 0 : 1));
  _meshShader.Set("Tint", ToVector(material.Tint));
  _meshShader.Set("Emission", ToVector(material.Emission.WithAlpha(material.Lit ? 0 : 1)));
  if (material.MainTexture) {
    _meshShader.Set("UvPlacement", Placement(*material.MainTexture, material.TextureScale, material.TextureOffset));
    _device.Bind(0, *material.MainTexture);
  }
  if (material.DetailTexture) {
    _meshShader.Set("DetailPlacement", Placement(*material.DetailTexture, material.DetailScale, material.DetailOffset));
    _device.Bind(1, *material.DetailTexture);
  }
}

}  // namespace corvane::engine
