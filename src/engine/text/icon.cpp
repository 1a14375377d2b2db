/*
 * Looks up the icon's character when its name is set, and draws that one glyph when the mesh is
 * built. A character of 0 means that there is nothing to draw.
 */
#include "engine/text/icon.h"

#include "core/fields.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/text_mesh.h"

namespace corvane::engine {
namespace {

constexpr float NaturalSize = 24;

}  // namespace

CORVANE_COMPONENT(Icon);

void Icon::Describe(Fields<Icon>& f) {
  f.Base<TextGraphic>();
  f.Property("icon", &Icon::IconName, &Icon::SetIcon);
  f("fontSize", &Icon::_fontSize);
}

void Icon::SetIcon(std::string_view name) {
  if (name == _name) return;
  _name = name;
  _character = FindIcon(name).value_or(0);
  if (!_character && !name.empty()) Log::Error("Missing icon: {}", name);
  SetMeshDirty();
}

void Icon::SetFontSize(float size) {
  SetLayout(_fontSize, size);
  SetMeshDirty();
}

// Without a font size the layout is asked for 24, yet the glyph follows the rectangle that
// results: 40 by 30 draws it at 30.
LayoutSize Icon::Measure(Axis) {
  const float size = _fontSize > 0 ? _fontSize : NaturalSize;
  return {.Min = size, .Preferred = size};
}

void Icon::AddGlyphs(TextMesh& mesh) {
  const Rect rect = GetRect().LocalRect();
  if (_character)
    mesh.AddIcon(_character, rect.Center(), _fontSize > 0 ? _fontSize : std::min(rect.Width, rect.Height));
}

}  // namespace corvane::engine
