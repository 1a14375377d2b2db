#pragma once

#include <span>
#include <vector>

#include "engine/particles/particle_simulation.h"
#include "engine/render/renderer.h"

namespace corvane::engine {

/// Whether a command also goes to the particle systems on active objects below.
enum class WithChildren { Yes, No };

/// An emitter and its particles. Its settings are public fields (see `ParticleSettings`). It plays from the start
/// whenever it is enabled, unless `playOnEnable` is off, and loses its particles when disabled. An effect of several
/// layers is a tree of objects with one system each, commanded through the topmost.
class ParticleSystem final : public Renderer, public ParticleSettings {
 public:
  static void Describe(Fields<ParticleSystem>& f);

  ParticleSystem();

  /// Resumes a paused system, and starts one that is not emitting.
  void Play(WithChildren children = WithChildren::Yes);
  /// Clears it and plays from time 0.
  void Restart(WithChildren children = WithChildren::Yes);
  void Pause(WithChildren children = WithChildren::Yes);
  /// Ends emission; living particles fly on.
  void Stop(WithChildren children = WithChildren::Yes);
  void Clear(WithChildren children = WithChildren::Yes);
  /// Adds particles now, playing or not.
  void Emit(int count);
  /// Lets time pass at once for this system alone.
  void Simulate(float seconds);

  bool IsEmitting() const { return _simulation.IsEmitting(); }
  bool IsPaused() const { return _paused; }
  /// Whether anything is still to be seen: it emits or has particles, and is not paused.
  bool IsPlaying(WithChildren children = WithChildren::Yes);

  /// The living particles, which may be changed. Valid until the system next steps or emits.
  std::span<Particle> Particles() { return _simulation.Particles(); }

  /// Four corners a particle, turned to `view`, in the space that `toOutput` maps the simulation's to.
  void BuildQuads(const CameraView& view, const glm::mat4& toOutput, std::vector<WorldVertex>& quads) const;
  void Submit(RenderQueue& queue) override;

  bool PlayOnEnable = true;
  bool Unscaled = false;
  /// Off for a system that the interface draws (see `ParticleGraphic`).
  bool DrawnInWorld = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  std::vector<Ref<ParticleSystem>> Addressed(WithChildren children);
  void Begin();

  ParticleSimulation _simulation;
  bool _paused = false;
  bool _prewarmIsDue = false;
};

}  // namespace corvane::engine
