/*
 * Turns hover, press and focus events into the look of a control. The handlers set flags,
 * CurrentState reduces these and the interactable checks to a single state, and RefreshState
 * compares that with the one last shown. A new state passes through DoStateTransition, which picks
 * the sprite and decides on greying, and then ShowEmphasis, which must come second because it
 * reads that decision. While the control is disabled, flags may change but nothing is drawn;
 * OnEnable shows the state afresh.
 */
#include "engine/ui/selectable.h"

#include "engine/input/event_system.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

constexpr Emphasis Hovered{.Tint = {1.12f, 1.12f, 1.12f}};
constexpr Emphasis Pressed{.Shrink = 2.5f, .Tint = {0.85f, 0.85f, 0.85f}};
constexpr Emphasis Greyed{.Tint = {0.6f, 0.6f, 0.6f}, .Grey = 1};

}  // namespace

void Selectable::Describe(Fields<Selectable>& f) {
  f("interactable", &Selectable::_interactable);
  f("targetGraphic", &Selectable::_targetGraphic);
  f("feedback", &Selectable::_feedback);
  f("greysWhenDisabled", &Selectable::_greysWhenDisabled);
  // The sprite getters read through SwapSprite, which allocates nothing; the setters go through
  // Swap, which creates the set on first use.
  f.Property(
      "highlightedSprite", [](const Selectable& self) { return self.SwapSprite(SelectionState::Highlighted); },
      [](Selectable& self, Sprite sprite) { self.Swap().Highlighted = std::move(sprite); });
  f.Property(
      "pressedSprite", [](const Selectable& self) { return self.SwapSprite(SelectionState::Pressed); },
      [](Selectable& self, Sprite sprite) { self.Swap().Pressed = std::move(sprite); });
  f.Property(
      "selectedSprite", [](const Selectable& self) { return self.SwapSprite(SelectionState::Selected); },
      [](Selectable& self, Sprite sprite) { self.Swap().Selected = std::move(sprite); });
  f.Property(
      "disabledSprite", [](const Selectable& self) { return self.SwapSprite(SelectionState::Disabled); },
      [](Selectable& self, Sprite sprite) { self.Swap().Disabled = std::move(sprite); });
  f.Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  if (!interactable && _selected) GetSystem<EventSystem>().Select({});
  if (IsActiveAndEnabled()) Show(CurrentState(), false);
}

bool Selectable::IsInteractable() const {
  if (!_interactable) return false;
  // The walk starts at the control's own object, and one enabled group that is not interactable is
  // enough to block it. Disabled groups do not count.
  for (const SceneObject* object = &Node(); object; object = object->GetParent()) {
    const auto* group = object->TryGet<CanvasGroup>();
    if (group && group->IsEnabled() && !group->Interactable()) return false;
  }
  return true;
}

SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Pressed is tested before selected because a primary press also takes the focus, which would
  // otherwise hide the pressed state.
  if (_pressed) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

Ref<Graphic> Selectable::TargetGraphic() const {
  return _targetGraphic ? _targetGraphic : GetComponent<Graphic>();
}
Ref<Image> Selectable::GetImage() const {
  return TargetGraphic().As<Image>();
}

void Selectable::Select() {
  GetSystem<EventSystem>().Select(Node());
}

void Selectable::OnEnable() {
  if (TakesPresses()) GetRect().SetCatchesPointer(true);
  Show(CurrentState(), true);
}

void Selectable::OnDisable() {
  auto* events = FindSystem<EventSystem>();
  // Focus is dropped only if this control holds it, so disabling one control leaves another's
  // focus alone.
  if (events && events->Selected() == &Node()) events->Select({});
  // Set directly and not through SetFlag, so no state is shown on the way out.
  _hovered = _pressed = _selected = false;
  GetRect().SetCatchesPointer(false);
  GetRect().SetEmphasis({});
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  SetFlag(_hovered, true);
}
void Selectable::OnPointerExit(const PointerEvent&) {
  SetFlag(_hovered, false);
}
void Selectable::OnSelect() {
  SetFlag(_selected, true);
}
void Selectable::OnDeselect() {
  SetFlag(_selected, false);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (!event.IsPrimary()) return;
  if (IsInteractable()) GetSystem<EventSystem>().Select(Node());
  // The flag is set even when the control is not interactable: CurrentState puts Disabled first,
  // and a control unlocked during the press then counts as pressed.
  SetFlag(_pressed, true);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  if (event.IsPrimary()) SetFlag(_pressed, false);
}

void Selectable::SetFlag(bool& flag, bool value) {
  flag = value;
  RefreshState();
}

void Selectable::RefreshState() {
  if (!IsActiveAndEnabled()) return;
  const SelectionState state = CurrentState();
  // Hover can change while the state does not: a selected control stays Selected under the mouse,
  // yet has to brighten.
  if (state != _shown)
    Show(state, false);
  else
    ShowEmphasis();
}

void Selectable::Show(SelectionState state, bool instant) {
  _shown = state;
  // Cleared first, so that an override which does not call the base leaves the control ungreyed.
  _greyed = false;
  DoStateTransition(state, instant);
  ShowEmphasis();
}

void Selectable::ShowEmphasis() {
  Emphasis emphasis = _greyed ? Greyed : Emphasis{};
  if (_feedback && TakesPresses() && _shown != SelectionState::Disabled) {
    // A control that does not sink, such as a scrollbar, shows a press in the same way as
    // hovering.
    emphasis = _pressed && _sinksWhenPressed ? Pressed : _hovered || _pressed ? Hovered : emphasis;
  }
  GetRect().SetEmphasis(emphasis);
}

void Selectable::SetSpriteSwap(const SpriteSwap& sprites) {
  Swap() = sprites;
  DoStateTransition(_shown, true);
}

const Sprite& Selectable::SwapSprite(SelectionState state) const {
  static const Sprite none;
  if (!_swap) return none;
  switch (state) {
    case SelectionState::Normal: return none;
    case SelectionState::Highlighted: return _swap->Highlighted;
    case SelectionState::Pressed: return _swap->Pressed;
    case SelectionState::Selected: return _swap->Selected;
    case SelectionState::Disabled: return _swap->Disabled;
  }
  return none;
}

Selectable::SpriteSwap& Selectable::Swap() {
  if (!_swap) _swap = std::make_unique<SpriteSwap>();
  return *_swap;
}

// Greying depends on the control's own flag, so a CanvasGroup alone yields Disabled without grey.
// A disabled sprite takes the place of greying.
void Selectable::DoStateTransition(SelectionState state, bool) {
  // A group locks its screen while that slides or waits, which must not make every control on it flash.
  _greyed = !_interactable && _greysWhenDisabled && !SwapSprite(SelectionState::Disabled) && TakesPresses();
  // With no swap sprite at all, the image's override is left untouched. With at least one, every
  // state sets it, so that returning to Normal clears the last sprite with an empty one.
  if (!_swap || (!_swap->Highlighted && !_swap->Pressed && !_swap->Selected && !_swap->Disabled)) return;
  if (const Ref<Image> image = GetImage()) image->SetOverrideSprite(SwapSprite(state));
}

}  // namespace corvane::engine
