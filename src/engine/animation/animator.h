#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/model_clip.h"
#include "engine/scene/component.h"

namespace corvane::engine {

class ModelRenderer;
struct Model;

/// Plays a controller's states on its object: the clips of the first model at or below it, and keyframe tracks.
///
/// A trigger that is named as a state starts that state from any other. Parameters need no declaring and begin at 0.
/// What is set takes effect at the next update, and a trigger that nothing takes then lapses. Disabling the component
/// holds the pose; deactivating the object also forgets the state and the parameters.
class Animator final : public Component {
 public:
  struct StateInfo {
    std::string Name;
    int32_t NameHash = 0;
    /// Seconds of one pass, at the state's own speed.
    float Length = 0;
    /// Passes so far; beyond 1 for a state that loops or is held.
    float NormalizedTime = 0;
  };

  static void Describe(Fields<Animator>& f);
  static constexpr int32_t StringToHash(std::string_view name) { return AnimatorKey(name).Hash; }

  const AnimatorControllerPtr& Controller() const { return _controller; }
  /// Starts over in the new controller's first state.
  void SetController(AnimatorControllerPtr controller);

  void SetTrigger(AnimatorKey trigger);
  void ResetTrigger(AnimatorKey trigger) { std::erase(_triggers, trigger); }
  void SetFloat(AnimatorKey parameter, float value) { _parameters[parameter] = value; }
  void SetInteger(AnimatorKey parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetBool(AnimatorKey parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  float GetFloat(AnimatorKey parameter) const;
  int GetInteger(AnimatorKey parameter) const { return static_cast<int>(GetFloat(parameter)); }
  bool GetBool(AnimatorKey parameter) const { return GetFloat(parameter) != 0; }

  /// These enter the state at once, `normalizedTime` of the way in. An unknown state is warned of.
  void Play(AnimatorKey state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
  void CrossFade(AnimatorKey state, float seconds, float normalizedTime = 0);
  /// Lets time pass now, whether or not the component is enabled.
  void Advance(float seconds);

  StateInfo CurrentState() const;
  bool IsInTransition() const { return _fadeElapsed < _fadeSeconds; }
  bool HasState(AnimatorKey state) const { return _controller && _controller->Find(state); }
  /// In seconds; 0 for an unknown state.
  float StateLength(AnimatorKey state) const;

  float Speed = 1;
  bool Unscaled = false;
  /// With the name of the state that was left.
  Event<std::string> StateExited;
  /// With each trigger as it is set, before any update takes it.
  Event<AnimatorKey> TriggerSet;

 private:
  struct BoundTrack {
    PropertyBinding Binding;
    /// The value that the fade starts from.
    glm::vec4 Start;
  };

  void OnDisable() override;
  void Update() override;

  void Rewind();
  void TakeTransition();
  bool Allows(const AnimatorTransition& transition) const;
  void Enter(const AnimatorState& state, std::optional<float> fade, float normalizedTime = 0);
  void RaiseEvents(double from, double to);
  void Show();
  void ShowClip(const ModelClip& clip, float progress, float weight);
  void ShowDrives();
  void Call(const std::string& operation);
  /// The model that the clips pose: the first in this object or below. Once missing, it is looked for again only when
  /// a model renderer has been made or moved since.
  ModelRenderer* Model() const;
  const ModelClip* ClipOf(const AnimatorState& state) const;
  float LengthOf(const AnimatorState& state) const;

  AnimatorControllerPtr _controller;
  /// Within the controller; null until the first update.
  const AnimatorState* _state = nullptr;
  mutable Ref<ModelRenderer> _model;
  mutable std::optional<uint64_t> _modelMissingAt;
  /// A state's clip is looked for by name several times a frame. The last answer is kept with what it was found in,
  /// whose owners it holds, so that none of them can be freed and another made in its place.
  struct FoundClip {
    AnimatorControllerPtr Controller;
    const AnimatorState* State = nullptr;
    std::shared_ptr<const engine::Model> In;
    const ModelClip* Clip = nullptr;
  };
  mutable FoundClip _foundClip;
  std::map<AnimatorKey, float> _parameters;
  std::vector<AnimatorKey> _triggers;
  std::vector<BoundTrack> _tracks;
  std::vector<NodePose> _pose;
  std::vector<NodePose> _fadeStartPose;
  double _passes = 0;
  float _fadeSeconds = 0;
  float _fadeElapsed = 0;
  /// Counts changes of state, so that a step notices when a listener has made one.
  uint32_t _changes = 0;
  bool _isHolding = false;
};

}  // namespace corvane::engine
