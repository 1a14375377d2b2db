/*
 * Gathers the theme's definitions from XML files and uses them to fill in $names and conditions in
 * other markup. Theme::Add sorts a file's entries into maps of colours, values, defaults, styles
 * and widgets, with a list for the rest; Current builds the packaged theme that way. Substitute
 * makes a resolved copy of an element, asking the caller's parameters first and the theme's values
 * second. Add stores markup as written, so names in it are looked up only once it is substituted.
 */
#include "engine/scene/theme.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/assets/resources.h"

namespace corvane::engine {
namespace {

template <class Map>
const Map::mapped_type* Lookup(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

template <class Map>
void Define(Map& map, const std::string& name, typename Map::mapped_type value, const SourceLine& where) {
  // emplace keeps an existing entry, so a second definition, even from another theme file, is an
  // error and not an override.
  if (!map.emplace(name, std::move(value)).second)
    throw MarkupError(where, fmt::format("'{}' is already defined", name));
}

void DefineElement(std::map<std::string, Markup, std::less<>>& map, Markup element, std::string_view key) {
  // Name and line are copied out because the key attribute is erased and the element then moved
  // into the map.
  const std::string name = element.Require(key);
  const SourceLine where = element.Where;
  std::erase_if(element.Attributes, [key](const MarkupAttribute& attribute) { return attribute.Name == key; });
  Define(map, name, std::move(element), where);
}

/// Takes "name" or "{name}" off the front; empty when neither is there.
std::string_view TakeName(std::string_view& text) {
  const bool braced = text.starts_with('{') && text.contains('}');
  if (!braced && (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))) return {};
  const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  // For "{gap}px" the end is 4, so the name is gap and px remains. Without braces the name runs
  // over letters, digits and underscores: "gap-2" gives gap, but "gappx" is taken whole.
  const size_t end = braced ? text.find('}') : std::ranges::find_if_not(text, isNamePart) - text.begin();
  const std::string_view name = braced ? text.substr(1, end - 1) : text.substr(0, end);
  text.remove_prefix(braced ? end + 1 : end);
  return name;
}

/// Nothing when the text names a parameter that has no value.
std::optional<std::string> SubstituteText(std::string_view text, const Parameters& parameters, const Theme& theme,
                                          const SourceLine& where) {
  std::string result;
  for (size_t sign = text.find('$'); sign != text.npos; sign = text.find('$')) {
    result += text.substr(0, sign);
    text.remove_prefix(sign + 1);
    const std::string_view name = TakeName(text);
    // Without a name the sign stands for itself, so "$5" stays as it is. A doubled sign loses its
    // second: "$$gap" becomes "$gap" and is not looked up.
    if (name.empty()) {
      result += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
    } else if (const auto* parameter = Lookup(parameters, name)) {
      if (!*parameter) return std::nullopt;
      // Inserted text goes straight to the result and is not searched again, so a $ within a value
      // stays.
      result += **parameter;
    } else if (const std::string* value = theme.FindValue(name)) {
      result += *value;
    } else {
      throw MarkupError(where, fmt::format("${} is neither a parameter nor a theme value", name));
    }
  }
  return result.append(text);
}

bool IsRuledOut(const Markup& element, const Parameters& parameters, const Theme& theme) {
  const auto holds = [&](const MarkupAttribute& condition) {
    // A parameter without a value counts as empty and so does not hold, while "0" does.
    const std::string value = SubstituteText(condition.Value, parameters, theme, condition.Where).value_or("");
    return !value.empty() && value != "false";
  };
  const MarkupAttribute* wanted = element.Find("if");
  const MarkupAttribute* unwanted = element.Find("unless");
  return (wanted && !holds(*wanted)) || (unwanted && holds(*unwanted));
}

Theme LoadPackagedTheme() {
  Theme theme;
  for (const std::string& name : Resources::List("theme", ".xml")) theme.Add(*Resources::LoadMarkup("theme/" + name));
  return theme;
}

}  // namespace

const Theme& Theme::Current() {
  // Initialised once; if loading throws, the next call tries again. Nothing that runs during
  // loading may call Current, as the static is still being set up.
  static const Theme theme = LoadPackagedTheme();
  return theme;
}

void Theme::Add(const Markup& file) {
  for (const Markup& entry : file.Children) {
    if (entry.Name == "Colors") {
      for (const auto& [name, text, where] : entry.Attributes) {
        // Looked up in this theme, so a colour may build on one defined before it, and the order
        // of definitions matters.
        const std::optional<Color> color = FindColor(text);
        if (!color) throw MarkupError(where, fmt::format("'{}' is not a colour", text));
        Define(_colors, name, *color, where);
      }
    } else if (entry.Name == "Values") {
      for (const auto& [name, text, where] : entry.Attributes) Define(_values, name, text, where);
    } else if (entry.Name == "Defaults") {
      DefineElement(_defaults, entry, "for");
    } else if (entry.Name == "Style") {
      DefineElement(_styles, entry, "name");
    } else if (entry.Name == "Widget") {
      if (entry.Children.size() != 1) throw MarkupError(entry.Where, "a <Widget> holds one element");
      Markup root = entry.Children.front();
      // Only the inner element is stored, so the widget's parameter list has to travel on it.
      // Substitute leaves it out of its result.
      if (const MarkupAttribute* parameters = entry.Find("params")) root.Attributes.push_back(*parameters);
      Define(_widgets, entry.Require("name"), std::move(root), entry.Where);
    } else {
      _entries.push_back(entry);
    }
  }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
  float alpha = 1;
  if (const size_t slash = text.find('/'); slash != text.npos) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + slash + 1, end, alpha);
    // The whole rest must be a number: "accent/0.5" passes, "accent/50%" gives no colour.
    if (error != std::errc() || stop != end) return std::nullopt;
    text = text.substr(0, slash);
  }
  const Color* named = Lookup(_colors, text);
  std::optional<Color> color = named ? *named : Color::Parse(text);
  // The factor scales the colour's own alpha: 0.8 with "/0.5" gives 0.4.
  if (color) color->A *= alpha;
  return color;
}

const std::string* Theme::FindValue(std::string_view name) const {
  return Lookup(_values, name);
}
const Markup* Theme::FindDefaults(std::string_view component) const {
  return Lookup(_defaults, component);
}
const Markup* Theme::FindStyle(std::string_view name) const {
  return Lookup(_styles, name);
}
const Markup* Theme::FindWidget(std::string_view name) const {
  return Lookup(_widgets, name);
}

std::vector<Markup> Theme::Entries(std::string_view kind) const {
  std::vector<Markup> entries;
  for (const Markup& entry : _entries) {
    if (entry.Name == kind) entries.push_back(Substitute(entry, {}, *this));
  }
  return entries;
}

Color ThemeColor(std::string_view name) {
  const std::optional<Color> color = Theme::Current().FindColor(name);
  if (!color) throw std::invalid_argument(fmt::format("The theme has no colour '{}'", name));
  return *color;
}

Markup Substitute(const Markup& element, const Parameters& parameters, const Theme& theme) {
  Markup result{.Name = element.Name, .Where = element.Where};
  result.Text = SubstituteText(element.Text, parameters, theme, element.Where).value_or("");
  for (const auto& [name, text, where] : element.Attributes) {
    if (name == "if" || name == "unless" || name == "params") continue;
    // An attribute that names a parameter without a value is left out altogether, whereas element
    // text in that case becomes empty.
    if (auto value = SubstituteText(text, parameters, theme, where))
      result.Attributes.push_back({name, std::move(*value), where});
  }
  for (const Markup& child : element.Children) {
    // Tested before the descent, so names inside a child that is ruled out are not looked up and
    // cannot throw. The conditions on the outermost element are dropped untested.
    if (!IsRuledOut(child, parameters, theme)) result.Children.push_back(Substitute(child, parameters, theme));
  }
  return result;
}

}  // namespace corvane::engine
