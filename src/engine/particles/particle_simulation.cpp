/*
 * Moves one emitter's particles and gives birth to new ones. Step flies the living, removes the
 * expired, asks TakeDue how many are due and lets Emit append them; the newborns of a stream are
 * then moved ahead by different shares of the step. The clock, the fraction of a particle still
 * owed and the emitter's last place carry over between steps, and Start resets all three.
 */
#include "engine/particles/particle_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/noise.h"
#include "engine/render/maths.h"

namespace corvane::engine {
namespace {

// Keeps Progress from dividing by zero when a lifetime of 0 is drawn.
constexpr float ShortestLife = 1e-3f;
constexpr float TurbulenceSwingsPerSecond = 0.7f;

struct Birth {
  glm::vec3 Position{0};
  glm::vec3 Direction{0};
};

Birth DrawBirth(const ParticleSettings& settings, Random& random) {
  const float turn = random.Value() * 2 * std::numbers::pi_v<float>;
  const glm::vec2 around(std::cos(turn), std::sin(turn));
  const float u = random.Value();
  const float v = random.Value();
  switch (settings.Shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere: {
      // An even height spreads directions evenly over the sphere, and the cube root fills the
      // volume evenly: v = 0.5 already lies at 0.79 of Radius.
      const float height = settings.Shape == EmitterShape::Sphere ? 2 * u - 1 : u;
      const glm::vec2 level = around * std::sqrt(1 - height * height);
      const glm::vec3 outwards(level.x, height, level.y);
      return {outwards * settings.Radius * std::cbrt(v), outwards};
    }
    case EmitterShape::Cone: {
      // One u sets both place and tilt, so the rim leaves at the full angle and the middle goes
      // straight. With Angle 25, u = 0.25 gives half the radius and 12.5 degrees.
      const float tilt = glm::radians(settings.Angle) * std::sqrt(u);
      return {{around * settings.Radius * std::sqrt(u), 0}, {around * std::sin(tilt), std::cos(tilt)}};
    }
    case EmitterShape::Box: return {(glm::vec3(u, v, random.Value()) - 0.5f) * settings.BoxSize, WorldUp};
    case EmitterShape::Ring: {
      const glm::vec3 outwards(around.x, 0, around.y);
      return {outwards * settings.Radius, outwards};
    }
    case EmitterShape::Disc: return {{around * settings.Radius * std::sqrt(u), 0}, {around, 0}};
  }
  return {};
}

/// `scale` turns the emitter's units into those of the space that the particle flies in.
void Fly(Particle& particle, const ParticleSettings& settings, float scale, float seconds) {
  // Drag is integrated exactly, so that a burst reaches as far at any frame rate and playback speed.
  const float kept = std::exp(-settings.Drag * seconds);
  // The seconds of undamped flight that cover the same way. Drag 1 over one second keeps 0.37 of
  // the speed and coasts for 0.63; zero drag is split off because it would divide by zero.
  const float coasting = settings.Drag > 0 ? (1 - kept) / settings.Drag : seconds;
  const float fall = settings.Gravity * scale * coasting;
  // Drift moves the particle without entering Velocity, so drag does not slow it and stretched
  // particles do not lean with it.
  glm::vec3 drift = settings.Wind;
  if (settings.Turbulence != 0) {
    drift += settings.Turbulence * Noise3(particle.Age * TurbulenceSwingsPerSecond, particle.NoiseChannel);
  }
  // Half of the fall gives the way under steady acceleration: with gravity 10 and no drag, one
  // second adds 10 to the falling speed and 5 to the drop.
  particle.Position += particle.Velocity * coasting + (drift * scale - WorldUp * fall / 2.f) * seconds;
  particle.Velocity = particle.Velocity * kept - WorldUp * fall;
  particle.Rotation += particle.Spin * seconds;
  particle.Age += seconds;

  // A particle already on its way up is left alone, or it would be turned back down. With Bounce
  // 0.5, velocity (4, -6, 0) becomes (2, 3, 0).
  if (settings.Bounce && particle.Position.y < 0 && particle.Velocity.y < 0) {
    particle.Position.y = 0;
    particle.Velocity *= glm::vec3(1, -1, 1) * *settings.Bounce;
  }
}

/// How often the burst's moment comes in [from, to).
int CountMoments(const Burst& burst, const ParticleSettings& settings, double from, double to) {
  if (!settings.Loop || settings.Duration <= 0) return from <= burst.Time && burst.Time < to ? 1 : 0;
  // Counts the moments strictly before a time. For Time 0.5 and Duration 2, the step from 2 to 3
  // gives 2 - 1 = 1, the moment at 2.5. The maximum rules out rounds before the start.
  const auto before = [&](double time) { return std::max(0.0, std::ceil((time - burst.Time) / settings.Duration)); };
  return static_cast<int>(before(to) - before(from));
}

}  // namespace

float MeanScale(const glm::mat4& matrix) {
  return (glm::length(glm::vec3(matrix[0])) + glm::length(glm::vec3(matrix[1])) + glm::length(glm::vec3(matrix[2]))) /
         3;
}

void ParticleSimulation::Start() {
  _emitting = true;
  _time = 0;
  _owed = 0;
  // Otherwise a move made between two runs would count as distance and release particles.
  _lastOrigin.reset();
}

void ParticleSimulation::Step(const ParticleSettings& settings, const glm::mat4& emitter, float seconds) {
  const bool inWorld = settings.Space == ParticleSpace::World;
  const float scale = inWorld ? MeanScale(emitter) : 1;
  for (Particle& particle : _particles) Fly(particle, settings, scale, seconds);
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

  const glm::vec3 origin(emitter[3]);
  const glm::vec3 moved = origin - _lastOrigin.value_or(origin);
  _lastOrigin = origin;

  const size_t firstNew = _particles.size();
  if (_emitting) Emit(settings, emitter, TakeDue(settings, seconds, glm::length(moved)));
  _time += seconds;

  // A stream is spread over the frame and along the emitter's way; otherwise it would come out in clumps.
  const bool streams = settings.RateOverTime > 0 || settings.RateOverDistance > 0;
  for (size_t i = firstNew; streams && i < _particles.size(); ++i) {
    // Four newborns in a step of 0.1 s get ages 0, 0.025, 0.05 and 0.075, and in world space are
    // set back along the emitter's way by the same shares.
    const float earlier = static_cast<float>(i - firstNew) / static_cast<float>(_particles.size() - firstNew);
    if (inWorld) _particles[i].Position -= moved * earlier;
    Fly(_particles[i], settings, scale, seconds * earlier);
  }
}

int ParticleSimulation::TakeDue(const ParticleSettings& settings, float seconds, float distance) {
  const double from = _time - settings.Delay;
  const double to = from + seconds;
  // This step still pays out below. As the comparison is strict, a step that ends exactly at
  // Duration leaves one more, in which a burst set for that time still comes.
  if (!settings.Loop && to > settings.Duration) _emitting = false;
  if (!settings.EmissionEnabled || to <= 0) return 0;

  const double end = settings.Loop ? to : std::min<double>(to, settings.Duration);
  _owed += settings.RateOverTime * static_cast<float>(std::max(0.0, end - std::max(from, 0.0)));
  _owed += settings.RateOverDistance * distance;
  // Rate 15 with steps of 0.1 s owes 1.5: one particle now, and the half left over makes it two in
  // the next step.
  const float whole = std::floor(_owed);
  _owed -= whole;
  // Capped while still a float, since a value too large for int must not be cast.
  int due = static_cast<int>(std::min(whole, static_cast<float>(settings.MaxParticles)));
  for (const Burst& burst : settings.Bursts) due += burst.Count * CountMoments(burst, settings, from, to);
  return due;
}

void ParticleSimulation::Emit(const ParticleSettings& settings, const glm::mat4& emitter, int count) {
  // At MaxParticles the rest of the count is dropped, not owed; living particles are never
  // replaced.
  for (; count > 0 && std::ssize(_particles) < settings.MaxParticles; --count) {
    _particles.push_back(Make(settings, emitter));
  }
}

Particle ParticleSimulation::Make(const ParticleSettings& settings, const glm::mat4& emitter) {
  const glm::mat4 space = settings.Space == ParticleSpace::World ? emitter : glm::mat4(1);
  const Birth birth = DrawBirth(settings, _random);
  // Braced values are evaluated in the order written, so this order is part of what a seed
  // produces. The tint draws a number even without a second colour, which keeps the later draws
  // the same.
  return {
      .Position = glm::vec3(space * glm::vec4(birth.Position, 1)),
      .Velocity = glm::mat3(space) * birth.Direction * Draw(settings.StartSpeed),
      .Size = Draw(settings.StartSize) * MeanScale(space),
      .Rotation = Draw(settings.StartRotation),
      .Spin = Draw(settings.Spin),
      .Lifetime = std::max(Draw(settings.Lifetime), ShortestLife),
      .Tint = Lerp(settings.StartColor, settings.SecondStartColor.value_or(settings.StartColor), _random.Value()),
      .NoiseChannel = static_cast<uint32_t>(_random.Next()),
  };
}

}  // namespace corvane::engine
