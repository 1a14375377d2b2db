/*
 * Reads font materials, either by the name of a FontMaterial entry in the packaged theme or as a
 * table of fields. Both forms meet in the codec's Read, which Named also uses by wrapping its name
 * as a JSON string. The theme's entries are read once, on the first lookup by name.
 */
#include "engine/text/font_material.h"

#include <map>

#include "core/fields.h"
#include "engine/scene/settings.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

struct ThemeEntry : FontMaterial {
  static void Describe(Fields<ThemeEntry>& f) {
    f.Base<FontMaterial>();
    f("name", &ThemeEntry::Name);
  }

  std::string Name;
};

const FontMaterial* FindMaterial(std::string_view name) {
  static const auto materials = [] {
    std::map<std::string, FontMaterial, std::less<>> read;
    // An entry must have a name, and a later one replaces an earlier one of the same name. Storing
    // it as a FontMaterial drops the Name field.
    for (const Markup& entry : Theme::Current().Entries("FontMaterial"))
      read[entry.Require("name")] = ReadMarkup<ThemeEntry>(entry);
    return read;
  }();
  const auto found = materials.find(name);
  return found == materials.end() ? nullptr : &found->second;
}

}  // namespace

FontMaterial FontMaterial::Named(std::string_view name) {
  return FromJson<FontMaterial>(Json(std::string(name)));
}

void FontMaterial::Describe(Fields<FontMaterial>& f) {
  f("face", &FontMaterial::FaceColor);
  f("outline", &FontMaterial::OutlineWidth);
  f("outlineColor", &FontMaterial::OutlineColor);
  f("shadow", &FontMaterial::ShadowOffset);
  f("shadowColor", &FontMaterial::ShadowColor);
}

}  // namespace corvane::engine

namespace corvane {

void Codec<engine::FontMaterial>::Read(engine::FontMaterial& value, const Json& json, ReadContext& context) {
  if (!json.is_string()) return TableOf<engine::FontMaterial>().Read(&value, json, context);
  const engine::FontMaterial* named = engine::FindMaterial(json.get_string().c_str());
  if (!named) context.FailExpected("the name of a font material", json);
  value = *named;
}

Json Codec<engine::FontMaterial>::Write(const engine::FontMaterial& value) {
  // Writes the fields even if the value was read by name, since the name is not kept; Read accepts
  // that form too.
  return TableOf<engine::FontMaterial>().Write(&value);
}

}  // namespace corvane
