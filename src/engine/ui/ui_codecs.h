#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/codecs.h"
#include "engine/ui/graphic_material.h"
#include "engine/ui/placement.h"

namespace corvane {

/// How the interface's own kinds of field are read from a template; each type's header shows its text.
#define CORVANE_DECLARE_READER(Type)                                       \
  template <>                                                              \
  struct Codec<Type> {                                                     \
    static void Read(Type& value, const Json& json, ReadContext& context); \
  }
CORVANE_DECLARE_READER(engine::Insets);
CORVANE_DECLARE_READER(engine::RectPoint);
CORVANE_DECLARE_READER(engine::PlacementAt);
CORVANE_DECLARE_READER(engine::PlacementSize);
CORVANE_DECLARE_READER(engine::GraphicMaterial);
/// "Sheet[name]", the name of a theme shape, or empty text for none.
CORVANE_DECLARE_READER(engine::Sprite);
#undef CORVANE_DECLARE_READER

}  // namespace corvane
