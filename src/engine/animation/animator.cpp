/*
 * Steps through a controller's states and writes what they show to a model's pose and to the
 * properties of nodes. An update goes through `Advance`, which takes a transition, moves `_passes`
 * on, shows the state, raises the events in the span just covered and then follows `Next`.
 * `_passes` counts in lengths of the state, so 2.25 in a loop is a quarter into the third pass.
 * Operations and listeners called on the way can change the state, so `Enter` and `Rewind` raise
 * `_changes`, and the steps compare it after such calls.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "core/log.h"
#include "core/time.h"
#include "engine/render/maths.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {
namespace {

// A state without a clip or a length lasts about a frame.
constexpr float ShortestLength = 0.01f;

}  // namespace

CORVANE_COMPONENT(Animator);

void Animator::Describe(Fields<Animator>& f) {
  f.Base<Component>();
  f("controller", &Animator::_controller);
  f("speed", &Animator::Speed);
  f("unscaled", &Animator::Unscaled);
  f.Operation("SetTrigger", [](Animator& animator, const std::string& name) { animator.SetTrigger(name); });
  f.Operation("Play", [](Animator& animator, const std::string& name) { animator.Play(name); });
}

void Animator::SetController(AnimatorControllerPtr controller) {
  _controller = std::move(controller);
  Rewind();
}

void Animator::SetTrigger(AnimatorKey trigger) {
  // Taking out an earlier one keeps a trigger single and moves it to the end, where
  // `TakeTransition` looks first.
  ResetTrigger(trigger);
  _triggers.push_back(trigger);
  TriggerSet(trigger);
}

float Animator::GetFloat(AnimatorKey parameter) const {
  const auto found = _parameters.find(parameter);
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::CrossFade(AnimatorKey state, float seconds, float normalizedTime) {
  if (!HasState(state))
    return Log::Warning("The animator of {} has no state with the hash {}", Node().Path(), state.Hash);
  Enter(*_controller->Find(state), seconds, normalizedTime);
  Show();
  ShowDrives();
}

void Animator::Advance(float seconds) {
  // Listeners may swap the controller, which holds the states.
  const AnimatorControllerPtr controller = _controller;
  if (!controller) return;
  if (!_state) Enter(controller->States.front(), 0);
  TakeTransition();
  // An exit operation or listener run by the transition may have deactivated the object, which
  // clears the state.
  if (!_state) return;

  const AnimatorState& state = *_state;
  const auto factor = _parameters.find(state.SpeedParameter);
  seconds *= std::max(0.f, Speed * (factor == _parameters.end() ? 1 : factor->second));
  const double from = _passes;
  _passes += seconds / LengthOf(state);
  _fadeElapsed += seconds;

  const uint32_t changes = _changes;
  // Shown before the events are raised, so that what they call finds the pose of this step.
  Show();
  ShowDrives();
  RaiseEvents(from, _passes);
  // If a call above changed the state, `state` is no longer the one playing and its `Next` must
  // not be followed.
  if (changes != _changes || _passes < 1 || state.Next.empty()) return;
  // With a length of 2 seconds, going from 0.5 to 1.5 passes leaves 1 second. For a state already
  // past its end, only this step's time counts.
  const auto leftOver = static_cast<float>(_passes - std::max(from, 1.0)) * LengthOf(state);
  Enter(*controller->Find(state.Next), std::nullopt);
  // A frame's remainder is dropped, but a long advance goes on through the following states.
  if (leftOver > Time::Delta() + Time::UnscaledDelta()) Advance(leftOver / Speed);
}

Animator::StateInfo Animator::CurrentState() const {
  if (!_controller) return {};
  // Until the first update the first state stands in, as the one which that update enters by
  // default.
  const AnimatorState& state = _state ? *_state : _controller->States.front();
  return {state.Name, StringToHash(state.Name), LengthOf(state), static_cast<float>(_passes)};
}

float Animator::StateLength(AnimatorKey state) const {
  return HasState(state) ? LengthOf(*_controller->Find(state)) : 0;
}

void Animator::OnDisable() {
  if (Node().ActiveInHierarchy()) return;
  Rewind();
  _parameters.clear();
  _triggers.clear();
}

void Animator::Update() {
  Advance(Unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void Animator::Rewind() {
  _state = nullptr;
  _passes = _fadeSeconds = 0;
  _pose.clear();
  ++_changes;
}

void Animator::TakeTransition() {
  // Looked for before the triggers are taken away, since `Allows` reads a set trigger as 1. A
  // trigger named as a state still goes first.
  const auto written = std::ranges::find_if(_controller->Transitions, [this](const auto& way) { return Allows(way); });
  const auto triggers = std::exchange(_triggers, {});
  // The latest trigger wins, so that a guard told to idle and then to attack within one frame attacks.
  for (const auto& trigger : std::views::reverse(triggers)) {
    if (const AnimatorState* state = _controller->Find(trigger)) return Enter(*state, std::nullopt);
  }
  if (written != _controller->Transitions.end()) Enter(*_controller->Find(written->To), written->Fade);
}

bool Animator::Allows(const AnimatorTransition& transition) const {
  // Without a `From`, the transition leads from any state but its own target, which it would
  // otherwise enter anew while its conditions hold.
  const bool leadsFromHere =
      transition.From.empty() ? transition.To != _state->Name : std::ranges::count(transition.From, _state->Name) > 0;
  return leadsFromHere && _passes >= transition.After &&
         std::ranges::all_of(transition.When, [this](const AnimatorCondition& condition) {
           return condition.Holds(
               std::ranges::count(_triggers, condition.Parameter) > 0 ? 1 : GetFloat(condition.Parameter));
         });
}

// The new state is fully in place before the exit calls, so one that enters yet another state has
// the last word.
void Animator::Enter(const AnimatorState& state, std::optional<float> fade, float normalizedTime) {
  std::vector<BoundTrack> tracks;
  for (const AnimatorState::Track& track : state.Tracks) {
    const Ref<SceneObject> object = track.Path.empty() ? Node() : Node().Find(track.Path);
    if (!object)
      Log::Error("The state '{}' of {} animates '{}', which is not there", state.Name, Node().Path(), track.Path);
    // A missing object still gets an entry, because `Show` pairs `_tracks[i]` with
    // `state.Tracks[i]`.
    const PropertyBinding binding =
        object ? PropertyBinding(object->GetTransform(), track.Property) : PropertyBinding();
    tracks.push_back({binding, binding.Get()});
  }

  // Keeps `left` alive, as the exit operation may swap the controller that holds it.
  const AnimatorControllerPtr controller = _controller;
  const AnimatorState* left = std::exchange(_state, &state);
  _tracks = std::move(tracks);
  // This is the pose last shown, so a fade that is cut short goes on from where it had got to.
  _fadeStartPose = _pose;
  // The caller's fade goes before the state's, and that before the controller's. With no state to
  // leave, there is none.
  _fadeSeconds = left ? fade.value_or(state.Fade.value_or(controller->Fade)) : 0;
  _fadeElapsed = 0;
  _passes = normalizedTime;
  _isHolding = false;
  ++_changes;
  if (!left) return;
  if (!left->OnExit.empty()) Call(left->OnExit);
  StateExited(left->Name);
}

void Animator::RaiseEvents(double from, double to) {
  if (!_state || _state->Events.empty()) return;
  const AnimatorState& state = *_state;
  const uint32_t changes = _changes;
  // A loop going from 1.5 to 2.25 looks at passes 1 and 2, so an event at 0.75 is called once, for
  // 1.75, and not yet for 2.75. Without a loop only pass 0 has events.
  for (double pass = std::max(0.0, std::ceil(from) - 1); pass <= (state.Loop ? to : 0); ++pass) {
    for (const AnimatorState::Event& event : state.Events) {
      const double moment = pass + event.At;
      // One at the very start is due as soon as any time has passed; any other, when its moment is reached.
      if (moment == 0 ? from == 0 && to > 0 : from < moment && moment <= to) Call(event.Call);
      if (changes != _changes) return;
    }
  }
}

void Animator::Show() {
  if (!_state || _isHolding) return;
  const AnimatorState& state = *_state;
  const auto progress = static_cast<float>(state.Loop ? std::fmod(_passes, 1) : std::min(_passes, 1.0));
  // `IsInTransition` is false for a fade of 0 seconds, which rules out dividing by it.
  const float weight = IsInTransition() ? Evaluate(Ease::InOutSine, _fadeElapsed / _fadeSeconds) : 1;
  // A finished state stops writing, which leaves its properties to other code and lets the interface rest.
  _isHolding = !state.Loop && progress == 1 && weight == 1;

  if (const ModelClip* clip = ClipOf(state)) ShowClip(*clip, progress, weight);
  // A track may deactivate this very object.
  for (size_t i = 0; _state == &state && i < _tracks.size(); ++i) {
    const AnimatorState::Track& track = state.Tracks[i];
    const glm::vec4 value = track.Evaluate(progress);
    glm::vec4 gap = _tracks[i].Start - value;
    // Turns the short way round: from 350 to 10 degrees the gap of 340 becomes mod(520, 360) - 180
    // = -20.
    if (track.Property == AnimatedProperty::Rotation) gap = glm::mod(gap + 180.f, 360.f) - 180.f;
    _tracks[i].Binding.Set(value + gap * (1 - weight));
  }
}

// Needs `_model`, which `ClipOf` has looked up whenever it returns a clip.
void Animator::ShowClip(const ModelClip& clip, float progress, float weight) {
  const auto& rest = _model->RestPose();
  _pose.assign(rest.begin(), rest.end());
  clip.Sample(progress * clip.Length, _pose);
  // A start pose of another size, such as the empty one before anything was shown, cannot be
  // blended node by node.
  if (weight < 1 && _fadeStartPose.size() == _pose.size()) {
    for (size_t i = 0; i < _pose.size(); ++i) _pose[i] = NodePose::Blend(_fadeStartPose[i], _pose[i], weight);
  }
  _model->SetPose(_pose);
}

// Runs even while a finished state holds, as a drive follows its parameter and not the state's
// time.
void Animator::ShowDrives() {
  if (!_controller || _controller->Drives.empty()) return;
  ModelRenderer* const model = Model();
  if (!model) return;
  // Over the state's pose, or over the rest pose when the state has no clip.
  if (_pose.size() != model->RestPose().size()) _pose.assign(model->RestPose().begin(), model->RestPose().end());
  // The parameter is a place in the clip: 0.25 in a clip of 2 seconds samples it at 0.5 seconds.
  for (const AnimatorDrive& drive : _controller->Drives) {
    if (const ModelClip* clip = model->FindClip(drive.Clip))
      clip->SampleMoving(std::clamp(GetFloat(drive.Parameter), 0.f, 1.f) * clip->Length, _pose);
  }
  model->SetPose(_pose);
}

void Animator::Call(const std::string& operation) {
  if (!Node().SendMessageUpwards(operation))
    Log::Warning("Nothing takes the animation event '{}' of {}", operation, Node().Path());
}

ModelRenderer* Animator::Model() const {
  const uint64_t arrivals = ModelRenderer::Arrivals();
  if (!_model && _modelMissingAt != arrivals) {
    _model = GetComponentInChildren<ModelRenderer>(Inactive::Include);
    _modelMissingAt = _model ? std::nullopt : std::optional(arrivals);
  }
  return _model.Get();
}

const ModelClip* Animator::ClipOf(const AnimatorState& state) const {
  const ModelRenderer* model = Model();
  if (!model) return nullptr;
  FoundClip& found = _foundClip;
  // A clip that was not found is kept as null, so its name is not searched for again either.
  if (found.State != &state || found.Controller != _controller || found.In != model->GetModel())
    found = {_controller, &state, model->GetModel(), model->FindClip(state.Clip)};
  return found.Clip;
}

float Animator::LengthOf(const AnimatorState& state) const {
  const ModelClip* clip = ClipOf(state);
  const float length = state.Length.value_or(clip ? clip->Length : 0);
  // A clip of 2 seconds at speed 4 lasts 0.5. At speed 0 or below the length is infinite, so
  // `Advance` adds 0 passes and the state stands still.
  return state.Speed > 0 ? std::max(length / state.Speed, ShortestLength) : INFINITY;
}

}  // namespace corvane::engine
