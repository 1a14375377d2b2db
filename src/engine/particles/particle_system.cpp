/*
 * Runs a particle simulation as a component and turns its particles into camera-facing, stretched
 * or level quads. LateUpdate advances the simulation, and Submit builds the corners and queues
 * them. With DrawnInWorld off, Submit does nothing and another component can call BuildQuads with
 * a matrix of its own. Whether a system plays depends on _paused together with the simulation's
 * emitting flag and its living particles.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "core/fields.h"
#include "core/statics.h"
#include "core/time.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

constexpr float LongestStep = 0.1f;

// Apart from the game's generators, so that adding an effect never changes what the game draws from them.
Static<Random, Lifespan::UntilExit> seeds;
// The corners of one system at a time, on their way to the queue: one buffer for all of them stays in the cache.
Static<std::vector<WorldVertex>, Lifespan::UntilExit> corners;

/// From a quad's centre to the middle of its right and of its top edge.
struct QuadAxes {
  glm::vec3 Right;
  glm::vec3 Up;
};

// Positive degrees turn from right towards up: at 90, Right becomes up and Up becomes minus right,
// each times halfSize.
QuadAxes Turned(glm::vec3 right, glm::vec3 up, float degrees, float halfSize) {
  const float sine = std::sin(glm::radians(degrees)) * halfSize;
  const float cosine = std::cos(glm::radians(degrees)) * halfSize;
  return {right * cosine + up * sine, up * cosine - right * sine};
}

QuadAxes Stretched(const CameraView& view, glm::vec3 streak, float halfSize) {
  const glm::vec2 seen(glm::dot(streak, view.Right), glm::dot(streak, view.Up));
  // Only motion across the view lengthens the quad. A particle flying straight at the camera has
  // no direction here, so the camera's right stands in and nothing is divided by zero.
  const float length = glm::length(seen);
  const glm::vec2 along = length > 1e-5f ? seen / length : glm::vec2(1, 0);
  // Half of the streak goes to each end: a half size of 0.1 and a streak of 0.4 give 0.3 each way,
  // 0.6 in all.
  return {(view.Right * along.x + view.Up * along.y) * (halfSize + length / 2),
          (view.Up * along.x - view.Right * along.y) * halfSize};
}

/// Slides each quad along its line of sight, by at most half of the way to the camera.
void BringNearer(std::span<WorldVertex> quads, const CameraView& view, float distance) {
  for (size_t first = 0; first < quads.size(); first += 4) {
    // The first corner's depth serves the whole quad, so that all four move by one share. A quad
    // behind the camera stays put.
    const float depth = glm::dot(quads[first].Position - view.Position, view.Forward);
    const float share = depth > 0 ? std::min(distance / depth, 0.5f) : 0;
    for (WorldVertex& corner : quads.subspan(first, 4)) {
      // In perspective, shrinking the offset from the camera keeps the apparent size: depth 10 and
      // distance 2 give share 0.2, so place and size both fall to 0.8. An orthographic view needs
      // a plain shift.
      corner.Position -= (view.Orthographic ? view.Forward * depth : corner.Position - view.Position) * share;
    }
  }
}

}  // namespace

CORVANE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
  f.Base<Component>();
  f.Base<ParticleSettings>();
  f("playOnEnable", &ParticleSystem::PlayOnEnable);
  f("unscaled", &ParticleSystem::Unscaled);
  f.Operation("Play", [](ParticleSystem& system) { system.Play(); });
  f.Operation("Restart", [](ParticleSystem& system) { system.Restart(); });
  f.Operation("Stop", [](ParticleSystem& system) { system.Stop(); });
  f.Operation("Emit", &ParticleSystem::Emit);
}

ParticleSystem::ParticleSystem() : _simulation(seeds->Fork()) {}

void ParticleSystem::Play(WithChildren children) {
  for (const auto& system : Addressed(children)) {
    // A paused system only resumes, and one that is emitting is left alone. One that has finished
    // emitting begins again, and its living particles stay.
    if (!std::exchange(system->_paused, false) && !system->IsEmitting()) system->Begin();
  }
}

void ParticleSystem::Restart(WithChildren children) {
  Clear(children);
  for (const auto& system : Addressed(children)) system->Begin();
}

void ParticleSystem::Pause(WithChildren children) {
  // The first half keeps a paused system paused, as IsPlaying is false for it. An idle system is
  // not marked, so a later Play begins it instead of merely resuming.
  for (const auto& system : Addressed(children))
    system->_paused = system->_paused || system->IsPlaying(WithChildren::No);
}

void ParticleSystem::Stop(WithChildren children) {
  for (const auto& system : Addressed(children)) {
    system->_simulation.StopEmitting();
    // Particles still alive must fly on to their end, which LateUpdate would not let them do while
    // paused.
    system->_paused = false;
  }
}

void ParticleSystem::Clear(WithChildren children) {
  for (const auto& system : Addressed(children)) system->_simulation.Clear();
}

void ParticleSystem::Emit(int count) {
  _simulation.Emit(*this, GetTransform().WorldMatrix(), count);
}

void ParticleSystem::Simulate(float seconds) {
  // A span of 0.25 s becomes three equal steps of about 0.083 s. Zero seconds give no step at all,
  // so stopped time changes nothing.
  const float steps = std::ceil(seconds / LongestStep);
  for (float step = 0; step < steps; ++step) _simulation.Step(*this, GetTransform().WorldMatrix(), seconds / steps);
}

bool ParticleSystem::IsPlaying(WithChildren children) {
  return std::ranges::any_of(Addressed(children), [](const auto& system) {
    return !system->_paused && (system->IsEmitting() || !system->Particles().empty());
  });
}

void ParticleSystem::BuildQuads(const CameraView& view, const glm::mat4& toOutput,
                                std::vector<WorldVertex>& quads) const {
  const float scale = MeanScale(toOutput);
  const auto particles = _simulation.Particles();
  // Sized once before the loop, because corner points into the buffer. Each particle takes four
  // corners, clockwise from the bottom left; BringNearer and ParticleGraphic count on these groups
  // of four.
  quads.resize(particles.size() * 4);
  WorldVertex* corner = quads.data();
  for (const Particle& particle : particles) {
    // Size is a single number, so an uneven scale in toOutput enters as the mean of its three
    // axes.
    const float halfSize = particle.Size * SizeOverLife.Evaluate(particle.Progress()) * scale / 2;
    const Color32 tint = particle.Tint * ColorOverLife.Evaluate(particle.Progress());
    const glm::vec3 centre(toOutput * glm::vec4(particle.Position, 1));
    const auto [right, up] = [&] {
      if (Facing == ParticleFacing::Stretched)
        return Stretched(view, glm::mat3(toOutput) * particle.Velocity * Stretch, halfSize);
      if (Facing == ParticleFacing::Ground) return Turned(WorldRight, WorldForward, particle.Rotation, halfSize);
      return Turned(view.Right, view.Up, particle.Rotation, halfSize);
    }();
    *corner++ = {centre - right - up, {0, 1}, tint};
    *corner++ = {centre - right + up, {0, 0}, tint};
    *corner++ = {centre + right + up, {1, 0}, tint};
    *corner++ = {centre + right - up, {1, 1}, tint};
  }
}

void ParticleSystem::Submit(RenderQueue& queue) {
  if (!DrawnInWorld || Particles().empty()) return;
  // Shared by all systems: the contents hold only until the next one builds its quads.
  std::vector<WorldVertex>& quads = *corners;
  // Particles in world space have the emitter's matrix in them since birth; applying it again
  // would move them twice.
  BuildQuads(queue.View(), Space == ParticleSpace::Local ? GetTransform().WorldMatrix() : glm::mat4(1), quads);
  if (Nearer > 0) BringNearer(quads, queue.View(), Nearer * MeanScale(GetTransform().WorldMatrix()));
  queue.AddQuads(quads, {SoftTexture(Picture), Blend, SortingOrder});
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop(WithChildren::No);
  Clear(WithChildren::No);
}

void ParticleSystem::LateUpdate() {
  // A paused or finished system asks for no frame, so it does not keep the engine drawing.
  if (_paused || (!IsEmitting() && Particles().empty())) return;
  Engine::Current().RequestFrame();
  // Not in Begin: whoever activates an effect often places it only afterwards.
  if (std::exchange(_prewarmIsDue, false)) Simulate(Delay + Lifetime.Max);
  Simulate(Unscaled ? Time::UnscaledDelta() : Time::Delta());
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Addressed(WithChildren children) {
  if (children == WithChildren::Yes) return GetComponentsInChildren<ParticleSystem>();
  return {this};
}

void ParticleSystem::Begin() {
  _simulation.Start();
  _paused = false;
  // Spent by the next LateUpdate, which first runs Delay + Lifetime.Max ahead: with a delay of 1
  // and lives of up to 3, that is 4 seconds, enough for the earliest particles to have run their
  // course.
  _prewarmIsDue = Loop && Prewarm;
}

}  // namespace corvane::engine
