/*
 * Applies one of two colours, sprites or font materials to a target, chosen by a bool. The three
 * toggles share TargetOrOwn to find what they change and keep no record of the current state.
 * SwapFont drives ToggleFont from its own enabling and disabling.
 */
#include "game/ui/controls/toggles.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::ui {

using namespace engine;

namespace {

// Without a target, the T is looked up on the owner at each call, so the owner's object must then
// have one.
template <class T>
T& TargetOrOwn(const Ref<T>& target, const Component& owner) {
  return target ? *target : *owner.GetComponent<T>();
}

/// Gives a label elsewhere the `on` finish for as long as this object is active.
class SwapFont final : public ToggleFont {
  // The finish is set from these two calls alone; disabling sets the `off` material, not whatever
  // the label had before.
  void OnEnable() override { SetMaterial(true); }
  void OnDisable() override { SetMaterial(false); }
};

}  // namespace

CORVANE_COMPONENT(ToggleColor);
CORVANE_COMPONENT(ToggleGraphic);
CORVANE_COMPONENT(ToggleFont);
CORVANE_COMPONENT(SwapFont);

void ToggleColor::Describe(Fields<ToggleColor>& f) {
  f("target", &ToggleColor::_target);
  f("on", &ToggleColor::_active);
  f("off", &ToggleColor::_inactive);
  f.Operation("SetColor", &ToggleColor::SetColor);
}

void ToggleColor::SetColor(bool active) {
  TargetOrOwn(_target, *this).SetColor(active ? _active : _inactive);
}

void ToggleGraphic::Describe(Fields<ToggleGraphic>& f) {
  f("target", &ToggleGraphic::_target);
  f("on", &ToggleGraphic::_active);
  f("off", &ToggleGraphic::_inactive);
  f.Operation("SetGraphic", &ToggleGraphic::SetGraphic);
}

void ToggleGraphic::SetGraphic(bool active) {
  // Sets the image's override sprite, as a dropdown option does for its picture.
  TargetOrOwn(_target, *this).SetOverrideSprite(active ? _active : _inactive);
}

void ToggleFont::Describe(Fields<ToggleFont>& f) {
  f("target", &ToggleFont::_target);
  f("on", &ToggleFont::_active);
  f("off", &ToggleFont::_inactive);
  f.Operation("SetMaterial", &ToggleFont::SetMaterial);
}

void ToggleFont::SetMaterial(bool active) {
  TargetOrOwn(_target, *this).SetFontMaterial(active ? _active : _inactive);
}

}  // namespace corvane::ui
