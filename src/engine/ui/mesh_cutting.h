#pragma once

#include "engine/render/mesh_2d.h"

namespace corvane::engine {

/// One side of a line: the points whose dot product with `Normal` is at most `Limit`.
struct HalfPlane {
  glm::vec2 Normal{0};
  float Limit = 0;

  HalfPlane Opposite() const { return {-Normal, -Limit}; }
};

/// What lies of `mesh` within `plane`.
Mesh2D Cut(const Mesh2D& mesh, HalfPlane plane);

/// What a hand sweeps of `mesh` as it turns about `centre` by `sweep` radians, anticlockwise from the angle `start`.
Mesh2D CutSector(const Mesh2D& mesh, glm::vec2 centre, float start, float sweep);

/// The same picture, with no triangle across the edge of `plane`, so that colours can change their course there.
Mesh2D Crease(const Mesh2D& mesh, HalfPlane plane);

}  // namespace corvane::engine
