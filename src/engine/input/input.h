#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/render/input_event.h"

namespace corvane::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  glm::vec2 Position{0};
  /// Within this frame.
  glm::vec2 Delta{0};
};

/// The keys, mouse and fingers as they stand in this frame, for code that polls. Owned by the EventSystem, which keeps
/// it up to date even while it is switched off.
class Input {
 public:
  static const Input& Current();

  bool IsHeld(Key key) const { return _keys.Held[std::size_t(key)]; }
  bool WasPressed(Key key) const { return _keys.Pressed[std::size_t(key)]; }
  bool WasReleased(Key key) const { return _keys.Released[std::size_t(key)]; }
  /// Any key, or the pointer.
  bool WasAnythingPressed() const { return _keys.Pressed.any() || WasPointerPressed(); }

  /// "The pointer" is the left mouse button or the first finger, so one piece of code serves both.
  bool IsPointerHeld() const { return _pointer.Held[0]; }
  bool WasPointerPressed() const { return _pointer.Pressed[0]; }
  bool WasPointerReleased() const { return _pointer.Released[0]; }
  /// Screen pixels from the bottom left.
  glm::vec2 PointerPosition() const { return _position; }
  int PointerId() const { return _touches.empty() ? LeftMousePointer : _touches.front().FingerId; }
  glm::vec2 Wheel() const { return _wheel; }

  /// Real fingers only, in the order they came down. A lifted one stays for the frame, as Ended.
  std::span<const Touch> Touches() const { return _touches; }

  void BeginFrame();
  void Apply(const InputEvent& event);

 private:
  template <std::size_t Count>
  struct Buttons {
    std::bitset<Count> Held, Pressed, Released;

    void Set(std::size_t index, bool down) {
      if (Held[index] == down) return;
      Held[index] = down;
      (down ? Pressed : Released)[index] = true;
    }
  };

  void ApplyPointer(const InputEvent& event);
  void ApplyTouch(const InputEvent& event);

  Buttons<std::size_t(Key::Count)> _keys;
  Buttons<1> _pointer;
  glm::vec2 _position{0};
  glm::vec2 _wheel{0};
  std::vector<Touch> _touches;
};

}  // namespace corvane::engine
