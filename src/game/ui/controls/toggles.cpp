#include "game/ui/controls/toggles.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_codecs.h"
#include "game/data/localization/localization_extension.h"

namespace corvane::ui {

using namespace engine;

namespace {

template <class T>
T& TargetOrOwn(const Ref<T>& target, const Component& owner) {
  return target ? *target : *owner.GetComponent<T>();
}

/// Gives a label elsewhere the `on` finish for as long as this object is active.
class SwapFont final : public ToggleFont {
  void OnEnable() override { SetMaterial(true); }
  void OnDisable() override { SetMaterial(false); }
};

/// Offers `ToggleActive` to buttons.
class ToggleGameObject final : public Component {
 public:
  static void Describe(Fields<ToggleGameObject>& f) {
    f.Operation("ToggleActive", [](ToggleGameObject& self) { self.SetActive(!self.Node().ActiveInHierarchy()); });
  }
};

/// Dims its toggle while that is off.
class ToggleFadeCanvas final : public Component {
 public:
  using Requires = Components<Toggle, CanvasGroup>;
  static void Describe(Fields<ToggleFadeCanvas>& f) { f("fadeAlpha", &ToggleFadeCanvas::_fadeAlpha); }

 private:
  void Awake() override {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    toggle->OnValueChanged += {this, &ToggleFadeCanvas::FadeCanvas};
    FadeCanvas(toggle->IsOn());
  }

  void FadeCanvas(bool isOn) { GetComponent<CanvasGroup>()->SetAlpha(isOn ? 1 : _fadeAlpha); }

  float _fadeAlpha = 0.5f;
};

/// Once its toggle is on, only code can switch it off.
class ToggleInteractive final : public Component {
 public:
  using Requires = Components<Toggle>;

 private:
  void Awake() override {
    GetComponent<Toggle>()->OnValueChanged +=
        {this, [this](bool isOn) { GetComponent<Toggle>()->SetInteractable(!isOn); }};
  }
};

/// Switches a control on or off each time this object is activated.
class SelectableInteractableSetter final : public Component {
 public:
  static void Describe(Fields<SelectableInteractableSetter>& f) {
    f("selectable", &SelectableInteractableSetter::_selectable);
    f("state", &SelectableInteractableSetter::_state);
  }

 private:
  void OnEnable() override {
    if (_selectable) _selectable->SetInteractable(_state);
  }

  Ref<Selectable> _selectable;
  bool _state = false;
};

/// Fills the STATE of its label's term from a switch: `onValueChanged="label.ToggleText"`.
class SwitchLabel final : public Component {
 public:
  using Requires = Components<Label, LocalizedText>;
  static void Describe(Fields<SwitchLabel>& f) {
    f("state", &SwitchLabel::_state);
    f.Operation("ToggleText", &SwitchLabel::ToggleText);
  }

 private:
  void Awake() override {
    Localization::Get().Localized += {this, [this] { ToggleText(_state); }};
    ToggleText(_state);
  }

  void ToggleText(bool state) {
    _state = state;
    data::BindState(*GetComponent<LocalizedText>(), state);
  }

  bool _state = false;
};

}  // namespace

CORVANE_COMPONENT(ToggleColor);
CORVANE_COMPONENT(ToggleGraphic);
CORVANE_COMPONENT(ToggleFont);
CORVANE_COMPONENT(SwapFont);
CORVANE_COMPONENT(ToggleGameObject);
CORVANE_COMPONENT(ToggleFadeCanvas);
CORVANE_COMPONENT(ToggleInteractive);
CORVANE_COMPONENT(SelectableInteractableSetter);
CORVANE_COMPONENT(SwitchLabel);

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
