#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_component.h"

namespace corvane::engine {

/// Changes how the graphic on the same object looks, for as long as it is enabled.
class GraphicEffect : public UiComponent {
 public:
  /// Once for each new mesh.
  virtual void ModifyMesh(Mesh2D&) {}
  /// Each time the graphic is painted: may change `state`, and draw behind it.
  virtual void BeforeDraw(DrawList&, std::span<const Mesh2D>, DrawState&) {}

 protected:
  void OnEnable() override { SetMeshDirty(); }
  void OnDisable() override { SetMeshDirty(); }
  void SetMeshDirty();
};

/// An effect whose factor can be set, or played from 0 to 1 in unscaled time.
class PlayedEffect : public GraphicEffect {
 public:
  static void Describe(Fields<PlayedEffect>& f);

  float Factor() const { return _factor; }
  void SetFactor(float factor) { SetVisual(_factor, factor); }
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }

  /// From the start.
  void Play();
  /// Also sets the factor to 0.
  void Stop();
  bool IsPlaying() const { return _playing.IsRunning(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Run();

  RoutineHandle _playing;
  float _factor = 0;
  float _duration = 0.8f;
  float _pause = 2;
  bool _loop = false;
  bool _playOnEnable = false;
};

}  // namespace corvane::engine
