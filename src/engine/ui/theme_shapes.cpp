/*
 * Turns the theme's Shape entries into sprites by name, once, at the first lookup, and answers
 * later lookups from that map. FindThemeShape reports an unknown name with an empty sprite,
 * ThemeShape with an exception.
 */
#include "engine/ui/theme_shapes.h"

#include <map>

#include <fmt/format.h>

#include "core/fields.h"
#include "engine/scene/codecs.h"
#include "engine/scene/settings.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

using Shapes = std::map<std::string, Sprite, std::less<>>;

struct ShapeEntry : ShapeStyle {
  static void Describe(Fields<ShapeEntry>& f) {
    // Accepts the attribute and drops the text, since ReadShapes takes the name itself.
    f.Setter("name", [](ShapeEntry&, std::string) {});
    ForEachShapeField([&]<auto Member>(std::string_view name) { f(name, Member); });
  }
};

Shapes ReadShapes() {
  Shapes shapes;
  for (const Markup& entry : Theme::Current().Entries("Shape")) {
    const std::string& name = entry.Require("name");
    const Sprite sprite{.Name = name, .Shape = std::make_shared<ShapeStyle>(ReadMarkup<ShapeEntry>(entry))};
    // emplace leaves an existing entry alone and returns false, which is how a second shape of the
    // same name is noticed.
    if (!shapes.emplace(name, sprite).second)
      throw MarkupError(entry.Where, fmt::format("the shape '{}' is defined twice", name));
  }
  return shapes;
}

}  // namespace

Sprite FindThemeShape(std::string_view name) {
  // Like the theme itself, this outlives a restart.
  static const Shapes shapes = ReadShapes();
  // The map's transparent comparison lets a string_view be looked up without building a string.
  const auto found = shapes.find(name);
  return found == shapes.end() ? Sprite{} : found->second;
}

Sprite ThemeShape(std::string_view name) {
  Sprite sprite = FindThemeShape(name);
  if (!sprite) throw std::invalid_argument(fmt::format("The theme has no shape \"{}\"", name));
  return sprite;
}

const Sprite& PlainBox() {
  static const Sprite box{.Shape = std::make_shared<ShapeStyle>()};
  return box;
}

}  // namespace corvane::engine
