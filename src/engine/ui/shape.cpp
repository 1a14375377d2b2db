/*
 * Registers an image that starts as a plain box and gives templates a setter for each shape field.
 */
#include "engine/ui/shape.h"

#include "engine/scene/component_type.h"
#include "engine/ui/theme_shapes.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Shape);

Shape::Shape() : Image(PlainBox()) {}

template <auto Member>
void Shape::Expose(Fields<Shape>& f, std::string_view name) {
  using Value = std::remove_cvref_t<decltype(ShapeStyle{}.*Member)>;
  // Member is a template argument, so the lambda captures nothing; Edit changes that field and
  // keeps the rest of the style.
  f.Setter(name, [](Shape& shape, Value value) { shape.Edit(Member, value); });
}

void Shape::Describe(Fields<Shape>& f) {
  f.Base<Image>();
  f.Setter("shape", &Shape::SetSprite);
  ForEachShapeField([&]<auto Member>(std::string_view name) { Expose<Member>(f, name); });
}

}  // namespace corvane::engine
