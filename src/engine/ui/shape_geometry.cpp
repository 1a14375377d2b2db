#include "engine/ui/shape_geometry.h"

#include <numbers>

#include "engine/render/maths.h"
#include "engine/ui/mesh_cutting.h"

namespace corvane::engine {
namespace {

using Outline = std::vector<glm::vec2>;  // Anticlockwise.

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int StarPoints = 5;
constexpr float StarWaist = 0.46f;
constexpr float CurveTolerance = 0.15f;  // Pixels.
constexpr float LongestMitre = 2.5f;
constexpr float SheenDepth = 0.45f;  // The part of the height that the sheen fades over.
// A fade from the middle out to nothing strays from a round one by at most 1 - cos(pi / (4 * steps)) of its strength,
// between corners: with 10 a quarter, under a level of 255 even at full strength.
constexpr int UnseenEdgeStepsPerQuarter = 10;

glm::vec2 Direction(float angle) {
  return {std::cos(angle), std::sin(angle)};
}

int StepsPerQuarter(float radiusInPixels) {
  return std::clamp(static_cast<int>(std::ceil(Pi / 2 * std::sqrt(radiusInPixels / (8 * CurveTolerance)))), 2, 24);
}

Outline CutBox(const Rect& box, float cut) {
  const glm::vec2 a = box.Min(), b = box.Max();
  if (cut <= 0) return {a, {b.x, a.y}, b, {a.x, b.y}};
  return {a, {b.x - cut, a.y}, {b.x, a.y + cut}, b, {a.x + cut, b.y}, {a.x, b.y - cut}};
}

Outline RoundBox(const Rect& box, float radius, float pixelsPerUnit) {
  const glm::vec2 a = box.Min() + radius, b = box.Max() - radius;
  const std::array<glm::vec2, 4> centres{b, glm::vec2(a.x, b.y), a, glm::vec2(b.x, a.y)};
  const int steps = StepsPerQuarter(radius * pixelsPerUnit);
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      outline.push_back(centres[corner] + radius * Direction(Pi / 2 * (corner + float(step) / steps)));
    }
  }
  return outline;
}

/// `edgeUnseen` where the shape shows no edge, as a fill that fades out to nothing with no line or glow: there the
/// corners shape only how the fade runs, which needs far fewer of them than a sharp edge does.
Outline Ellipse(const Rect& box, float pixelsPerUnit, bool edgeUnseen) {
  const glm::vec2 radii = box.Size() / 2.0f;
  int quarter = StepsPerQuarter(std::max(radii.x, radii.y) * pixelsPerUnit);
  if (edgeUnseen) quarter = std::min(quarter, UnseenEdgeStepsPerQuarter);
  const int steps = 4 * quarter;
  Outline outline;
  for (int step = 0; step < steps; ++step) outline.push_back(box.Center() + radii * Direction(2 * Pi * step / steps));
  return outline;
}

Outline Star(const Rect& box, float radius) {
  // A star stands on two points, which do not reach as far down as the top one reaches up.
  const glm::vec2 centre = box.Center() - glm::vec2(0, radius * (1 - std::cos(Pi / StarPoints)) / 2);
  Outline outline;
  for (int step = 0; step < 2 * StarPoints; ++step) {
    outline.push_back(centre + radius * (step % 2 ? StarWaist : 1) * Direction(Pi / 2 + Pi * step / StarPoints));
  }
  return outline;
}

bool FadesOutUnseen(const ShapeStyle& style) {
  return style.Blend == ShapeBlend::Outwards && style.FillTo && style.FillTo->A == 0 &&
         (style.Line.A == 0 || style.LineWidth <= 0) && style.Glow.A == 0 && style.Sheen <= 0;
}

Outline OutlineOf(const ShapeStyle& style, const Rect& box, float pixelsPerUnit) {
  const float half = std::min(box.Size().x, box.Size().y) / 2;
  Outline outline;
  if (style.Form == ShapeForm::Circle)
    outline = Ellipse(box, pixelsPerUnit, FadesOutUnseen(style));
  else if (style.Form == ShapeForm::Star)
    outline = Star(box, half);
  else if (style.Radius > 0)
    outline = RoundBox(box, std::min(style.Radius, half), pixelsPerUnit);
  else
    outline = CutBox(box, std::min(style.Cut, half));

  const auto same = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-3f; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  return outline;
}

/// For each corner, the step that moves both of its edges outwards by one unit.
Outline Mitres(const Outline& outline) {
  const std::size_t count = outline.size();
  const auto normal = [&](std::size_t edge) {
    const glm::vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge % count]);
    return glm::vec2(along.y, -along.x);
  };
  Outline mitres(count);
  for (std::size_t corner = 0; corner < count; ++corner) {
    const glm::vec2 before = normal(corner + count - 1), after = normal(corner);
    mitres[corner] = (before + after) / std::max(1 + glm::dot(before, after), 2 / (LongestMitre * LongestMitre));
  }
  return mitres;
}

Color Faded(Color color, float opacity) {
  return color.WithAlpha(color.A * opacity);
}

/// Builds a shape as copies of its outline, from the outside inwards, each joined to the one before.
class Rings {
 public:
  Rings(Mesh2D& mesh, Outline outline) : _mesh(mesh), _outline(std::move(outline)), _mitres(Mitres(_outline)) {}

  void Add(float outwards, Color color) {
    Add(outwards, [&](glm::vec2) { return color; });
  }

  void Add(float outwards, const std::invocable<glm::vec2> auto& colorAt) {
    const uint32_t count = _outline.size();
    const uint32_t ring = _mesh.Vertices.size();
    for (uint32_t corner = 0; corner < count; ++corner) {
      const glm::vec2 position = _outline[corner] + _mitres[corner] * outwards;
      _mesh.Vertices.push_back({position, {}, colorAt(position)});
      if (!_last) continue;
      const uint32_t next = (corner + 1) % count;
      _mesh.AddTriangle(*_last + corner, *_last + next, ring + next);
      _mesh.AddTriangle(*_last + corner, ring + next, ring + corner);
    }
    _last = ring;
  }

  /// Fills the innermost ring.
  void Close(glm::vec2 centre, Color color) {
    const uint32_t count = _outline.size();
    const uint32_t hub = _mesh.Vertices.size();
    _mesh.Vertices.push_back({centre, {}, color});
    for (uint32_t corner = 0; corner < count; ++corner) {
      _mesh.AddTriangle(hub, *_last + corner, *_last + (corner + 1) % count);
    }
  }

 private:
  Mesh2D& _mesh;
  Outline _outline;
  Outline _mitres;
  std::optional<uint32_t> _last;
};

void AddGlow(Mesh2D& mesh, const ShapeStyle& style, const Outline& outline) {
  constexpr int Steps = 3;
  Rings rings(mesh, outline);
  for (int step = 0; step <= Steps; ++step) {
    const float nearness = float(step) / Steps;
    rings.Add(style.GlowSize * (1 - nearness), Faded(style.Glow, nearness * nearness));
  }
}

void AddSheen(Mesh2D& mesh, const ShapeStyle& style, const Rect& box, const Outline& outline, float pixel) {
  const float depth = box.Size().y * SheenDepth;
  const float bottom = box.YMax() - depth;
  Mesh2D face;
  Rings rings(face, outline);
  rings.Add(pixel / 2, Color::White.WithAlpha(0));
  rings.Add(-pixel / 2, Color::White);
  rings.Close(box.Center(), Color::White);
  face = Cut(face, {{0, -1}, -bottom});
  for (const uint32_t index : face.Indices) mesh.Indices.push_back(mesh.Vertices.size() + index);
  for (const Vertex2D& vertex : face.Vertices) {
    mesh.AddVertex(vertex.Position, Faded(vertex.Tint.ToColor(), style.Sheen * (vertex.Position.y - bottom) / depth));
  }
}

}  // namespace

void AddShape(Mesh2D& mesh, const ShapeStyle& style, const Rect& box, float pixelsPerUnit) {
  const glm::vec2 size = box.Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Outline outline = OutlineOf(style, box, pixelsPerUnit);
  if (outline.size() < 3) return;

  const Color end = style.FillTo.value_or(style.Fill);
  const auto fillAt = [&](glm::vec2 point) {
    const glm::vec2 t = glm::clamp((point - box.Min()) / size, 0.0f, 1.0f);
    if (style.Blend == ShapeBlend::Outwards) return point == box.Center() ? style.Fill : end;
    return Lerp(style.Fill, end, style.Blend == ShapeBlend::Down ? 1 - t.y : t.x);
  };

  if (style.Glow.A > 0) AddGlow(mesh, style, outline);

  // Every edge is a ramp one pixel wide, which is crisp where it lies between pixels and smooth elsewhere.
  const float pixel = 1 / pixelsPerUnit;
  const float ramp = pixel / 2;
  const bool filled = style.Fill.A > 0 || end.A > 0;
  Rings rings(mesh, outline);
  if (style.Line.A > 0 && style.LineWidth > 0) {
    const float width = std::max(std::round(style.LineWidth * pixelsPerUnit), 1.0f) * pixel;
    rings.Add(ramp, Faded(style.Line, 0));
    rings.Add(-ramp, style.Line);
    if (width > 1.5f * pixel) rings.Add(ramp - width, style.Line);
    if (filled)
      rings.Add(-ramp - width, fillAt);
    else
      rings.Add(-ramp - width, Faded(style.Line, 0));
  } else if (filled) {
    // A fill that fades out to a clear edge has nothing there to smooth: a ramp between two clear rings would paint
    // nothing, and still cost its triangles.
    if (style.Blend != ShapeBlend::Outwards || end.A > 0) {
      rings.Add(ramp, [&](glm::vec2 point) { return Faded(fillAt(point), 0); });
    }
    rings.Add(-ramp, fillAt);
  }
  if (filled) rings.Close(box.Center(), fillAt(box.Center()));
  if (style.Sheen > 0) AddSheen(mesh, style, box, outline, pixel);
}

}  // namespace corvane::engine
