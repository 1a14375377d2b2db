#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "engine/animation/keyframes.h"

namespace corvane::engine {

struct Markup;

/// A state or a parameter of an animator, by name or by the name's hash.
struct AnimatorKey {
  constexpr AnimatorKey(int32_t hash = 0) : Hash(hash) {}
  constexpr AnimatorKey(std::string_view name) {
    uint32_t bits = 2166136261u;  // FNV-1a.
    for (const char letter : name) bits = (bits ^ static_cast<uint8_t>(letter)) * 16777619u;
    Hash = static_cast<int32_t>(bits);
  }
  constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
  constexpr AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

  auto operator<=>(const AnimatorKey&) const = default;

  int32_t Hash;
};

struct AnimatorState {
  struct Track : Keyframes {
    static void Describe(Fields<Track>& f);
    /// From the animator's object; empty for that object itself.
    std::string Path;
  };

  struct Event {
    static void Describe(Fields<Event>& f);
    /// A share of the state's length.
    float At = 0;
    /// An operation of a component on the animator's object or above it.
    std::string Call;
  };

  static void Describe(Fields<AnimatorState>& f);

  std::string Name;
  /// The model's clip to play, if it has one of that name. By default, the state's name.
  std::string Clip;
  /// In seconds; by default the clip's.
  std::optional<float> Length;
  bool Loop = false;
  float Speed = 1;
  /// A parameter that multiplies the speed, once it has been set.
  std::string SpeedParameter;
  /// Seconds of blending into this state; by default the controller's.
  std::optional<float> Fade;
  /// The state that follows at the end; without one, the last pose is held.
  std::string Next;
  /// An operation, as for an event, called when the state is left.
  std::string OnExit;
  std::vector<Track> Tracks;
  std::vector<Event> Events;
};

/// A test of one parameter: "Shield", "!Shield", "Speed>0.5", "Speed<0.5", "Level=2" or "!Level=2".
struct AnimatorCondition {
  bool Holds(float value) const;

  AnimatorKey Parameter;
  char Comparison = '=';
  float Operand = 0;
  bool Negated = false;
};

struct AnimatorTransition {
  static void Describe(Fields<AnimatorTransition>& f);

  /// None for every state other than `To`.
  std::vector<std::string> From;
  std::string To;
  /// All must hold.
  std::vector<AnimatorCondition> When;
  /// The share of the old state that must have passed.
  float After = 0;
  std::optional<float> Fade;
};

/// A clip of the model posed at the share of its length that a parameter gives (0 to 1, clamped), over whatever the
/// state shows. It poses only what moves within it, so that it can stand beside the states' own clips.
struct AnimatorDrive {
  static void Describe(Fields<AnimatorDrive>& f);

  std::string Clip;
  std::string Parameter;
};

/// The states of an animator and the ways between them: a file of assets/animators (see docs/animation.md). It never
/// changes, and is shared by the animators that use it.
struct AnimatorController {
  /// Throws when the file is missing or faulty.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);
  /// Throws MarkupError.
  static AnimatorController FromMarkup(const Markup& root);

  /// Null when there is none.
  const AnimatorState* Find(AnimatorKey state) const;

  /// The first is where an animator starts.
  std::vector<AnimatorState> States;
  std::vector<AnimatorTransition> Transitions;
  std::vector<AnimatorDrive> Drives;
  float Fade = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::AnimatorCondition> {
  static void Read(engine::AnimatorCondition& condition, const Json& json, ReadContext& context);
};

template <>
struct corvane::Codec<corvane::engine::AnimatorControllerPtr> {
  static void Read(engine::AnimatorControllerPtr& controller, const Json& json, ReadContext& context);
};
