#pragma once

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace corvane::engine {

/// A value between two limits, shown by a fill and perhaps a handle, each of which is anchored within its own parent.
/// Without a handle it is a progress bar, and leaves the pointer to what lies behind it. A minimum fill keeps a value
/// just above the lower limit from vanishing: the fill then spans at least that many units of its track.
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
  void OnDisable() override;

 private:
  void Set(float value, bool notify);
  void ShowValue();
  Axis TravelAxis() const;
  bool RunsBackwards() const;
  /// Where the fill ends, as a fraction of its track, given where the value lies.
  float FillEnd(float valueEnd) const;

  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
  FillMethod _direction = FillMethod::Right;
  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  float _minimumFill = 0;
  /// The fill's parent, whose length the minimum fill is measured against.
  Ref<RectTransform> _track;
};

}  // namespace corvane::engine
