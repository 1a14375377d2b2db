/*
 * Defines what each kind of clip does when the timeline reaches it. Markers and sounds are moments
 * and act only in Enter; the others hold a target from the template and act on it between Enter
 * and Exit. The kinds are private to this file and are created through the subtype names that
 * TimelineClip registers at the end.
 */
#include "engine/animation/timeline_clips.h"

#include "core/fields.h"
#include "engine/animation/keyframes.h"
#include "engine/animation/sound_cue.h"
#include "engine/animation/virtual_camera.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/codecs.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

struct MarkerClip final : TimelineClip {
  static void Describe(Fields<MarkerClip>& f) {
    f.Base<TimelineClip>();
    f("call", &MarkerClip::Calls).Required();
  }

  bool IsMoment() const override { return true; }
  void Enter() override { Calls(); }

  Event<> Calls;
};

// The fields of the cue are read beside those of the clip, so "target" here names the audio
// source.
struct SoundClip final : TimelineClip, SoundCue {
  static void Describe(Fields<SoundClip>& f) {
    f.Base<TimelineClip>();
    f.Base<SoundCue>();
  }

  bool IsMoment() const override { return true; }
  void Enter() override { Play(); }
};

/// A clip that acts on one thing of the template.
template <class T>
struct TargetedClip : TimelineClip {
  // Clips without further fields inherit this description as it is.
  static void Describe(Fields<TargetedClip>& f) {
    f.template Base<TimelineClip>();
    f("target", &TargetedClip::Target).Required();
  }

  /// The target may be destroyed before its timeline is.
  template <class Method, class... Args>
  void Tell(Method method, Args... args) const {
    // A target that is gone turns the call into nothing, so clips need no check of their own.
    if (Target) std::invoke(method, *Target, args...);
  }

  Ref<T> Target;
};

struct ActivateClip final : TargetedClip<SceneObject> {
  // Switches the object off as the timeline starts, so that it appears only with the clip, even if
  // the template has it active.
  void OnTimelineStarted() override { Exit(); }
  void Enter() override { Tell(&SceneObject::SetActive, true); }
  void Exit() override { Tell(&SceneObject::SetActive, false); }
};

struct ParticlesClip final : TargetedClip<ParticleSystem> {
  void Enter() override { Tell(&ParticleSystem::Restart, WithChildren::Yes); }
  void Exit() override { Tell(&ParticleSystem::Stop, WithChildren::Yes); }
};

struct ShotClip final : TargetedClip<VirtualCamera> {
  static void Describe(Fields<ShotClip>& f) {
    f.Base<TargetedClip>();
    f("blend", &ShotClip::Blend);
  }

  void Enter() override { Tell(&VirtualCamera::BeginShot, Blend); }
  void Exit() override { Tell(&VirtualCamera::EndShot); }

  float Blend = 0;
};

// Leaves its target at the last value shown, since it does nothing on Exit.
struct AnimateClip final : TargetedClip<SceneObject>, Keyframes {
  static void Describe(Fields<AnimateClip>& f) {
    f.Base<TargetedClip>();
    f.Base<Keyframes>();
  }

  // Binds anew on each entry. Starting from the transform lets the binding search all components
  // of the object; it throws if none has the property. Without a target the empty binding ignores
  // what Show writes.
  void Enter() override { Binding = Target ? PropertyBinding(Target->GetTransform(), Property) : PropertyBinding(); }
  void Show(float progress) override { Binding.Set(Evaluate(progress)); }

  PropertyBinding Binding;
};

// Hands every notice on to a component, including the start and stop of the timeline, which come
// even if the clip itself is never entered.
struct CustomClip final : TargetedClip<ITimelineBehaviour> {
  void OnTimelineStarted() override { Tell(&ITimelineBehaviour::OnTimelineStarted); }
  void Enter() override { Tell(&ITimelineBehaviour::OnClipEntered); }
  void Show(float progress) override { Tell(&ITimelineBehaviour::OnClipFrame, progress); }
  void Exit() override { Tell(&ITimelineBehaviour::OnClipExited); }
  void OnTimelineStopped() override { Tell(&ITimelineBehaviour::OnTimelineStopped); }
};

}  // namespace

void TimelineClip::Describe(Fields<TimelineClip>& f) {
  f("at", &TimelineClip::At);
  f("length", &TimelineClip::Length);
  // The value of "type" picks the struct to create, so a new kind also needs a line below.
  f.SubtypeTag("type");
  f.RejectUnknownSubtypes();
  f.Subtype<MarkerClip>("Marker");
  f.Subtype<SoundClip>("Sound");
  f.Subtype<ActivateClip>("Activate");
  f.Subtype<ParticlesClip>("Particles");
  f.Subtype<ShotClip>("Shot");
  f.Subtype<AnimateClip>("Animate");
  f.Subtype<CustomClip>("Custom");
}

}  // namespace corvane::engine
