#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace corvane::engine {

// clang-format off
enum class Key : uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Enter, Tab, Space, Backspace, Delete, Insert, Home, End, PageUp, PageDown, Left, Right, Up, Down,
  Backquote, Minus, Plus, Shift, Control, Alt,
  Count,
};
// clang-format on

/// The pointer ids of the mouse's buttons. Fingers count up from 0, each taking the lowest id that is free.
inline constexpr int LeftMousePointer = -1;
inline constexpr int RightMousePointer = -2;
inline constexpr int MiddleMousePointer = -3;

/// Something that the player or the system did to the window, before any widget has interpreted it.
struct InputEvent {
  enum class Kind : uint8_t {
    PointerDown,
    /// A moving mouse reports as LeftMousePointer, whether or not a button is held.
    PointerMove,
    PointerUp,
    /// The mouse left the window.
    PointerLeave,
    Wheel,
    KeyDown,
    KeyUp,
    /// Typed text; arrives only while the window's text input is on.
    Text,
    FocusGained,
    FocusLost,
    /// The system sent the application to the background, and brought it back.
    Paused,
    Resumed,
    LowMemory,
    Quit,
  };

  Kind Type = Kind::PointerMove;

  int PointerId = LeftMousePointer;
  /// Pointers and the wheel: screen pixels from the bottom left.
  glm::vec2 Position{0};
  /// Notches; y is positive away from the player and x to the right.
  glm::vec2 Scroll{0};

  /// A phone's back button reports as Escape.
  Key Code = Key::None;
  bool IsRepeat = false;
  bool Shift = false;
  /// Control, or the command key where that is the custom.
  bool Control = false;
  bool Alt = false;

  /// UTF-8.
  std::string Text;
};

}  // namespace corvane::engine
