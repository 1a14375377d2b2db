/*
 * Turns animator markup into shared controllers and caches them by path. A load that misses the
 * cache goes through FromMarkup, which walks the root's children; ReadAttributes packs an
 * element's attributes into a JSON record, and the Describe functions map that record onto fields.
 * State names can be checked only once the states are known, so that is a second pass. The codecs
 * at the end let a transition's conditions be written as short texts and let other data refer to a
 * controller by name.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/fields.h"
#include "core/statics.h"
#include "engine/assets/resources.h"
#include "engine/scene/codecs.h"
#include "engine/scene/markup.h"

namespace corvane::engine {
namespace {

// Holds strong references, so a controller stays in memory after the last animator lets go of it,
// and later loads of that path get the same object.
Static<std::map<std::string, AnimatorControllerPtr>, Lifespan::UntilExit> loaded;

// A JsonError is rethrown with the element's position in the markup; other exceptions pass through
// unchanged.
template <class T>
T ReadAt(const SourceLine& where, const Json& value) {
  try {
    MarkupContext context;
    return FromJson<T>(value, context);
  } catch (const JsonError& error) {
    throw MarkupError(where, error.what());
  }
}

template <class T>
T ReadAttributes(const Markup& element) {
  JsonObject record;
  for (const MarkupAttribute& attribute : element.Attributes) record[attribute.Name] = attribute.Value;
  return ReadAt<T>(element.Where, record);
}

[[noreturn]] void FailMisplaced(const Markup& element) {
  throw MarkupError(element.Where, fmt::format("<{}> does not belong here", element.Name));
}

AnimatorState ReadState(const Markup& element) {
  auto state = ReadAttributes<AnimatorState>(element);
  // An empty clip attribute counts as absent too.
  if (state.Clip.empty()) state.Clip = state.Name;
  for (const Markup& child : element.Children) {
    if (child.Name == "Track") {
      state.Tracks.push_back(ReadAttributes<AnimatorState::Track>(child));
    } else if (child.Name == "Event") {
      state.Events.push_back(ReadAttributes<AnimatorState::Event>(child));
    } else {
      FailMisplaced(child);
    }
  }
  // Events written at 0.5, 0.2 and 0.5 end up as 0.2, 0.5, 0.5, and the two equal ones keep their
  // order in the file.
  std::ranges::stable_sort(state.Events, {}, &AnimatorState::Event::At);
  return state;
}

// Works on the raw attributes, so one check serves a state's "next" as well as a transition's
// "from" and "to".
void CheckStateNames(const AnimatorController& controller, const Markup& element) {
  for (const char* attribute : {"next", "from", "to"}) {
    const std::string names = element.Get(attribute);
    for (const std::string_view name : Tokenize(names)) {
      if (!controller.Find(name)) throw MarkupError(element.Where, fmt::format("there is no state '{}'", name));
    }
  }
}

}  // namespace

void AnimatorState::Track::Describe(Fields<Track>& f) {
  f.Base<Keyframes>();
  f("path", &Track::Path);
}

void AnimatorState::Event::Describe(Fields<Event>& f) {
  f("at", &Event::At);
  f("call", &Event::Call).Required();
}

void AnimatorState::Describe(Fields<AnimatorState>& f) {
  f("name", &AnimatorState::Name).Required();
  f("clip", &AnimatorState::Clip);
  f("length", &AnimatorState::Length);
  f("loop", &AnimatorState::Loop);
  f("speed", &AnimatorState::Speed);
  f("speedParameter", &AnimatorState::SpeedParameter);
  f("fade", &AnimatorState::Fade);
  f("next", &AnimatorState::Next);
  f("onExit", &AnimatorState::OnExit);
}

bool AnimatorCondition::Holds(float value) const {
  // The inequality acts as an exclusive or: "!Level=2" with the value 3 compares false, is
  // negated, and so holds. Equality is exact, without a tolerance.
  return Negated != (Comparison == '<' ? value < Operand : Comparison == '>' ? value > Operand : value == Operand);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& f) {
  f("from", &AnimatorTransition::From);
  f("to", &AnimatorTransition::To).Required();
  f("when", &AnimatorTransition::When);
  f("after", &AnimatorTransition::After);
  f("fade", &AnimatorTransition::Fade);
}

void AnimatorDrive::Describe(Fields<AnimatorDrive>& f) {
  f("clip", &AnimatorDrive::Clip).Required();
  f("parameter", &AnimatorDrive::Parameter).Required();
}

AnimatorControllerPtr AnimatorController::Load(std::string_view name) {
  const std::string path = fmt::format("animators/{}", name);
  // The reference is to a map entry that is created empty. If loading throws, the entry stays null
  // and the next call tries again.
  AnimatorControllerPtr& controller = (*loaded)[path];
  if (!controller) controller = std::make_shared<AnimatorController>(FromMarkup(*Resources::LoadMarkup(path)));
  return controller;
}

AnimatorController AnimatorController::FromMarkup(const Markup& root) {
  AnimatorController controller;
  controller.Fade = ReadAt<float>(root.Where, Json(root.Get("fade", "0")));
  for (const Markup& child : root.Children) {
    if (child.Name == "State") {
      // Find compares hashes, so this also keeps out a different name with the same hash, which
      // Find could never reach.
      if (controller.Find(child.Require("name"))) throw MarkupError(child.Where, "the state's name is taken");
      controller.States.push_back(ReadState(child));
    } else if (child.Name == "Transition") {
      controller.Transitions.push_back(ReadAttributes<AnimatorTransition>(child));
    } else if (child.Name == "Drive") {
      controller.Drives.push_back(ReadAttributes<AnimatorDrive>(child));
    } else {
      FailMisplaced(child);
    }
  }
  if (controller.States.empty()) throw MarkupError(root.Where, "a controller needs a state");
  // Runs after the loop above so that a state may name one that is declared further down.
  for (const Markup& child : root.Children) CheckStateNames(controller, child);
  return controller;
}

// Scans in order and hashes the known names on each call. The result points into States, so it
// must not outlive the controller.
const AnimatorState* AnimatorController::Find(AnimatorKey state) const {
  const auto found =
      std::ranges::find(States, state, [](const AnimatorState& known) { return AnimatorKey(known.Name); });
  return found == States.end() ? nullptr : &*found;
}

}  // namespace corvane::engine

namespace corvane {

void Codec<engine::AnimatorCondition>::Read(engine::AnimatorCondition& condition, const Json& json,
                                            ReadContext& context) {
  auto text = FromJson<std::string>(json, context);
  condition.Negated = text.starts_with('!');
  if (condition.Negated) text.erase(0, 1);
  // "!Level=2" has lost its "!" by now and splits into the parameter "Level", the sign "=" and the
  // operand 2. Without a sign the whole text is the parameter.
  const size_t sign = text.find_first_of("<>=");
  condition.Parameter = text.substr(0, sign);
  if (sign == text.npos) {
    // Comparison and Operand are not written here, so this relies on their defaults, '=' and 0.
    condition.Negated = !condition.Negated;  // A bare name asks for anything but 0.
  } else {
    condition.Comparison = text[sign];
    condition.Operand = FromJson<float>(Json(text.substr(sign + 1)), context);
  }
}

void Codec<engine::AnimatorControllerPtr>::Read(engine::AnimatorControllerPtr& controller, const Json& json,
                                                ReadContext& context) {
  const auto name = FromJson<std::string>(json, context);
  try {
    controller = engine::AnimatorController::Load(name);
  } catch (const std::runtime_error& error) {
    // When Load throws, the assignment has not happened and the controller keeps its former value.
    context.Fail(error.what());
  }
}

}  // namespace corvane
