#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Shows a slider's value in hundredths: `onValueChanged="percent.ShowPercent"`.
class SliderControlsLabel final : public Component {
 public:
  using Requires = Components<Label>;
  static void Describe(Fields<SliderControlsLabel>& f) { f.Operation("ShowPercent", &SliderControlsLabel::SetValue); }

 private:
  void SetValue(float value) { GetComponent<Label>()->SetText(std::to_string(static_cast<int>(value * 100))); }
};

/// Shows the part "whenFull" while its slider is full.
class ProgressBar final : public Component {
 public:
  using Requires = Components<Slider>;
  static void Describe(Fields<ProgressBar>& f) { f("whenFull", &ProgressBar::_whenFull).Required(); }

 private:
  void Awake() override {
    const Ref<Slider> slider = GetComponent<Slider>();
    slider->OnValueChanged += {this, &ProgressBar::OnValueChanged};
    OnValueChanged(slider->Value());
  }

  void OnValueChanged(float value) { _whenFull->SetActive(value >= GetComponent<Slider>()->MaxValue()); }

  Ref<SceneObject> _whenFull;
};

/// Gives its image one material up to a threshold and another above: `onValueChanged="fillRect.SwapColor"`.
class SwapColorOnSliderValueChange final : public Component {
 public:
  static void Describe(Fields<SwapColorOnSliderValueChange>& f) {
    f("threshold", &SwapColorOnSliderValueChange::_threshold);
    f("lower", &SwapColorOnSliderValueChange::_lower);
    f("upper", &SwapColorOnSliderValueChange::_upper);
    f.Operation("SwapColor", &SwapColorOnSliderValueChange::SetValue);
  }

 private:
  void SetValue(float value) { GetComponent<Image>()->SetMaterial(value <= _threshold ? _lower : _upper); }

  GraphicMaterial _lower, _upper;
  float _threshold = 0;
};

/// A gauge from 0 to 100 of two bars: one jumps to a new value, and the other trails after it.
class EnergyBar final : public Component {
 public:
  static void Describe(Fields<EnergyBar>& f) {
    f("front", &EnergyBar::_front).Required();
    f("back", &EnergyBar::_back).Required();
    f("chargeSpeed", &EnergyBar::_chargeSpeed);
    f("losingColor", &EnergyBar::_losingColor);
    f("gainingColor", &EnergyBar::_gainingColor);
    f.Operation("AddEnergy",
                [](EnergyBar& self, float change) { self._target = Clamp01(self._target + change / Full); });
  }

 private:
  static constexpr float Full = 100;

  void Update() override {
    _shown = Approximately(_shown, _target) ? _target : Lerp(_shown, _target, Time::Delta() * _chargeSpeed);
    _front->SetFillAmount(std::min(_shown, _target));
    _back->SetFillAmount(std::max(_shown, _target));
    _back->SetColor(_shown > _target ? _losingColor : _gainingColor);
  }

  Ref<Image> _front, _back;
  Color _losingColor, _gainingColor;
  float _chargeSpeed = 4;
  float _shown = 0;
  float _target = 0;
};

/// Fills its bar and shows the part "lockedIcon" while it is locked.
class IsClipLocked final : public Component {
 public:
  using Requires = Components<Slider>;
  static void Describe(Fields<IsClipLocked>& f) {
    f("isLocked", &IsClipLocked::_isLocked);
    f("lockedIcon", &IsClipLocked::_lockedIcon).Required();
    f("lockedColor", &IsClipLocked::_lockedColor);
    f("normalColor", &IsClipLocked::_normalColor);
    f.Operation("Lock", [](IsClipLocked& self) { self.Show(true, {1, 0, 0, 1}); });
    f.Operation("Unlock", [](IsClipLocked& self) { self.Show(false, self._normalColor); });
  }

 private:
  void Start() override {
    if (_isLocked) Show(true, _lockedColor);
  }

  void Show(bool locked, Color fill) {
    const Ref<Slider> bar = GetComponent<Slider>();
    _lockedIcon->SetActive(locked);
    bar->SetValue(locked ? 1 : 0);
    bar->FillRect()->GetComponent<Image>()->SetColor(fill);
  }

  Ref<SceneObject> _lockedIcon;
  Color _lockedColor = Color::White;
  Color _normalColor = Color::White;
  bool _isLocked = false;
};

}  // namespace

CORVANE_COMPONENT(SliderControlsLabel);
CORVANE_COMPONENT(ProgressBar);
CORVANE_COMPONENT(SwapColorOnSliderValueChange);
CORVANE_COMPONENT(EnergyBar);
CORVANE_COMPONENT(IsClipLocked);

}  // namespace corvane::ui
