#pragma once

#include <span>
#include <vector>

#include "core/random.h"
#include "engine/particles/particle_settings.h"

namespace corvane::engine {

/// Position, velocity and size are in the world, or in the emitter's space if that is where it simulates.
struct Particle {
  /// The share of its life that has passed.
  float Progress() const { return Age / Lifetime; }

  glm::vec3 Position{0};
  glm::vec3 Velocity{0};
  float Size = 1;
  float Rotation = 0;
  float Spin = 0;
  float Age = 0;
  float Lifetime = 1;
  Color Tint;
  uint32_t NoiseChannel = 0;
};

/// The birth, flight and end of one emitter's particles. A value that knows nothing of scenes or drawing; the same
/// seed and steps give the same particles.
class ParticleSimulation {
 public:
  explicit ParticleSimulation(Random random) : _random(random) {}

  /// Begins emitting from time 0. Living particles stay.
  void Start();
  void StopEmitting() { _emitting = false; }
  void Clear() { _particles.clear(); }

  /// `emitter` is the emitter's world matrix.
  void Step(const ParticleSettings& settings, const glm::mat4& emitter, float seconds);
  void Emit(const ParticleSettings& settings, const glm::mat4& emitter, int count);

  bool IsEmitting() const { return _emitting; }
  /// Seconds since the start.
  double Time() const { return _time; }
  std::span<Particle> Particles() { return _particles; }
  std::span<const Particle> Particles() const { return _particles; }

 private:
  /// How many particles the rate and the bursts ask for within the next `seconds`.
  int TakeDue(const ParticleSettings& settings, float seconds, float distance);
  Particle Make(const ParticleSettings& settings, const glm::mat4& emitter);
  float Draw(FloatRange range) { return range.Min + (range.Max - range.Min) * _random.Value(); }

  Random _random;
  std::vector<Particle> _particles;
  std::optional<glm::vec3> _lastOrigin;
  double _time = 0;
  float _owed = 0;
  bool _emitting = false;
};

/// The mean of a matrix's three scales.
float MeanScale(const glm::mat4& matrix);

}  // namespace corvane::engine
