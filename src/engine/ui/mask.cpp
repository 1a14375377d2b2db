/*
 * Registers the mask component and lets its padding be set as "inset".
 */
#include "engine/ui/mask.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Mask);

void Mask::Describe(Fields<Mask>& f) {
  f("inset", &Mask::_padding);
}

}  // namespace corvane::engine
