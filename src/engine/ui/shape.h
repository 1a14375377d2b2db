#pragma once

#include <string_view>

#include "engine/ui/image.h"

namespace corvane::engine {

/// An image that starts out as a plain white box, and whose shape a template can spell out: the tag of panels, cards,
/// bars and badges.
class Shape : public Image {
 public:
  static void Describe(Fields<Shape>& f);

  Shape();

  /// Change one colour of the shape, which a tint of the whole cannot.
  void SetFill(Color fill) { Edit(&ShapeStyle::Fill, fill); }
  void SetFillTo(Color fill) { Edit(&ShapeStyle::FillTo, fill); }
  void SetLine(Color line) { Edit(&ShapeStyle::Line, line); }
  void SetGlow(Color glow) { Edit(&ShapeStyle::Glow, glow); }

 private:
  template <class Member>
  void Edit(Member ShapeStyle::* member, const auto& value) {
    ShapeStyle style = GetShape();
    style.*member = value;
    SetShape(style);
  }

  template <auto Member>
  static void Expose(Fields<Shape>& f, std::string_view name);
};

}  // namespace corvane::engine
