/*
 * Translates SDL events into the engine's input events, one at a time, and yields nothing for
 * those without a counterpart. Mouse and touch both become pointer events in pixels with y counted
 * upwards, so `SetSize` must have been told the window's size for positions to be right. Between
 * calls the translator remembers the last mouse position, for wheel events, and which finger holds
 * which pointer id.
 */
#include "engine/render/event_translator.h"

#include <algorithm>

#include <SDL.h>

namespace corvane::engine {
namespace {

using Kind = InputEvent::Kind;

// Several native keys may share one `Key`, so left and right Shift, or the two Enter keys, cannot
// be told apart afterwards.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_MINUS, Key::Minus},
    {SDLK_KP_MINUS, Key::Minus},
    {SDLK_PLUS, Key::Plus},
    {SDLK_KP_PLUS, Key::Plus},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

Key KeyOf(SDL_Keycode code) {
  // The ranges rely on `Key` listing its letters, digits and function keys in an unbroken row, as
  // SDL does: `SDLK_c` is two past `SDLK_a` and becomes two past `Key::A`.
  if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + code - SDLK_F1);
  for (const auto& [native, key] : NamedKeys) {
    if (native == code) return key;
  }
  return Key::None;
}

std::optional<InputEvent> KeyEvent(Kind kind, const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.sym);
  if (key == Key::None) return std::nullopt;
  return InputEvent{.Type = kind,
                    .Code = key,
                    .IsRepeat = event.repeat != 0,
                    .Shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                    .Control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                    .Alt = (event.keysym.mod & KMOD_ALT) != 0};
}

std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE: return InputEvent{Kind::PointerLeave};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Kind::FocusLost};
    default: return std::nullopt;
  }
}

}  // namespace

void EventTranslator::SetSize(glm::ivec2 points, glm::ivec2 pixels) {
  // `Mouse` divides by the points, so a window reported with size 0 must not leave a 0 here.
  _points = glm::max(points, 1);
  _pixels = pixels;
}

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
  // Both refer into the event's union and are meaningful only in the cases for their own event
  // types.
  const SDL_MouseButtonEvent& button = event.button;
  const SDL_TouchFingerEvent& touch = event.tfinger;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return Mouse(Kind::PointerDown, button.button, {button.x, button.y});
    case SDL_MOUSEBUTTONUP: return Mouse(Kind::PointerUp, button.button, {button.x, button.y});
    // Motion carries no single button, so it is reported under the left button's pointer,
    // whichever is held.
    case SDL_MOUSEMOTION: return Mouse(Kind::PointerMove, SDL_BUTTON_LEFT, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
      return InputEvent{
          .Type = Kind::Wheel, .Position = _mouse, .Scroll = {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return Finger(Kind::PointerDown, touch.fingerId, {touch.x, touch.y});
    case SDL_FINGERUP: return Finger(Kind::PointerUp, touch.fingerId, {touch.x, touch.y});
    case SDL_FINGERMOTION: return Finger(Kind::PointerMove, touch.fingerId, {touch.x, touch.y});
    case SDL_KEYDOWN: return KeyEvent(Kind::KeyDown, event.key);
    case SDL_KEYUP: return KeyEvent(Kind::KeyUp, event.key);
    case SDL_TEXTINPUT: return InputEvent{.Type = Kind::Text, .Text = event.text.text};
    case SDL_WINDOWEVENT: return WindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Kind::Paused};
    case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Kind::Resumed};
    case SDL_APP_LOWMEMORY: return InputEvent{Kind::LowMemory};
    case SDL_QUIT: return InputEvent{Kind::Quit};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> EventTranslator::Mouse(Kind kind, int button, glm::ivec2 point) {
  // SDL numbers left, middle and right 1, 2 and 3. Extra side buttons come after them and are
  // dropped before they touch `_mouse`.
  if (button > SDL_BUTTON_RIGHT) return std::nullopt;
  const int id = button == SDL_BUTTON_LEFT    ? LeftMousePointer
                 : button == SDL_BUTTON_RIGHT ? RightMousePointer
                                              : MiddleMousePointer;
  // Takes the middle of the point, turns y over and scales to pixels. In a window of 100 by 50
  // points and 200 by 100 pixels, the top left point (0, 0) becomes (0.5, 49.5) and then (1, 99).
  _mouse = glm::vec2(point.x + 0.5f, _points.y - point.y - 0.5f) * _pixels / _points;
  return InputEvent{.Type = kind, .PointerId = id, .Position = _mouse};
}

InputEvent EventTranslator::Finger(Kind kind, int64_t finger, glm::vec2 fraction) {
  auto place = std::ranges::find(_fingers, std::optional(finger));
  // A new finger takes the lowest free place, and the list grows only when there is none. If the
  // finger with id 0 lifts while another holds id 1, the next finger gets 0 and the other keeps 1.
  if (place == _fingers.end()) place = std::ranges::find(_fingers, std::optional<int64_t>());
  if (place == _fingers.end()) place = _fingers.emplace(place);
  *place = kind == Kind::PointerUp ? std::nullopt : std::optional(finger);
  // SDL gives touches as fractions of the window from the top left, so no size in points is
  // needed.
  return {.Type = kind,
          .PointerId = int(place - _fingers.begin()),
          .Position = glm::vec2(fraction.x, 1 - fraction.y) * _pixels};
}

}  // namespace corvane::engine
