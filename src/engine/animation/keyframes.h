#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/animation/property_binding.h"

namespace corvane::engine {

/// Up to four numbers that change over 0..1. As text it is a curve whose values may be "x,y,z"; a single number stands
/// for all of them.
struct VectorCurve {
  glm::vec4 Evaluate(float time) const;

  std::vector<Curve> Parts;
};

/// The course of one property through a clip: `property="scale" keys="outBack 0 1"`, or, for a colour, a gradient:
/// `property="color" colors="text danger"`. Times are shares of the clip's length.
struct Keyframes {
  static void Describe(Fields<Keyframes>& f);

  glm::vec4 Evaluate(float progress) const;

  AnimatedProperty Property = AnimatedProperty::Position;
  VectorCurve Keys;
  Gradient Colors;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::VectorCurve> {
  static void Read(engine::VectorCurve& curve, const Json& json, ReadContext& context);
};
