/*
 * Replaces parts of a LayoutSize with values set on the object, axis by axis. A negative value
 * counts as unset and lets the incoming one through.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields<LayoutElement>& f) {
  f.Setter("minWidth", &LayoutElement::SetMinWidth);
  f.Setter("minHeight", &LayoutElement::SetMinHeight);
  f.Setter("preferredWidth", &LayoutElement::SetPreferredWidth);
  f.Setter("preferredHeight", &LayoutElement::SetPreferredHeight);
  f.Setter("flexibleWidth", &LayoutElement::SetFlexibleWidth);
  f.Setter("flexibleHeight", &LayoutElement::SetFlexibleHeight);
  f.Setter("maxWidth", &LayoutElement::SetMaxWidth);
  f.Setter("maxHeight", &LayoutElement::SetMaxHeight);
  f("ignore", &LayoutElement::_ignoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  SetLayout(_ignoreLayout, ignore);
}

LayoutSize LayoutElement::Apply(Axis axis, LayoutSize size) const {
  const LayoutSize& own = _sizes[axis];
  if (own.Preferred >= 0) size.Preferred = own.Preferred;
  // The maximum caps Preferred before Min is worked out, so an inherited minimum gives way to it:
  // Min 80 and Preferred 120 under a maximum of 50 both become 50.
  if (_max[axis] >= 0) {
    size.Preferred = std::min(size.Preferred, _max[axis]);
    size.Max = _max[axis];
  }
  size.Min = own.Min >= 0 ? own.Min : std::min(size.Min, size.Preferred);
  // A minimum of the element's own can exceed Preferred, which is then raised to meet it.
  size.Preferred = std::max(size.Preferred, size.Min);
  if (own.Flexible >= 0) size.Flexible = own.Flexible;
  return size;
}

}  // namespace corvane::engine
