#pragma once

#include "engine/ui/selectable.h"

namespace corvane::engine {

/// A handle that slides within its parent. The value is 0 at the left or the bottom and 1 at the other end, and never
/// lies beyond them.
class Scrollbar : public Selectable, public IDragHandler {
 public:
  static void Describe(Fields<Scrollbar>& f);

  Scrollbar() { _sinksWhenPressed = false; }

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The part of the track that the handle covers.
  float Size() const { return _size; }
  void SetSize(float size);
  Ref<RectTransform> HandleRect() const { return _handle; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> OnValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowValue();
  /// Where the pointer is along the track, from 0 to 1.
  float TrackPosition(const PointerEvent& event) const;

  Ref<RectTransform> _handle;
  bool _horizontal = false;
  float _value = 0;
  float _size = 0.2f;
  /// How far from its start the handle is held.
  float _grip = 0;
};

}  // namespace corvane::engine
