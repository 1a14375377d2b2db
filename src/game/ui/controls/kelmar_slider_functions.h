#pragma once

#include <cstdint>
#include <string>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// The amount of a purchase, up to what the player can pay for: the theme's `<AmountSlider/>`.
class KelmarSliderFunctions final : public engine::Component {
 public:
  static constexpr int MostUnits = 10;
  static void Describe(Fields<KelmarSliderFunctions>& f);

  void Add();
  void Subtract();
  void CheckValues();
  void UpdateLabel();
  /// `per` is the price of one unit. A new maximum puts the amount back to its least.
  void BindCurrency(std::int64_t per, std::int64_t balance);
  /// As of the last `BindCurrency`.
  bool HasBalance() const { return _hasBalance; }
  engine::Slider& GetSlider() const;

 private:
  void OnEnable() override;

  Ref<engine::Slider> _slider;
  Ref<engine::Label> _numberLabel;
  std::string _labelFormat = "0";
  int _visibleMin = 1;
  bool _hasBalance = false;
};

}  // namespace corvane::ui
