/*
 * Extends the engine's button with checks before a click, a click sound, an explanation for
 * disabled buttons and an optional style. Primary pointer clicks and the Click operation both go
 * through Click, which checks, plays, explains and presses in that order; the other input handlers
 * pass on to the base only when neither the click block nor a lacking connection stops them. Looks
 * run through DoStateTransition, where a style, once set, takes the place of the base transition.
 */
#include "game/ui/kelmar_button.h"

#include "core/statics.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "game/app/no_connection_panel.h"
#include "game/ui/click_block.h"

namespace corvane::ui {
namespace {

using engine::SelectionState;

// One set for all buttons: Binding hands it out to be filled, and Click and PlaySFX read it.
Static<KelmarButton::BindingData> boundData;

}  // namespace

CORVANE_COMPONENT(KelmarButton);

KelmarButton::BindingData& KelmarButton::Binding() {
  return *boundData;
}

void KelmarButton::Describe(Fields<KelmarButton>& f) {
  f.Base<Button>();
  f("playClickSFX", &KelmarButton::PlayClickSFX);
  f("overrideAudio", &KelmarButton::OverrideAudio);
  f("ignoreBlock", &KelmarButton::IgnoreBlock);
  f("checkConnectivity", &KelmarButton::CheckConnectivity);
  f("disabledReason", &KelmarButton::DisabledReason);
  f("onInteractableStateChanged", &KelmarButton::OnInteractableStateChanged);
  // Stored without a redraw: the next state transition shows it, whereas ChangeStyle redraws at
  // once.
  f.Setter("buttonStyle", [](KelmarButton& self, ButtonStyle style) { self.KeepStyle(std::move(style)); });
  f("styledGraphics", &KelmarButton::_styledGraphics);
  f.Operation("ChangeStyle", &KelmarButton::ChangeStyle);
  f.Operation("Click", &KelmarButton::Click);
}

void KelmarButton::ChangeStyle(const ButtonStyle& style) {
  KeepStyle(style);
  DoStateTransition(CurrentState(), true);
}

void KelmarButton::KeepStyle(ButtonStyle style) {
  if (_style) {
    *_style = std::move(style);
  } else {
    _style = std::make_unique<ButtonStyle>(std::move(style));
  }
}

void KelmarButton::Click() {
  // The connection test comes first, so its panel appears even under a block. At a time scale of 0
  // the block is passed over, but the connection test is not.
  if (LacksConnection() || (IsBlocked() && Time::Scale() != 0)) return;
  const ClickBlock::Hold hold = ClickBlock::Take();
  PlaySFX();
  if (!Interactable() && !DisabledReason.empty() && boundData->ExplainDisabled) {
    boundData->ExplainDisabled(DisabledReason);
  }
  Press();
  // A tapped button goes back to its resting look rather than staying lit until the pointer next moves.
  const SelectionState shown = CurrentState();
  if (shown == SelectionState::Highlighted || shown == SelectionState::Pressed) {
    OnPointerExit({});
    OnDeselect();
  }
}

void KelmarButton::OnPointerDown(const engine::PointerEvent& event) {
  // The block is tested first, so a blocked button does not bring up the no-connection panel.
  if (!IsBlocked() && !LacksConnection()) Button::OnPointerDown(event);
}

void KelmarButton::OnPointerUp(const engine::PointerEvent& event) {
  if (!IsBlocked() && !LacksConnection()) Button::OnPointerUp(event);
}

void KelmarButton::OnPointerClick(const engine::PointerEvent& event) {
  if (event.IsPrimary()) Click();
}

void KelmarButton::OnSubmit() {
  if (!IsBlocked() && !LacksConnection()) Button::OnSubmit();
}

void KelmarButton::Select() {
  if (!IsBlocked() && !LacksConnection()) Button::Select();
}

bool KelmarButton::IsBlocked() const {
  return ClickBlock::Block() && !IgnoreBlock;
}

// A test with an effect: when the connection is lacking it also shows the panel, so it is not for
// merely asking.
bool KelmarButton::LacksConnection() const {
  const Ref<app::NoConnectionPanel> panel = app::NoConnectionPanel::Instance();
  if (!CheckConnectivity || !panel || panel->HasConnection()) return false;
  panel->Show();
  return true;
}

void KelmarButton::PlaySFX() const {
  if (PlayClickSFX) boundData->PlayClick(Interactable(), Interactable() ? OverrideAudio : nullptr);
}

void KelmarButton::DoStateTransition(SelectionState state, bool instant) {
  // Only these two states raise the event. ChangeStyle runs the current state again, so listeners
  // may hear the same value twice in a row.
  if (state == SelectionState::Normal) OnInteractableStateChanged(true);
  if (state == SelectionState::Disabled) OnInteractableStateChanged(false);
  if (_style) {
    ApplyStyle(state);
  } else {
    Button::DoStateTransition(state, instant);
  }
}

void KelmarButton::ApplyStyle(SelectionState state) {
  // A hidden button takes its look when it shows again.
  if (!Node().ActiveInHierarchy()) return;
  // A group that locks its popup while that fades must not make the buttons flash.
  if (state == SelectionState::Disabled && Interactable()) state = SelectionState::Normal;
  if (const Ref<engine::Image> image = GetImage()) image->SetOverrideSprite(_style->Background[state]);
  // Without a list of its own, the button looks up its children named label and icon and keeps
  // them; if neither is there, the next change of look searches again.
  if (_styledGraphics.empty()) {
    for (const char* part : {"label", "icon"}) {
      if (const auto child = Node().Find(part)) _styledGraphics.push_back(child->GetComponent<engine::Graphic>());
    }
  }
  for (const Ref<engine::Graphic>& graphic : _styledGraphics) {
    if (!graphic) continue;
    _style->Label[state].ApplyTo(*graphic);
    // Clears a tint that an earlier look left behind.
    graphic->CrossFadeColor(engine::Color::White, 0);
  }
}

}  // namespace corvane::ui
