// Records written as XML: settings assets, and the theme's own kinds of entry.
#pragma once

#include <string_view>

#include "core/fields.h"
#include "engine/scene/codecs.h"
#include "engine/scene/markup.h"

namespace corvane::engine {

namespace detail {
void ReadMarkup(const Markup& element, void* value, void (*read)(void*, const Json&, ReadContext&));
Markup LoadSettingsMarkup(std::string_view path);
}  // namespace detail

/// Reads an element (see Markup::ToValue) into any type that has a field table or a codec. Throws MarkupError.
template <class T>
T ReadMarkup(const Markup& element) {
  T value{};
  detail::ReadMarkup(element, &value, [](void* target, const Json& json, ReadContext& context) {
    ReadValue(*static_cast<T*>(target), json, context);
  });
  return value;
}

/// A fresh copy of assets/<path>.xml: LoadSettings<TutorialSteps>("settings/tutorial"). The root's name is free.
template <class T>
T LoadSettings(std::string_view path) {
  return ReadMarkup<T>(detail::LoadSettingsMarkup(path));
}

}  // namespace corvane::engine
