#pragma once

#include "engine/render/mesh_2d.h"
#include "engine/ui/shape_style.h"

namespace corvane::engine {

/// Adds the anti-aliased triangles of `style` drawn in `box`. The line lies inside the box and the glow outside.
void AddShape(Mesh2D& mesh, const ShapeStyle& style, const Rect& box, float pixelsPerUnit);

}  // namespace corvane::engine
