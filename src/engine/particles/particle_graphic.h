#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"

namespace corvane::engine {

/// Draws its object's particle system as part of the interface: in the order of the tree, masked and faded like any
/// graphic. The particles then live around the rectangle's centre, in canvas units, on real time.
class ParticleGraphic final : public Graphic {
 public:
  using Requires = Components<RectTransform, ParticleSystem>;

 private:
  void Awake() override;
  void LateUpdate() override;
  void BuildMesh(std::vector<Mesh2D>& meshes) override;

  Ref<ParticleSystem> _system;
  std::vector<WorldVertex> _quads;
};

}  // namespace corvane::engine
