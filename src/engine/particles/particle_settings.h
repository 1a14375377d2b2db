#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/codec_fwd.h"
#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/particles/soft_shape.h"
#include "engine/render/render_queue.h"

namespace corvane::engine {

/// A number drawn anew for each particle. In a template: "2", or "1..3".
struct FloatRange {
  constexpr FloatRange(float value = 0) : Min(value), Max(value) {}
  constexpr FloatRange(float min, float max) : Min(min), Max(max) {}

  float Min;
  float Max;
};

/// Particles born together. In a template: "20" (at the start) or "0.3:20" (time:count).
struct Burst {
  float Time = 0;
  int Count = 0;
};

/// Where particles are born and which way they set off, in the emitter's own space.
enum class EmitterShape {
  Sphere,      ///< Within `Radius`, outwards.
  Hemisphere,  ///< The upper half of that.
  Cone,        ///< On a disc of `Radius`, along +z, up to `Angle` degrees off.
  Box,         ///< Within `BoxSize`, along +y.
  Ring,        ///< On a level circle of `Radius`, outwards.
  Disc,        ///< Within `Radius` in the x-y plane, outwards: for the interface.
};

enum class ParticleSpace {
  World,  ///< Particles stay behind when the emitter moves.
  Local,  ///< They move with it.
};

enum class ParticleFacing {
  Camera,
  Stretched,  ///< Lengthened along their motion.
  Ground,     ///< Lying level.
};

/// All that describes one emitter. A plain value; any of it may change while particles are under way. Lengths are in
/// the emitter's units and so follow its scale; angles are in degrees.
struct ParticleSettings {
  static void Describe(Fields<ParticleSettings>& f);

  /// Seconds of one round of emission, after `Delay`.
  float Duration = 1;
  float Delay = 0;
  bool Loop = false;
  /// A looping emitter starts as if it had been running for a while.
  bool Prewarm = false;
  bool EmissionEnabled = true;
  float RateOverTime = 0;
  /// Particles for each unit that the emitter moves.
  float RateOverDistance = 0;
  std::vector<Burst> Bursts;
  int MaxParticles = 200;

  EmitterShape Shape = EmitterShape::Sphere;
  float Radius = 0;
  float Angle = 25;
  glm::vec3 BoxSize{1};
  ParticleSpace Space = ParticleSpace::World;

  FloatRange Lifetime = 1;
  FloatRange StartSpeed = 0;
  FloatRange StartSize = 1;
  FloatRange StartRotation = 0;
  /// Degrees a second.
  FloatRange Spin = 0;
  Color StartColor;
  /// When set, each particle starts with a colour between the two.
  std::optional<Color> SecondStartColor;

  /// Downward acceleration; negative for what rises.
  float Gravity = 0;
  /// How fast speed is lost: at 1, to about a third in a second.
  float Drag = 0;
  /// A steady velocity on top of the particle's own.
  glm::vec3 Wind{0};
  /// The speed of aimless wandering.
  float Turbulence = 0;
  /// When set, particles rebound from height 0, keeping this share of their speed.
  std::optional<float> Bounce;
  /// These multiply the start values.
  Gradient ColorOverLife;
  Curve SizeOverLife = Curve::Constant(1);

  SoftShape Picture = SoftShape::Glow;
  BlendMode Blend = BlendMode::Additive;
  ParticleFacing Facing = ParticleFacing::Camera;
  /// A stretched particle is longer by the way it covers in this many seconds.
  float Stretch = 0.05f;
  /// Particles are drawn this much nearer to the camera, at the same apparent size, so that a flash covers the thing
  /// that it starts in and is not cut off by the floor.
  float Nearer = 0;
  int SortingOrder = 0;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::FloatRange> {
  static void Read(engine::FloatRange& range, const Json& json, ReadContext& context);
};

template <>
struct corvane::Codec<corvane::engine::Burst> {
  static void Read(engine::Burst& burst, const Json& json, ReadContext& context);
};
