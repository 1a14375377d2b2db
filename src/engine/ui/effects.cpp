/*
 * Effects that a graphic applies while it is built or drawn. The gradient works on the mesh, so
 * its colours are baked into the vertices until the next rebuild. The others act in BeforeDraw at
 * each painting, on the state that the graphic's own meshes are then added with; the outline
 * leaves that state alone and adds extra copies of the meshes to the list.
 */
#include "engine/ui/effects.h"

#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_cutting.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(GradientEffect);
CORVANE_COMPONENT(ShineEffect);
CORVANE_COMPONENT(DissolveEffect);
CORVANE_COMPONENT(GreyEffect);
CORVANE_COMPONENT(OutlineEffect);

void GradientEffect::Describe(Fields<GradientEffect>& f) {
  f("gradient", &GradientEffect::_gradient);
  f("angle", &GradientEffect::_angle);
}

void GradientEffect::SetGradient(Gradient gradient) {
  _gradient = std::move(gradient);
  SetMeshDirty();
}

// Measures each vertex along the gradient's direction and multiplies its colour by the gradient
// there. For a rectangle 40 high centred on 0, at -90 degrees, the length is 40 and the start -20,
// so the top edge gets time 0 and the bottom edge time 1.
void GradientEffect::ModifyMesh(Mesh2D& mesh) {
  const Rect rect = GetRect().LocalRect();
  const glm::vec2 direction(std::cos(glm::radians(_angle)), std::sin(glm::radians(_angle)));
  const float length = glm::dot(rect.Size(), glm::abs(direction));
  // An empty rectangle has no extent to divide by.
  if (length <= 0) return;
  const float start = glm::dot(rect.Center(), direction) - length / 2;
  for (const float time : _gradient.KeyTimes()) {
    // Colours run evenly between vertices, so a key inside the span needs vertices of its own to
    // show. Keys at 0 and 1 lie on the rectangle's border and need no crease.
    if (time > 0 && time < 1) mesh = Crease(mesh, {direction, start + length * time});
  }
  for (Vertex2D& vertex : mesh.Vertices) {
    vertex.Tint = vertex.Tint.ToColor() * _gradient.Evaluate((glm::dot(vertex.Position, direction) - start) / length);
  }
}

void ShineEffect::Describe(Fields<ShineEffect>& f) {
  f.Base<PlayedEffect>();
  f("width", &ShineEffect::_width);
  f("angle", &ShineEffect::_angle);
  f("brightness", &ShineEffect::_brightness);
}

void ShineEffect::BeforeDraw(DrawList&, std::span<const Mesh2D>, DrawState& state) {
  state.Effects.Shine = Factor();
  state.Effects.ShineWidth = _width;
  state.Effects.ShineAngle = _angle;
  state.Effects.ShineBrightness = _brightness;
}

void DissolveEffect::Describe(Fields<DissolveEffect>& f) {
  f.Base<PlayedEffect>();
  f("edge", &DissolveEffect::_edge);
}

void DissolveEffect::BeforeDraw(DrawList&, std::span<const Mesh2D>, DrawState& state) {
  state.Effects.Dissolve = Factor();
  state.Effects.DissolveEdge = _edge;
}

void GreyEffect::Describe(Fields<GreyEffect>& f) {
  f("factor", &GreyEffect::_factor);
}

void GreyEffect::BeforeDraw(DrawList&, std::span<const Mesh2D>, DrawState& state) {
  // Takes the stronger of the two, so a weak factor cannot bring back colour that the material or
  // another effect took out.
  state.Effects.Grey = std::max(state.Effects.Grey, _factor);
}

void OutlineEffect::Describe(Fields<OutlineEffect>& f) {
  f("color", &OutlineEffect::_color);
  f("width", &OutlineEffect::_width);
}

void OutlineEffect::BeforeDraw(DrawList& list, std::span<const Mesh2D> meshes, DrawState& state) {
  constexpr int Copies = 8;
  DrawState outline = state;
  // The outline fades with the graphic: a tint at alpha 0.5 halves the outline's own alpha.
  outline.Tint = _color.WithAlpha(_color.A * state.Tint.A);
  outline.Effects.Silhouette = true;
  for (int copy = 0; copy < Copies; ++copy) {
    const float angle = glm::radians(360.0f * copy / Copies);
    // The offset goes through the graphic's transform, so the width scales and turns with it.
    // Copies stand 45 degrees apart: at width 2, copy 2 is moved by (0, 2) in local units.
    outline.Transform.Origin = state.Transform.Apply(_width * glm::vec2(std::cos(angle), std::sin(angle)));
    for (const Mesh2D& mesh : meshes) list.Add(mesh, outline);
  }
}

}  // namespace corvane::engine
