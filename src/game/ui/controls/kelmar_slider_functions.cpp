/*
 * Keeps a slider's amount at or above _visibleMin, mirrors it in an optional label, and fits the
 * slider's maximum to a balance. BindCurrency has to be called again when the price, balance or
 * amount changes, since HasBalance returns its stored result.
 */
#include "game/ui/controls/kelmar_slider_functions.h"

#include "core/format.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(KelmarSliderFunctions);

void KelmarSliderFunctions::Describe(Fields<KelmarSliderFunctions>& f) {
  using Self = KelmarSliderFunctions;
  f("slider", &Self::_slider).Required();
  f("numberLabel", &Self::_numberLabel);
  f("labelFormat", &Self::_labelFormat);
  f("visibleMin", &Self::_visibleMin);
  f.Operation("Add", &Self::Add);
  f.Operation("Subtract", &Self::Subtract);
  f.Operation("UpdateLabel", &Self::UpdateLabel);
}

Slider& KelmarSliderFunctions::GetSlider() const {
  return *_slider;
}

void KelmarSliderFunctions::OnEnable() {
  _slider->SetValue(_visibleMin);
  UpdateLabel();
}

void KelmarSliderFunctions::Add() {
  _slider->SetValue(_slider->Value() + 1);
}

void KelmarSliderFunctions::Subtract() {
  // At the least amount the step is dropped: with a minimum of 1, going from 1 to 0 fails the
  // test.
  if (_slider->Value() - 1 >= _visibleMin) _slider->SetValue(_slider->Value() - 1);
}

void KelmarSliderFunctions::CheckValues() {
  _slider->SetValue(std::max<float>(_slider->Value(), _visibleMin));
}

void KelmarSliderFunctions::UpdateLabel() {
  CheckValues();
  if (_numberLabel) _numberLabel->SetText(FormatNumber(_slider->Value(), _labelFormat));
}

void KelmarSliderFunctions::BindCurrency(std::int64_t per, std::int64_t balance) {
  // At a price of 30, a balance of 100 gives 3 units, 1000 gives 33 cut to 10, and 10 gives 0
  // raised to 1. A price of 0 also gives 1.
  const auto units = std::clamp<std::int64_t>(per != 0 ? balance / per : 0, 1, MostUnits);
  // An unchanged maximum leaves the chosen amount alone, so repeated calls do not reset it.
  if (units != std::lround(_slider->MaxValue())) {
    _slider->SetValue(_visibleMin);
    _slider->SetMaxValue(static_cast<float>(units));
    UpdateLabel();
  }
  _hasBalance = std::llround(_slider->Value()) * per <= balance;
}

}  // namespace corvane::ui
