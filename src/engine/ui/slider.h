#pragma once

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace corvane::engine {

/// A value between two limits, shown by a fill and perhaps a handle, each of which is anchored within its own parent.
/// Without a handle it is a progress bar, and leaves the pointer to what lies behind it.
class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(Fields<Slider>& f);

  Slider();

  float Value() const { return _value; }
  /// Clamps and rounds, and raises OnValueChanged at once if that changes the value. So do the limits' setters.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float part) { SetValue(glm::mix(_min, _max, part)); }

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetWholeNumbers(bool whole);

  Ref<RectTransform> FillRect() const { return _fill; }
  Ref<RectTransform> HandleRect() const { return _handle; }

  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent&) override { return bool(_handle); }
  void OnDrag(const PointerEvent& event) override;
  bool OnKey(const InputEvent& event) override;
  bool TakesPresses() const override { return bool(_handle); }

  Event<float> OnValueChanged;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void ShowValue();
  Axis TravelAxis() const;
  bool RunsBackwards() const;

  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
  FillMethod _direction = FillMethod::Right;
  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
};

}  // namespace corvane::engine
