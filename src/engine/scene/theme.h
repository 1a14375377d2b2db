#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/markup.h"

namespace corvane::engine {

/// The names that templates take their looks from: every file of assets/theme, each a <Theme> of
///
///   <Colors panel="#141F33" shade="ground/0.8"/>             colours; "name/0.8" scales the alpha
///   <Values margin="24"/>                                    written $margin in any attribute
///   <Defaults for="Label" color="text"/>                     for every Label of a template
///   <Style name="title" style="heading" fontSize="32"/>      attributes and children, for style="title"
///   <Widget name="Tab" params="term; icon=star">...</Widget> a one-root template, used as <Tab term="..."/>
///
/// Any other element is kept for the folder that understands it (Entries).
class Theme {
 public:
  /// The packaged theme, read on first use. Throws MarkupError.
  static const Theme& Current();

  /// Throws MarkupError, also for a name that is already taken.
  void Add(const Markup& file);

  /// A theme name or what Color::Parse reads, either with an optional "/alpha".
  std::optional<Color> FindColor(std::string_view text) const;

  // Null when the theme has none of that name.
  const std::string* FindValue(std::string_view name) const;
  const Markup* FindDefaults(std::string_view component) const;
  const Markup* FindStyle(std::string_view name) const;
  const Markup* FindWidget(std::string_view name) const;

  /// The elements of one kind (<Font>, <Shape>...), in order, with $values filled in.
  std::vector<Markup> Entries(std::string_view kind) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<Color> _colors;
  ByName<std::string> _values;
  ByName<Markup> _defaults;
  ByName<Markup> _styles;
  ByName<Markup> _widgets;
  std::vector<Markup> _entries;
};

/// A colour of the packaged theme, for code: ThemeColor("accent"). Throws for an unknown name.
Color ThemeColor(std::string_view name);

/// Values for $names. One without a value is declared, but was not given.
using Parameters = std::map<std::string, std::optional<std::string>, std::less<>>;

/// A copy with every $name or ${name} replaced from the parameters or else the theme ($$ is a dollar sign), less the
/// attributes that name a parameter without a value and the children whose `if` or `unless` rules them out.
Markup Substitute(const Markup& element, const Parameters& parameters, const Theme& theme);

}  // namespace corvane::engine
