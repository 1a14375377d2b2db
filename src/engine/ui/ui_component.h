#pragma once

#include "engine/ui/rect_transform.h"

namespace corvane::engine {

/// A component of an interface object. A subclass that overrides OnEnable or OnDisable calls its base's.
class UiComponent : public Component {
 public:
  using Requires = Components<RectTransform>;

  RectTransform& GetRect() const { return static_cast<RectTransform&>(GetTransform()); }

 protected:
  void OnEnable() override { GetRect().OnPartsChanged(); }
  void OnDisable() override { GetRect().OnPartsChanged(); }

  /// Stores a setting, and has the object drawn or laid out anew if it differs.
  template <class T>
  void SetVisual(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) GetRect().SetVisualDirty();
  }
  template <class T>
  void SetLayout(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) GetRect().SetLayoutDirty();
  }
};

}  // namespace corvane::engine
