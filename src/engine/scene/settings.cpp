/*
 * Turns markup elements into typed records and, when reading fails, ties the error to the XML line
 * it came from.
 */
#include "engine/scene/settings.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/resources.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

/// Follows an error's path ("steps[2].delay") down the element as far as it leads.
SourceLine LineAt(const Markup& root, std::string_view path) {
  const Markup* element = &root;
  for (const std::string_view step : Tokenize(path, ".[]")) {
    if (const MarkupAttribute* attribute = element->Find(step)) return attribute->Where;
    // Picks the first child of that name. A numeric step then replaces the index, since from_chars
    // leaves it alone when there are no digits. "steps[2].delay" leads to the child steps, its
    // third child, and the line of that child's delay attribute.
    size_t index = std::ranges::find(element->Children, step, &Markup::Name) - element->Children.begin();
    std::from_chars(step.data(), step.data() + step.size(), index);
    if (index >= element->Children.size()) break;
    element = &element->Children[index];
  }
  return element->Where;
}

}  // namespace

void detail::ReadMarkup(const Markup& element, void* value, void (*read)(void*, const Json&, ReadContext&)) {
  try {
    MarkupContext context;
    read(value, element.ToValue(), context);
  } catch (const JsonError& error) {
    throw MarkupError(LineAt(element, error.Path()), error.what());
  }
}

Markup detail::LoadSettingsMarkup(std::string_view path) {
  return Substitute(*Resources::LoadMarkup(path), {}, Theme::Current());
}

}  // namespace corvane::engine
