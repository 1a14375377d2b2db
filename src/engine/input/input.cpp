/*
 * Folds the window's events into the state that polling code reads. BeginFrame drops what belonged
 * to the previous frame, and each Apply then adds to it, so presses, releases, wheel notches and
 * finger travel pile up until the next BeginFrame, while held keys carry over.
 */
#include "engine/input/input.h"

#include "engine/input/event_system.h"

namespace corvane::engine {

using Kind = InputEvent::Kind;

const Input& Input::Current() {
  return GetSystem<EventSystem>().Polled();
}

void Input::BeginFrame() {
  // Held alone is carried over; the sets not named in the braces become empty.
  _keys = {.Held = _keys.Held};
  _pointer = {.Held = _pointer.Held};
  _wheel = {};
  std::erase_if(_touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
  for (Touch& touch : _touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = {};
  }
}

void Input::Apply(const InputEvent& event) {
  switch (event.Type) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      if (!event.IsRepeat) _keys.Set(std::size_t(event.Code), event.Type == Kind::KeyDown);
      break;
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp: ApplyPointer(event); break;
    case Kind::Wheel: _wheel += event.Scroll; break;
    case Kind::FocusLost:
      // Their key-ups may go to another window, so whatever is held counts as released now.
      _keys.Released |= std::exchange(_keys.Held, {});
      _pointer.Set(0, false);
      for (Touch& touch : _touches) touch.Phase = TouchPhase::Ended;
      break;
    default: break;
  }
}

void Input::ApplyPointer(const InputEvent& event) {
  if (event.PointerId >= 0) ApplyTouch(event);
  // Asked after ApplyTouch, so a first finger coming down is already the pointer. Its Ended touch
  // stays listed until BeginFrame, which lets its release through as well.
  if (event.PointerId != PointerId()) return;
  _position = event.Position;
  if (event.Type != Kind::PointerMove) _pointer.Set(0, event.Type == Kind::PointerDown);
}

void Input::ApplyTouch(const InputEvent& event) {
  if (event.Type == Kind::PointerDown) {
    _touches.push_back({event.PointerId, TouchPhase::Began, event.Position});
    return;
  }
  for (Touch& touch : _touches) {
    if (touch.FingerId != event.PointerId || touch.Phase == TouchPhase::Ended) continue;
    // Several moves in one frame add up: from x = 10 to 14 and then 20 gives 4 + 6 = 10.
    touch.Delta += event.Position - std::exchange(touch.Position, event.Position);
    if (event.Type == Kind::PointerUp)
      touch.Phase = TouchPhase::Ended;
    else if (touch.Phase != TouchPhase::Began)
      touch.Phase = TouchPhase::Moved;
  }
}

}  // namespace corvane::engine
