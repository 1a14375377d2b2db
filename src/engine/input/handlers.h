// What a component implements to hear input. A pointer event goes to the object that was hit or, failing that, to its
// nearest ancestor with an enabled handler of the kind; every such handler on that one object hears it.
#pragma once

#include "engine/input/pointer_event.h"

namespace corvane::engine {

/// Heard by the object under the pointer and by all its ancestors.
class IHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~IHoverHandler() = default;
};

/// Up goes to whoever heard Down: at the release, or earlier when another object starts to drag.
class IPressHandler {
 public:
  /// False leaves presses to an ancestor.
  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

/// A press and release on the same object, with no drag of another object between them.
class IClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IClickHandler() = default;
};

class IDragHandler {
 public:
  /// True while a press is only meant to catch what is moving, and not for the control that happens to pass by.
  virtual bool IsRacing() const { return false; }
  /// At the press, before it is known whether a drag follows.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  /// False leaves a drag that sets out this way to an ancestor, as a row of cards leaves a vertical one to its page.
  virtual bool AcceptsDrag(const PointerEvent&) { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

class IScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~IScrollHandler() = default;
};

/// Heard by the selected object: the one last pressed, or given to `EventSystem::Select`.
class IFocusHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  /// A key went down or repeats. True keeps it from everything else: from OnSubmit and from `Input::WasPressed`.
  virtual bool OnKey(const InputEvent&) { return false; }
  /// Typed UTF-8, while the window's text input is on.
  virtual void OnText(const std::string&) {}
  /// Enter.
  virtual void OnSubmit() {}

 protected:
  ~IFocusHandler() = default;
};

}  // namespace corvane::engine
