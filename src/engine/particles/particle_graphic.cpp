/*
 * Draws a particle system as an interface mesh. Awake sets the system up for this, LateUpdate
 * marks the mesh dirty while there is something to show, and BuildMesh copies the system's quads.
 */
#include "engine/particles/particle_graphic.h"

#include "engine/render/maths.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(ParticleGraphic);

void ParticleGraphic::Awake() {
  _system = GetComponent<ParticleSystem>();
  _system->DrawnInWorld = false;
  _system->Unscaled = true;
  _system->Space = ParticleSpace::Local;
  SetMaterial({.Additive = _system->Blend == BlendMode::Additive});
}

// _quads keeps the corners of the last mesh, so after the last particle dies there is one more
// rebuild, which empties it.
void ParticleGraphic::LateUpdate() {
  // The system may take its step after this, so one that emits counts even while it has no particles.
  if (!_quads.empty() || _system->IsEmitting() || !_system->Particles().empty()) SetMeshDirty();
}

void ParticleGraphic::BuildMesh(std::vector<Mesh2D>& meshes) {
  // Local positions count from the pivot: with pivot (0, 0), a 100 by 60 rectangle has its centre
  // at (50, 30).
  const glm::vec2 centre = (0.5f - GetRect().Pivot()) * GetRect().Size();
  _system->BuildQuads({}, ComposeMatrix({centre, 0}, NoRotation, glm::vec3(1)), _quads);
  Mesh2D& mesh = meshes.emplace_back(Mesh2D{.Page = SoftTexture(_system->Picture)});
  for (const WorldVertex& corner : _quads) {
    const uint32_t index = mesh.AddVertex(corner.Position, corner.Tint, corner.Uv);
    if (index % 4 == 3) mesh.AddQuad(index - 3, index - 2, index - 1, index);
  }
}

}  // namespace corvane::engine
