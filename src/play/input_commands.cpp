#include <fmt/format.h>

#include "core/enum_names.h"
#include "core/text.h"
#include "engine/automation/gestures.h"
#include "engine/automation/screen_reader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "play/extensions.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

using namespace engine;

/// A target that moves less than this many pixels a frame has come to rest.
constexpr float RestingSpeed = 1.5f;
constexpr int MostNotches = 150;
constexpr double NotchSeconds = 0.2;

/// "0.5,0.25": fractions of the screen from its bottom left.
std::optional<glm::vec2> AsScreenPoint(const std::string& target) {
  const std::vector<std::string> parts = Split(target, ',');
  if (parts.size() != 2 || !ParseFloat(parts[0]) || !ParseFloat(parts[1])) return std::nullopt;
  return glm::vec2(*ParseFloat(parts[0]), *ParseFloat(parts[1])) * glm::vec2(Window::ScreenSize());
}

std::string BlockerOf(Journey& journey) {
  if (!journey.HasGameStarted()) return {};
  for (const InputGate& gate : Registered<InputGate>()) {
    if (std::string blocker = gate.Blocker(journey); !blocker.empty()) return blocker;
  }
  return {};
}

struct Reached {
  glm::vec2 Point;
  /// Empty for a point of the screen.
  Ref<SceneObject> Object;
};

/// Where a pointer reaches the first match that it can, or why it cannot. `through` aims at the middle of what shows,
/// whatever lies over it: for screens that read the pointer themselves.
std::expected<Reached, std::string> Locate(const std::string& target, bool mustBeUsable, bool through = false) {
  if (const std::optional<glm::vec2> point = AsScreenPoint(target)) return Reached{*point, {}};
  const ScreenReader screen;
  std::string_view problem = "is not on the screen";
  for (const Ref<SceneObject>& object : screen.Find(target)) {
    if (through) {
      if (const std::optional<Rect> area = screen.AreaOf(*object)) return Reached{area->Center(), object};
      continue;
    }
    const std::optional<glm::vec2> point = screen.ReachablePoint(*object);
    if (point && (!mustBeUsable || ScreenReader::IsUsable(*object))) return Reached{*point, object};
    problem = point ? "is disabled" : "is covered, or takes no input";
  }
  return std::unexpected(fmt::format("{} {}", target, problem));
}

/// Waits as a player would: until the target is there, in reach and at rest. A target that was just made anew in
/// place of another is not at rest: the screen may be rebuilding it still, and a tap that the rebuild straddles is
/// lost.
glm::vec2 Reach(Journey& journey, const std::string& target, bool mustBeUsable = true, bool through = false) {
  std::optional<Reached> last;
  journey.WaitUntilSolved([&]() -> std::string {
    const auto reached = Locate(target, mustBeUsable, through);
    const std::optional<Reached> before = std::exchange(last, reached ? std::optional(*reached) : std::nullopt);
    if (!reached) return reached.error();
    if (!before || glm::distance(before->Point, reached->Point) > RestingSpeed) return target + " keeps moving";
    if (before->Object.Get() != reached->Object.Get()) return target + " was just made anew";
    return BlockerOf(journey);
  });
  return last->Point;
}

void Tap(Journey& journey, Line& line) {
  const bool mustBeUsable = !line.Accept("disabled");
  const bool twice = line.Accept("twice");
  const bool through = line.Accept("through");
  const auto point = Reach(journey, line.Word(), mustBeUsable, through);
  journey.Await(Gestures::Tap(point));
  if (twice) journey.Await(Gestures::Tap(point));
}

void Hold(Journey& journey, Line& line) {
  const glm::vec2 point = Reach(journey, line.Word());
  journey.Await(Gestures::Tap(point, line.Duration()));
}

glm::vec2 Destination(Line& line, glm::vec2 from) {
  if (line.Accept("by")) {
    const float right = line.Number();
    return from + glm::vec2(right, line.Number()) * Canvas::ScaleFactor();
  }
  if (!line.Accept("to")) throw JourneyFailure("Write 'to TARGET' or 'by RIGHT UP'");
  const std::string target = line.Word();
  if (const std::optional<glm::vec2> point = AsScreenPoint(target)) return *point;
  const ScreenReader screen;
  const std::vector<Ref<SceneObject>> found = screen.Find(target);
  if (found.empty()) throw JourneyFailure(target + " is not on the screen");
  return screen.AreaOf(*found.front())->Center();
}

/// Where a drag starts: `through` presses the middle of what shows, under whatever lies over it.
glm::vec2 DragStart(Journey& journey, Line& line) {
  const bool through = line.Accept("through");
  return Reach(journey, line.Word(), true, through);
}

template <bool Fling>
void Drag(Journey& journey, Line& line) {
  const glm::vec2 from = DragStart(journey, line);
  journey.Await(Gestures::Drag(from, Destination(line, from), Fling));
}

void Carry(Journey& journey, Line& line) {
  const glm::vec2 from = DragStart(journey, line);
  journey.Await(Gestures::Carry(from, Destination(line, from)));
}

void Scroll(Journey& journey, Line& line) {
  const glm::vec2 point = Reach(journey, line.Word(), false);
  const auto turn = [&](float down) {
    journey.Await(Gestures::TurnWheel(point, {0, -down}));
    journey.Seconds(NotchSeconds);
  };
  if (!line.Accept("to")) return turn(line.Number());
  const std::string target = line.Word();
  for (const float direction : {1.0f, -1.0f}) {
    for (int notch = 0; notch < MostNotches; ++notch) {
      if (!ScreenReader().Find(target).empty()) return notch > 0 ? turn(direction) : void();
      turn(direction);
    }
  }
  throw JourneyFailure("Scrolling never showed " + target);
}

void Type(Journey& journey, Line& line) {
  journey.WaitUntilSolved([] { return Window::Current()->IsTextInputActive() ? "" : "no text field has the focus"; });
  journey.Await(Gestures::TypeText(line.Text()));
}

void PressKey(Journey& journey, Line& line) {
  const std::string chord = line.Word();
  const std::optional<Key> key = ParseEnum<Key>(chord.substr(chord.rfind('+') + 1));
  if (!key) throw JourneyFailure("There is no key " + chord);
  journey.WaitUntilSolved([&] { return BlockerOf(journey); });
  journey.Await(Gestures::PressKey({.Code = *key,
                                    .Shift = chord.contains("Shift+"),
                                    .Control = chord.contains("Control+"),
                                    .Alt = chord.contains("Alt+")}));
}

void Fill(Journey& journey, Line& line) {
  journey.Await(Gestures::Tap(Reach(journey, line.Word())));
  journey.Await(Gestures::PressKey({.Code = Key::A, .Control = true}));
  journey.Await(Gestures::PressKey({.Code = Key::Backspace}));
  Type(journey, line);
}

/// In pixels from the top left, as the desktop's tools count them.
void PrintPosition(Journey& journey, Line& line) {
  const bool through = line.Accept("through");
  const std::string target = line.Word();
  const glm::ivec2 point = Reach(journey, target, true, through);
  fmt::print("{} {} {}\n", target, point.x, journey.App().GetEngine().GetWindow().Size().y - point.y);
}

const bool registered = Register({
    Command{"tap", "tap [disabled] [twice] [through] TARGET", &Tap},
    Command{"hold", "hold TARGET DURATION", &Hold},
    Command{"drag", "drag [through] TARGET (to TARGET | by RIGHT UP)", &Drag<false>},
    Command{"carry", "carry [through] TARGET (to TARGET | by RIGHT UP)", &Carry},
    Command{"release", "release", [](Journey& journey, Line&) { journey.Await(Gestures::LetGo()); }},
    Command{"fling", "fling [through] TARGET (to TARGET | by RIGHT UP)", &Drag<true>},
    Command{"scroll", "scroll TARGET (NOTCHES | to TARGET)", &Scroll},
    Command{"where", "where [through] TARGET", &PrintPosition},
    Command{"type", "type \"TEXT\"", &Type},
    Command{"fill", "fill TARGET \"TEXT\"", &Fill},
    Command{"key", "key [Control+][Shift+]KEY", &PressKey},
});

}  // namespace
}  // namespace corvane::play
