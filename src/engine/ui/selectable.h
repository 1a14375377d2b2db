#pragma once

#include <memory>

#include "engine/input/handlers.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_component.h"

namespace corvane::engine {

class Graphic;
class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The base of every control. Its whole rectangle takes the pointer; it brightens under the mouse, sinks when pressed
/// and greys when switched off. A subclass that overrides a hook or a handler calls its base's.
class Selectable : public UiComponent, public IHoverHandler, public IPressHandler, public IFocusHandler {
 public:
  static void Describe(Fields<Selectable>& f);

  /// The control's own flag.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Whether it may be used now: its own flag, and every CanvasGroup above it.
  bool IsInteractable() const;
  SelectionState CurrentState() const;

  /// The graphic named in the template, else the object's own.
  Ref<Graphic> TargetGraphic() const;
  /// The target graphic, if it is an image.
  Ref<Image> GetImage() const;

  /// Takes the keyboard's focus.
  virtual void Select();
  /// Shows the current state, if it is not the one shown.
  void RefreshState();

  /// The sprites that the target image shows in the other states; empty ones keep its own.
  struct SpriteSwap {
    Sprite Highlighted, Pressed, Selected, Disabled;
  };
  void SetSpriteSwap(const SpriteSwap& sprites);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  /// Called on being enabled and at each change of state. This one swaps the image's sprite and greys the control; an
  /// override that does neither keeps the hover and press feedback.
  virtual void DoStateTransition(SelectionState state, bool instant);

  void OnEnable() override;
  void OnDisable() override;

  /// Whether hovering and pressing show.
  bool _feedback = true;
  bool _sinksWhenPressed = true;

 private:
  void SetFlag(bool& flag, bool value);
  void Show(SelectionState state, bool instant);
  void ShowEmphasis();

  /// The swap's sprite for a state; an empty one for Normal and wherever the swap has none.
  const Sprite& SwapSprite(SelectionState state) const;
  /// The swap, made where there was none.
  SpriteSwap& Swap();

  Ref<Graphic> _targetGraphic;
  /// Held apart, and only where a sprite was given: most controls swap none.
  std::unique_ptr<SpriteSwap> _swap;
  SelectionState _shown = SelectionState::Normal;
  bool _interactable = true;
  bool _greysWhenDisabled = true;
  bool _greyed = false;
  bool _hovered = false;
  bool _pressed = false;
  bool _selected = false;
};

}  // namespace corvane::engine
