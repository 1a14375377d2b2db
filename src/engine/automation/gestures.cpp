/*
 * Turns gestures into window events spread over frames. Send posts one event and waits for the
 * next frame, and the others build on it: a Tap is a Press and a Release, a Drag is a Carry and a
 * Release. Carry leaves the pointer down, so a LetGo or another release has to follow it.
 */
#include "engine/automation/gestures.h"

#include "core/waits.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"

namespace corvane::engine::Gestures {
namespace {

using Kind = InputEvent::Kind;

constexpr int DragSteps = 10;
constexpr int FlingSteps = 4;
constexpr double SettleSeconds = 0.3;

Async<> Send(InputEvent event) {
  Engine::Current().GetWindow().Post(std::move(event));
  co_await NextFrame();
}

Async<> Press(glm::vec2 point) {
  // Posted in the same frame as the press, so that the pointer is already at the point when it
  // goes down.
  Engine::Current().GetWindow().Post({.Type = Kind::PointerMove, .Position = point});
  return Send({.Type = Kind::PointerDown, .Position = point});
}

Async<> Release(glm::vec2 point) {
  co_await Send({.Type = Kind::PointerUp, .Position = point});
  // A finger leaves no hover behind.
  Engine::Current().GetWindow().Post({.Type = Kind::PointerLeave, .Position = point});
}

}  // namespace

Async<> Tap(glm::vec2 point, double holdSeconds) {
  co_await Press(point);
  if (holdSeconds > 0) co_await DelayUnscaled(holdSeconds);
  co_await Release(point);
}

Async<> Drag(glm::vec2 from, glm::vec2 to, bool fling) {
  co_await Carry(from, to, fling);
  co_await Release(to);
}

Async<> LetGo() {
  return Release(Input::Current().PointerPosition());
}

Async<> Carry(glm::vec2 from, glm::vec2 to, bool fling) {
  co_await Press(from);
  const int steps = fling ? FlingSteps : DragSteps;
  // From x 0 to x 100 a drag moves to 10, 20, 30 and so on, a fling to 25, 50, 75; both end
  // exactly on `to`.
  for (int step = 1; step <= steps; ++step)
    co_await Send({.Type = Kind::PointerMove, .Position = glm::mix(from, to, float(step) / steps)});
  if (!fling) co_await DelayUnscaled(SettleSeconds);
}

Async<> TurnWheel(glm::vec2 point, glm::vec2 notches) {
  return Send({.Type = Kind::Wheel, .Position = point, .Scroll = notches});
}

Async<> PressKey(InputEvent press) {
  press.Type = Kind::KeyDown;
  co_await Send(press);
  press.Type = Kind::KeyUp;
  co_await Send(press);
}

Async<> TypeText(std::string text) {
  return Send({.Type = Kind::Text, .Text = std::move(text)});
}

}  // namespace corvane::engine::Gestures
