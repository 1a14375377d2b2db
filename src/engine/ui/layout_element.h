#pragma once

#include "engine/ui/ui_component.h"

namespace corvane::engine {

/// Overrides what an object asks of a layout. A negative figure leaves the content's own.
class LayoutElement final : public UiComponent {
 public:
  static constexpr float Unset = -1;

  static void Describe(Fields<LayoutElement>& f);

  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore);

  float MinWidth() const { return _sizes[Horizontal].Min; }
  float MinHeight() const { return _sizes[Vertical].Min; }
  float PreferredWidth() const { return _sizes[Horizontal].Preferred; }
  float PreferredHeight() const { return _sizes[Vertical].Preferred; }
  float FlexibleWidth() const { return _sizes[Horizontal].Flexible; }
  float FlexibleHeight() const { return _sizes[Vertical].Flexible; }
  void SetMinWidth(float width) { SetLayout(_sizes[Horizontal].Min, width); }
  void SetMinHeight(float height) { SetLayout(_sizes[Vertical].Min, height); }
  void SetPreferredWidth(float width) { SetLayout(_sizes[Horizontal].Preferred, width); }
  void SetPreferredHeight(float height) { SetLayout(_sizes[Vertical].Preferred, height); }
  void SetFlexibleWidth(float share) { SetLayout(_sizes[Horizontal].Flexible, share); }
  void SetFlexibleHeight(float share) { SetLayout(_sizes[Vertical].Flexible, share); }
  /// The most that the content may ask for: a text wraps there.
  void SetMaxWidth(float width) { SetLayout(_max.x, width); }
  void SetMaxHeight(float height) { SetLayout(_max.y, height); }

  /// `size`, with the figures that are set here.
  LayoutSize Apply(Axis axis, LayoutSize size) const;

 private:
  std::array<LayoutSize, 2> _sizes{{{Unset, Unset, Unset}, {Unset, Unset, Unset}}};
  glm::vec2 _max{Unset};
  bool _ignoreLayout = false;
};

}  // namespace corvane::engine
